/*
 * Waits on the splash screen for remote settings, but only up to a time limit, and then moves the
 * game on. Start chains the defaults and the fetch, FetchComplete turns the outcome into the ready
 * flag, and Update polls that flag and the timer each frame. Whichever comes first triggers
 * ChangeScene, which applies fetched settings before it starts the SDK and schedules the game
 * scene.
 */
#include "game/boot/SceneLoader.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/boot/SplashScreenView.h"
#include "game/core/GameSettings.h"
#include "game/level/LevelDataLoader.h"
#include "game/skins/SkinContent.h"
#include "platform/appservices/AppServices.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/core/Veko.h"

namespace Core {

namespace {

using HolmGames::CoroutineSystem::CoroutineManager;
using platform::appservices::AppServices;
using platform::appservices::FetchFailureReason;
using platform::appservices::FetchStatus;

// Gives 0 when the level content cannot be loaded.
int LevelCount() {
    const auto content = Gameplay::LevelDataLoader::LoadDefault();
    return content != nullptr ? static_cast<int>(content->levels.size()) : 0;
}

}  // namespace

void SceneLoader::Awake() {
    engine::Object::KeepAcrossSceneLoads(&GetGameObject());
    shouldFetchRemote_ = true;
}

void SceneLoader::OnEnable() {
    // The loader lives for the run, so the subscription does too: the banner the SDK asks for while the
    // game plays is shown from here.
    veko::VekoAds::Instance().AdsRequested.Subscribe(
        [] { veko::VekoAds::Instance().ShowBanner([](float /*bannerHeight*/) {}); });
}

void SceneLoader::Start() {
    // The callbacks hold a Ref instead of a bare pointer, because they may run after the loader is
    // destroyed; Get() then gives null and they do nothing.
    const engine::Ref<SceneLoader> self(this);
    AppServices::Current().Remote().SetDefaultsAsync({}, [self] {
        if (self.Get() == nullptr)
            return;
        AppServices::Current().Remote().FetchAsync([self](bool /*fetched*/) {
            if (SceneLoader* loader = self.Get())
                loader->FetchComplete();
        });
    });
}

void SceneLoader::FetchComplete() {
    // An answer that arrives after the time limit has already moved the game on is ignored.
    if (isCompleted_)
        return;
    auto& remote = AppServices::Current().Remote();
    switch (remote.LastFetchStatus()) {
        case FetchStatus::Success: {
            isRemoteFetched_ = true;
            const engine::Ref<SceneLoader> self(this);
            // After a successful fetch, readiness waits for the activation callback, hence the
            // return below. The other outcomes fall through and are ready at once, with
            // isRemoteFetched_ left unset so that ChangeScene skips the remote read.
            remote.ActivateAsync([self](bool /*activated*/) {
                if (SceneLoader* loader = self.Get())
                    loader->isReady_ = true;
            });
            return;
        }
        case FetchStatus::Pending:
            engine::Logger::Log("Pending");
            break;
        case FetchStatus::Failure:
            if (remote.LastFailureReason() == FetchFailureReason::Throttled)
                engine::Logger::Log("Throttled");
            else if (remote.LastFailureReason() == FetchFailureReason::Error)
                engine::Logger::Log("Error");
            break;
        case FetchStatus::NoFetchYet:
            break;
    }
    isReady_ = true;
}

void SceneLoader::Update() {
    if (isCompleted_)
        return;
    // The timer counts frame time and is tested before this frame's share is added, so the change
    // comes on the first update that finds the sum above the limit.
    if (isReady_ || timer_ > kWaitLimitSeconds) {
        ChangeScene();
        return;
    }
    timer_ += engine::Time::DeltaTime();
}

void SceneLoader::ChangeScene() {
    // Set first, so that later updates and late fetch answers return early and the scene change
    // runs once.
    isCompleted_ = true;
    isReady_ = false;
    if (shouldFetchRemote_ && isRemoteFetched_) {
        auto& remote = AppServices::Current().Remote();
        Gameplay::GameSettings::ReadRemoteConfig(
            [&remote](std::string_view key) { return remote.GetValue(key); },
            [](const std::string& eventName) { AppServices::Current().Analytics().LogEvent(eventName); },
            {.levelCount = LevelCount(), .authoredSkinCount = SkinContent::kSkinCount});
    }
    engine::Logger::Log("SceneLoader Finished!!!");
    veko::Veko::Init();

    if (SplashScreenView* splash = engine::Object::FindObjectOfType<SplashScreenView>()) {
        // The splash view may be destroyed before the delay ends, so the delayed call checks the
        // Ref again.
        const engine::Ref<SplashScreenView> bar(splash);
        CoroutineManager::DoAfterGivenTime(kBarFullAfterSeconds, [bar] {
            if (SplashScreenView* view = bar.Get())
                view->SetFull();
        });
    }
    CoroutineManager::DoAfterGivenTime(kGameSceneAfterSeconds,
                                       [] { engine::World::Current().Scenes().LoadScene(kGameSceneName); });
}

}  // namespace Core
