/*
 * Keeps the fetching and loaded flags in step with the load results, and ends a show by running
 * its one-shot completion handlers.
 */
#include "sdk/ads/RewardedAd.h"

namespace veko {

engine::Event<>& RewardedAd::OnRewardedLoaded() {
    static engine::Event<> event;
    return event;
}

void RewardedAd::AutoRequest() {
    if (autoFetch_)
        StartBackoff();
}

void RewardedAd::UnregisterEvents() {
    OnComplete.Clear();
    OnAdLoaded.Clear();
    OnAdFailed.Clear();
}

void RewardedAd::Destroy() {
    ResetBackoff();
    UnregisterEvents();
}

void RewardedAd::Complete(bool complete) {
    isLoaded_ = false;
    OnComplete.RaiseOnce(complete);
}

void RewardedAd::HandleLoaded() {
    isLoaded_ = true;
    ResetBackoff();
    isFetching_ = false;
    // The flags are settled before either event is raised, so a listener sees the ad as loaded and
    // may request again.
    OnRewardedLoaded().Raise();
    OnAdLoaded.Raise();
}

void RewardedAd::HandleLoadFailed() {
    isFetching_ = false;
    ++retryCount_;
    AutoRequest();
    OnAdFailed.Raise();
}

void RewardedAd::HandleFailedToPlay() {
    Complete(false);
    AutoRequest();
}

}  // namespace veko
