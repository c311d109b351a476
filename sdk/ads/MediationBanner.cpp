/*
 * Connects one banner ad unit to the ad-mediation SDK. The constructor subscribes, Show creates
 * and shows the banner, and the SDK's events come back through subscriptions_ to the base's
 * handlers. Those events carry an ad unit id, so each callback ignores ids other than its own.
 */
#include "sdk/ads/MediationBanner.h"

#include "engine/text/NumberText.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"

namespace veko {

using platform::admediation::AdInfo;
using platform::admediation::AdMediationSdk;
using platform::admediation::BannerPosition;
using platform::admediation::ErrorInfo;

MediationBanner::MediationBanner(std::string adUnit) : BannerAd(std::move(adUnit)) {
    RegisterEvents();
}

// The callbacks capture this, so they must be removed before the object goes.
MediationBanner::~MediationBanner() {
    subscriptions_.Clear();
}

void MediationBanner::Show() {
    // Sets the showing flag first, so a load reported during the calls below already counts as
    // showing.
    BannerAd::Show();
    adRequestStartTime_ = AdsClock::UtcNowMilliseconds();
    AdMediationSdk& sdk = subscriptions_.Sdk();
    sdk.CreateBanner(adUnit_, BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(adUnit_, Settings::Instance().BannerBackgroundColor);
    sdk.ShowBanner(adUnit_);
}

void MediationBanner::Hide() {
    // Tested before the base call clears the flag; the base raises OnBannerHiding even if nothing
    // was showing.
    if (isShowing_)
        subscriptions_.Sdk().HideBanner(adUnit_);
    BannerAd::Hide();
}

void MediationBanner::Destroy() {
    if (isShowing_)
        subscriptions_.Sdk().DestroyBanner(adUnit_);
    // The base calls the virtual UnregisterEvents, which also ends the SDK subscriptions; later
    // loads go unheard until RegisterEvents runs again.
    BannerAd::Destroy();
}

void MediationBanner::RegisterEvents() {
    // Clearing first keeps a repeated call from doubling the callbacks.
    subscriptions_.Clear();
    AdMediationSdk& sdk = subscriptions_.Sdk();
    subscriptions_.Add(sdk.Banner.Loaded, [this](const std::string& id, const AdInfo& info) {
        if (id == adUnit_)
            OnLoaded(info);
    });
    subscriptions_.Add(sdk.Banner.LoadFailed, [this](const std::string& id, const ErrorInfo&) {
        if (id == adUnit_)
            HandleLoadFailed();
    });
    subscriptions_.Add(sdk.Banner.Clicked, [this](const std::string& id, const AdInfo&) {
        if (id == adUnit_)
            HandleClicked();
    });
}

void MediationBanner::UnregisterEvents() {
    subscriptions_.Clear();
    BannerAd::UnregisterEvents();
}

void MediationBanner::OnLoaded(const AdInfo& info) {
    const std::int64_t now = AdsClock::UtcNowMilliseconds();
    // Show at 10000 ms and a load at 12500 ms give 2.5 seconds.
    const double seconds = static_cast<double>(now - adRequestStartTime_) / 1000.0;
    Log::Debug("Banner Ad loaded in " + engine::NumberText::ToString(seconds), "OnMoPubAdLoaded");
    if (const auto& log = AdsLinks::Get().logAdStatistics)
        log(AdUnitType::Banner, seconds, info);
    // A further load without a new Show is timed from this one.
    adRequestStartTime_ = now;
    HandleLoaded(kBannerHeightPoints);
}

}  // namespace veko
