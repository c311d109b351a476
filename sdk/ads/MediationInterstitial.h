#pragma once
// The interstitial wrapper over the ad-mediation SDK, for one ad unit.
//
//   MediationInterstitial(adUnit, autoFetch)   takes the unit's six interstitial callbacks and requests the
//                                              first ad at once (when reloading is on)
//   Request()     loads the unit and notes the time      Show()   OnShowing, then the SDK's show
//   IsLoaded()    the SDK's is-ready answer for the unit
//
// Callbacks of other units are ignored. Loaded: a debug line with the load time, the analytics' load
// statistics, then the base's loaded step. Load failed: retry with the back-off. Failed to display: the
// show completes (false), then retry. Hidden: the show completes (true). Clicked: OnAdClicked, the settings'
// interstitial click event to the attribution SDK when it has a token, and "inter_click" to analytics.
// Main thread.

#include <cstdint>
#include <string>

#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MediationSubscriptions.h"

namespace veko {

class MediationInterstitial final : public InterstitialAd {
public:
    MediationInterstitial(std::string adUnit, bool autoFetch);
    ~MediationInterstitial() override;

    void Request() override;
    void Show() override;
    bool IsLoaded() const override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnLoaded(const platform::admediation::AdInfo& info);
    void OnClicked();

    MediationSubscriptions subscriptions_;
    std::int64_t adRequestStartTime_ = 0;  // UTC Unix milliseconds
};

}  // namespace veko
