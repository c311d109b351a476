/*
 * Carries one rewarded unit's loads and shows between RewardedAd and the mediation SDK. A show's
 * result is pieced together from two callbacks: the reward callback only sets receivedReward_, and
 * the hidden callback reads it, clears it and completes the show. Loads are guarded by the base's
 * fetching flag, which Request sets and the loaded and load-failed steps clear. Whether an ad is
 * ready is asked of the SDK, not read from the base's loaded flag.
 */
#include "sdk/ads/MediationRewarded.h"

#include "engine/log/Logger.h"
#include "engine/text/NumberText.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/core/Log.h"

namespace veko {

using platform::admediation::AdInfo;
using platform::admediation::AdMediationSdk;
using platform::admediation::ErrorInfo;
using platform::admediation::Reward;

MediationRewarded::MediationRewarded(std::string adUnit, bool autoFetch)
    : RewardedAd(std::move(adUnit), autoFetch) {
    RegisterEvents();
    AutoRequest();
}

MediationRewarded::~MediationRewarded() {
    subscriptions_.Clear();
}

void MediationRewarded::Request() {
    AdMediationSdk& sdk = subscriptions_.Sdk();
    // Returning here leaves the flags and the noted time alone, so a load under way still reports
    // its own duration.
    if (isFetching_ || sdk.IsRewardedAdReady(adUnit_))
        return;
    // The base step sets isFetching_ before the SDK is called. In the other order, an answer
    // raised inside the load call would clear the flag first and leave it stuck at true, blocking
    // later requests.
    RewardedAd::Request();
    adRequestStartTime_ = AdsClock::UtcNowMilliseconds();
    sdk.LoadRewardedAd(adUnit_);
}

void MediationRewarded::Show() {
    RewardedAd::Show();
    subscriptions_.Sdk().ShowRewardedAd(adUnit_);
}

bool MediationRewarded::IsLoaded() const {
    return AdMediationSdk::Current().IsRewardedAdReady(adUnit_);
}

void MediationRewarded::RegisterEvents() {
    // Makes a second call replace the handlers instead of doubling them.
    subscriptions_.Clear();
    AdMediationSdk& sdk = subscriptions_.Sdk();
    subscriptions_.Add(sdk.Rewarded.ReceivedReward,
                       [this](const std::string& id, const Reward&, const AdInfo&) {
                           if (id == adUnit_)
                               receivedReward_ = true;
                       });
    subscriptions_.Add(sdk.Rewarded.Loaded, [this](const std::string& id, const AdInfo& info) {
        if (id == adUnit_)
            OnLoaded(info);
    });
    subscriptions_.Add(sdk.Rewarded.LoadFailed, [this](const std::string& id, const ErrorInfo&) {
        if (id == adUnit_)
            HandleLoadFailed();
    });
    subscriptions_.Add(sdk.Rewarded.DisplayFailed,
                       [this](const std::string& id, const ErrorInfo&, const AdInfo&) {
                           if (id == adUnit_)
                               HandleFailedToPlay();
                       });
    subscriptions_.Add(sdk.Rewarded.Displayed, [](const std::string&, const AdInfo&) {});
    subscriptions_.Add(sdk.Rewarded.Clicked, [](const std::string&, const AdInfo&) {});
    subscriptions_.Add(sdk.Rewarded.Hidden, [this](const std::string& id, const AdInfo&) {
        if (id == adUnit_)
            OnHidden();
    });
}

void MediationRewarded::UnregisterEvents() {
    // RewardedAd::Destroy reaches this override through the virtual call, so destroying the ad
    // also ends its SDK callbacks; the base then drops the listeners.
    subscriptions_.Clear();
    RewardedAd::UnregisterEvents();
}

void MediationRewarded::OnLoaded(const AdInfo& info) {
    const double seconds = static_cast<double>(AdsClock::UtcNowMilliseconds() - adRequestStartTime_) / 1000.0;
    Log::Debug("Rewarded Ad loaded in " + engine::NumberText::ToString(seconds), "OnMoPubLoadedEvent");
    if (const auto& log = AdsLinks::Get().logAdStatistics)
        log(AdUnitType::Rewarded, seconds, info);
    HandleLoaded();
}

void MediationRewarded::OnHidden() {
    // Asks for the next ad before the completion handlers run, so their work does not delay the
    // reload.
    HandleHidden();
    engine::Logger::Log(std::string("Received Reward: ") + (receivedReward_ ? "True" : "False"));
    // The copy outlives the reset: a reward followed by a close completes with true, and a next
    // close without a reward completes with false.
    const bool reward = receivedReward_;
    receivedReward_ = false;  // before the handlers run: one may start the next show
    Complete(reward);
}

}  // namespace veko
