#include "sdk/core/SocialNetworkInitializer.h"

#include <string>

#include "platform/social/SocialSdk.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/core/Log.h"

namespace veko {

using platform::social::SocialSdk;

void SocialNetworkInitializer::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
}

void SocialNetworkInitializer::Init() {
    // The analytics' milestone and revenue-threshold app events reach the SDK from here on (the
    // milestones only while it reports itself initialised).
    VekoAnalytics::LinkTable& links = VekoAnalytics::Links();
    links.socialLevelAchieved = [](double valueToSum) {
        SocialSdk::Current().LogAppEvent(SocialSdk::kLevelAchievedEvent, valueToSum);
    };
    links.socialAppEvent = [](const std::string& eventName) { SocialSdk::Current().LogAppEvent(eventName); };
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
