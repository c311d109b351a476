#include "sdk/ads/InterstitialAd.h"

namespace veko {

void InterstitialAd::AutoRequest() {
    if (autoFetch_)
        StartBackoff();
}

void InterstitialAd::UnregisterEvents() {
    OnComplete.Clear();
    OnAdClicked.Clear();
    OnAdFailed.Clear();
    OnAdLoaded.Clear();
    OnShowing.Clear();
}

void InterstitialAd::Destroy() {
    ResetBackoff();
    UnregisterEvents();
}

void InterstitialAd::Complete() {
    isLoaded_ = false;
    OnComplete.RaiseOnce(true);
    ResetBackoff();
    AutoRequest();
}

void InterstitialAd::HandleLoaded() {
    ResetBackoff();
    isLoaded_ = true;
    OnAdLoaded.Raise();
}

void InterstitialAd::HandleLoadFailed() {
    ++retryCount_;
    AutoRequest();
    OnAdFailed.Raise();
}

// The show is over: its caller hears so now instead of at the close of some later interstitial.
void InterstitialAd::HandleDisplayFailed() {
    isLoaded_ = false;
    OnComplete.RaiseOnce(false);
    HandleLoadFailed();
}

}  // namespace veko
