#include "sdk/core/SocialNetworkInitializer.h"

#include "platform/social/SocialSdk.h"
#include "sdk/core/Log.h"

namespace veko {

using platform::social::SocialSdk;

void SocialNetworkInitializer::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
}

void SocialNetworkInitializer::Init() {
    SocialSdk::Current().SetLimitEventUsage(false);
    InitializeSdk();
}

void SocialNetworkInitializer::InitializeSdk() {
    // The SDK answers later; by then this component may be gone.
    SocialSdk::Current().Init([self = engine::Ref<SocialNetworkInitializer>(this)] {
        if (SocialNetworkInitializer* live = self.Get())
            live->InitCallback();
    });
}

void SocialNetworkInitializer::InitCallback() {
    SocialSdk& sdk = SocialSdk::Current();
    if (!sdk.IsInitialized()) {
        Log::Error("Failed to Initialize the social network SDK", "InitCallback");
        return;
    }
    didInit_ = true;
    sdk.ActivateApp();
}

void SocialNetworkInitializer::OnApplicationPause(bool paused) {
    if (paused || !didInit_)
        return;
    SocialSdk& sdk = SocialSdk::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        InitializeSdk();
    }
}

}  // namespace veko
