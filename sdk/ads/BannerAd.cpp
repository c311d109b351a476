/*
 * Keeps the showing flag and turns load results into events; the two static signals are shared by
 * all banners, the other events belong to one.
 */
#include "sdk/ads/BannerAd.h"

namespace veko {

engine::Event<>& BannerAd::OnBannerShowing() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& BannerAd::OnBannerHiding() {
    static engine::Event<> event;
    return event;
}

void BannerAd::Hide() {
    isShowing_ = false;
    OnBannerHiding().Raise();
}

void BannerAd::Destroy() {
    isShowing_ = false;
    UnregisterEvents();
    OnBannerHiding().Raise();
}

void BannerAd::UnregisterEvents() {
    OnAdShown.Clear();
    OnAdClicked.Clear();
    OnAdFailed.Clear();
}

void BannerAd::HandleLoaded(float height) {
    OnAdShown.RaiseOnce(height);
    // A load that finishes after Hide still runs OnAdShown but does not bring the background back.
    if (isShowing_)
        OnBannerShowing().Raise();
}

void BannerAd::HandleLoadFailed() {
    OnAdFailed.Raise();
    OnBannerHiding().Raise();
}

}  // namespace veko
