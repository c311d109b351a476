/*
 * Carries load, show and click traffic for one interstitial unit between the base class and the
 * mediation SDK. Calls go down: Request and Show run the base's step first, then the SDK's.
 * Answers come back through handlers that compare the unit id and pass matching ones to the base's
 * Handle steps. The handlers have to be registered before the first request, and
 * adRequestStartTime_ ties a request to the load time worked out in OnLoaded.
 */
#include "sdk/ads/MediationInterstitial.h"

#include "engine/text/NumberText.h"
#include "platform/attribution/AttributionSdk.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"

namespace veko {

using platform::admediation::AdInfo;
using platform::admediation::AdMediationSdk;
using platform::admediation::ErrorInfo;

MediationInterstitial::MediationInterstitial(std::string adUnit, bool autoFetch)
    : InterstitialAd(std::move(adUnit), autoFetch) {
    // Handlers go in before the first request, so that its answer finds them in place.
    RegisterEvents();
    AutoRequest();
}

MediationInterstitial::~MediationInterstitial() {
    // The handlers capture this, so they must be off the SDK's events before the object is gone.
    subscriptions_.Clear();
}

void MediationInterstitial::Request() {
    InterstitialAd::Request();
    subscriptions_.Sdk().LoadInterstitial(adUnit_);
    adRequestStartTime_ = AdsClock::UtcNowMilliseconds();
}

void MediationInterstitial::Show() {
    InterstitialAd::Show();
    subscriptions_.Sdk().ShowInterstitial(adUnit_);
}

bool MediationInterstitial::IsLoaded() const {
    return AdMediationSdk::Current().IsInterstitialReady(adUnit_);
}

void MediationInterstitial::RegisterEvents() {
    // Dropping the old set first lets a repeated call replace the handlers; otherwise one callback
    // would be handled twice.
    subscriptions_.Clear();
    // Sdk() has to run before Add: each remover copies the weak handle Sdk() sets, and with an
    // empty handle it would count the SDK as gone and never unsubscribe.
    AdMediationSdk& sdk = subscriptions_.Sdk();
    subscriptions_.Add(sdk.Interstitial.Loaded, [this](const std::string& id, const AdInfo& info) {
        if (id == adUnit_)
            OnLoaded(info);
    });
    subscriptions_.Add(sdk.Interstitial.LoadFailed, [this](const std::string& id, const ErrorInfo&) {
        if (id == adUnit_)
            HandleLoadFailed();
    });
    subscriptions_.Add(sdk.Interstitial.DisplayFailed,
                       [this](const std::string& id, const ErrorInfo&, const AdInfo&) {
                           if (id == adUnit_)
                               HandleDisplayFailed();
                       });
    subscriptions_.Add(sdk.Interstitial.Hidden, [this](const std::string& id, const AdInfo&) {
        if (id == adUnit_)
            HandleClosed();
    });
    subscriptions_.Add(sdk.Interstitial.Displayed, [](const std::string&, const AdInfo&) {});
    subscriptions_.Add(sdk.Interstitial.Clicked, [this](const std::string& id, const AdInfo&) {
        if (id == adUnit_)
            OnClicked();
    });
}

void MediationInterstitial::UnregisterEvents() {
    subscriptions_.Clear();
    InterstitialAd::UnregisterEvents();
}

void MediationInterstitial::OnLoaded(const AdInfo& info) {
    // Milliseconds become fractional seconds: a start of 10000 and a load at 12500 give 2.5.
    const double seconds = static_cast<double>(AdsClock::UtcNowMilliseconds() - adRequestStartTime_) / 1000.0;
    Log::Debug("Interstitial loaded in " + engine::NumberText::ToString(seconds), "OnMoPubLoadedEvent");
    if (const auto& log = AdsLinks::Get().logAdStatistics)
        log(AdUnitType::Interstitial, seconds, info);
    HandleLoaded();
}

void MediationInterstitial::OnClicked() {
    HandleClicked();
    const std::string& token = Settings::Instance().AttributionAndroidInterstitialClickEvent;
    // An empty token skips only the attribution event; the analytics link below is still tried.
    if (!token.empty())
        platform::attribution::AttributionSdk::Current().TrackEvent({token, {}});
    if (const auto& log = AdsLinks::Get().logGenericEvent)
        log("inter_click");
}

}  // namespace veko
