#pragma once
// The banner wrapper over the ad-mediation SDK, for one ad unit; no automatic reloading: nothing loads
// before Show, and later loads are the SDK's own refreshes.
//
//   MediationBanner(adUnit)   takes the unit's three banner callbacks
//   Show()      showing; the time noted; the SDK creates the banner at the bottom centre, with the settings'
//               banner colour behind it, and shows it (every Show creates it anew)
//   Hide()      the SDK hides it when showing; then the base's Hide
//   Destroy()   the SDK destroys it when showing; then the base's Destroy
//
// Callbacks of other units are ignored. Loaded: a debug line with the time since the last request or load,
// the analytics' load statistics, the time noted again, then the base's loaded step with height 50. Load
// failed: the base's. Clicked: OnAdClicked. Main thread.

#include <cstdint>
#include <string>

#include "sdk/ads/BannerAd.h"
#include "sdk/ads/MediationSubscriptions.h"

namespace veko {

class MediationBanner final : public BannerAd {
public:
    static constexpr float kBannerHeightPoints = 50.0f;

    explicit MediationBanner(std::string adUnit);
    ~MediationBanner() override;

    void Show() override;
    void Hide() override;
    void Destroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnLoaded(const platform::admediation::AdInfo& info);

    MediationSubscriptions subscriptions_;
    std::int64_t adRequestStartTime_ = 0;  // UTC Unix milliseconds
};

}  // namespace veko
