/*
 * Starts the social SDK once and turns its reports of showing or hiding the game into the game
 * clock's time scale.
 */
#include "game/boot/fbman.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "platform/social/SocialSdk.h"

void fbman::Awake() {
    auto& social = platform::social::SocialSdk::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The SDK may call back after this component is gone, so the callbacks hold a Ref and do
    // nothing once Get() gives null.
    const engine::Ref<fbman> self(this);
    social.Init(
        [self] {
            if (fbman* starter = self.Get())
                starter->InitCallback();
        },
        [self](bool isGameShown) {
            if (fbman* starter = self.Get())
                starter->OnHideKeltra(isGameShown);
        });
}

void fbman::InitCallback() {
    auto& social = platform::social::SocialSdk::Current();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        engine::Logger::Log("Failed to Initialize the social SDK");
}

void fbman::OnHideKeltra(bool isGameShown) {
    engine::World::Current().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f);
}
