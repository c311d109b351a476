/*
 * Runs the ads from SDK start-up to shows and revenue reports. Init stores the unit ids and starts
 * the SDK; its ready callback runs the start-up steps, sets initComplete_ and builds one wrapper
 * per configured unit. Until then a banner request is only stored, and interstitial and rewarded
 * shows end at once for want of a wrapper. Full-screen shows wrap the caller's completion so that
 * it runs once at most, on refusal, on an exception or when the ad ends. A null wrapper pointer
 * means the format is unavailable.
 */
#include "sdk/ads/VekoAds.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/attribution/AttributionSdk.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/ads/MediationBanner.h"
#include "sdk/ads/MediationInterstitial.h"
#include "sdk/ads/MediationRewarded.h"
#include "sdk/ads/MediationSdkKey.h"
#include "sdk/core/AttributionStarter.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"
#include "sdk/core/SocialNetworkInitializer.h"
#include "sdk/core/Version.h"

namespace veko {

namespace {

using platform::admediation::AdInfo;
using platform::admediation::AdMediationSdk;

// Runs the wrapped completion at most once, whichever path gets there first.
template <typename... A>
std::function<void(A...)> Once(std::function<void(A...)> callback) {
    // The pending callback sits behind a shared pointer, so all copies of the returned function
    // share one state. It is emptied before it runs, which makes a call from inside the callback
    // do nothing. An empty callback is accepted and simply never runs.
    auto pending = std::make_shared<std::function<void(A...)>>(std::move(callback));
    return [pending](A... args) {
        if (std::function<void(A...)> once = std::exchange(*pending, {}))
            once(args...);
    };
}

// Does nothing when there is no Veko instance, so a show can go on without the command being
// recorded.
void RecordCommand(void (VekoCommandBuffer::*command)()) {
    if (Veko* veko = Veko::Instance())
        (veko->GetCommandBuffer().*command)();
}

std::string OrNull(const std::optional<std::string>& text) {
    return text ? *text : std::string("NULL");
}

}  // namespace

VekoAds::VekoAds() : adConditions_(std::make_unique<AdConditions>(*this)) {
    // Registered at construction, ahead of Init handing the key to the SDK.
    Log::AddSecret(kMediationSdkKey);
}

VekoAds::~VekoAds() = default;

void VekoAds::Init(MediationMode mediationMode) {
    try {
        if (!adConditions_)
            adConditions_ = std::make_unique<AdConditions>(*this);
        // Mode and unit ids are only stored here; RequestAds reads them once the SDK reports
        // ready.
        mediationMode_ = mediationMode;
        bannerAdUnit_ = Veko::GetAdUnitId(AdUnitType::Banner);
        interstitialAdUnit_ = Veko::GetAdUnitId(AdUnitType::Interstitial);
        rewardedAdUnit_ = Veko::GetAdUnitId(AdUnitType::Rewarded);
        Log::Info("Banner: " + bannerAdUnit_ + " Interstitial: " + interstitialAdUnit_ +
                      " Rewarded: " + rewardedAdUnit_,
                  "Init");
        // Sdk() comes before Add because the remover copies the handle it sets. The subscription
        // in turn comes before InitializeSdk, so that the ready signal cannot be missed.
        AdMediationSdk& sdk = readySubscription_.Sdk();
        // One ready step per process, however often the consent step ends.
        if (readySubscription_.Empty()) {
            readySubscription_.Add(
                sdk.OnSdkInitialized,
                [this](const platform::admediation::SdkConfiguration&) { OnMediationReady(); });
        }
        // The key is set before the SDK is initialised with the units.
        sdk.SetSdkKey(std::string(kMediationSdkKey));
        sdk.InitializeSdk({Veko::GetAdUnitId(AdUnitType::Banner), Veko::GetAdUnitId(AdUnitType::Interstitial),
                           Veko::GetAdUnitId(AdUnitType::Rewarded)});
    } catch (...) {
        Log::Exception(std::current_exception(), "Init");
    }
}

void VekoAds::OnMediationReady() {
    // The flag is set in MediationSdkInitialized, late in the sequence. If an earlier step throws,
    // it stays false and another ready callback runs the steps again; once set, further callbacks
    // return here.
    if (initComplete_)
        return;
    try {
        if (Veko* veko = Veko::Instance())
            veko->SetIsAttFlowCompleted(true);
        const AdsLinks& links = AdsLinks::Get();
        if (!DeviceUtils::IsIos145() && links.postInit)
            links.postInit();
        AttributionStarter::InitAttribution();
        if (SocialNetworkInitializer* social = SocialNetworkInitializer::Instance())
            social->Init();
        if (links.initAppServices)
            links.initAppServices();
        MediationSdkInitialized();
    } catch (...) {
        Log::Exception(std::current_exception(), "OnMediationReady");
    }
    // Stands outside the try block, so revenue is followed even when a start-up step threw. The
    // Empty test keeps a repeated run from subscribing twice, which would report each paid
    // impression twice.
    if (revenueSubscriptions_.Empty()) {
        AdMediationSdk& sdk = revenueSubscriptions_.Sdk();
        // One handler serves the three formats, since AdRevenuePaidEvent works out the format from
        // the unit id.
        const auto paid = [this](const std::string& id, const AdInfo& info) { AdRevenuePaidEvent(id, info); };
        revenueSubscriptions_.Add(sdk.Banner.RevenuePaid, paid);
        revenueSubscriptions_.Add(sdk.Interstitial.RevenuePaid, paid);
        revenueSubscriptions_.Add(sdk.Rewarded.RevenuePaid, paid);
    }
}

void VekoAds::MediationSdkInitialized() {
    Log::Info("--> Ads Initialized", "MediationSdkInitialized");
    // Must be set before RequestAds: ShowBanner would otherwise store the waiting banner again
    // instead of showing it, and RequestAds would then clear the request.
    initComplete_ = true;
    const auto& attribution = platform::attribution::AttributionSdk::Current().Attribution();
    // The link is called only when the attribution SDK already holds an attribution at this
    // moment.
    if (attribution && AdsLinks::Get().setUserAttribution)
        AdsLinks::Get().setUserAttribution(*attribution);
    RequestAds();
}

void VekoAds::RequestAds() {
    // The wrappers are built before the stored banner request is replayed, because ShowBanner
    // needs bannerAd_. Building the interstitial and rewarded wrappers also starts their first
    // loads.
    UpdateBannerAdUnit(bannerAdUnit_);
    UpdateInterstitialUnit(interstitialAdUnit_);
    UpdateRewardedAdUnit(rewardedAdUnit_);
    if (bannerShouldShow_) {
        Log::Info("Showing banner before initialization ...", "RequestAds");
        // The exchange empties the stored callback as it is handed over, so it cannot be replayed
        // by a later RequestAds.
        ShowBanner(std::exchange(bannerCallback_, {}));
        bannerShouldShow_ = false;
    }
    AdsRequested.Raise();
}

void VekoAds::UpdateBannerAdUnit(const std::string& adUnit) {
    // The old wrapper goes first in every case, so an empty unit or a mode other than MoPub leaves
    // the format without one.
    if (bannerAd_) {
        bannerAd_->Destroy();
        bannerAd_.reset();
    }
    if (adUnit.empty()) {
        Log::Info("Banner Ad Unit is empty!", "UpdateBannerAdUnit");
        return;
    }
    if (mediationMode_ != MediationMode::MoPub)
        return;
    bannerAd_ = std::make_unique<MediationBanner>(adUnit);
}

void VekoAds::UpdateInterstitialUnit(const std::string& adUnit) {
    // Destroy before reset, then the same rule as for the banner: no unit or another mode means a
    // null pointer, which the show and availability calls test for.
    if (interstitialAd_) {
        interstitialAd_->Destroy();
        interstitialAd_.reset();
    }
    if (adUnit.empty()) {
        Log::Info("Interstitial Ad Unit is empty!", "UpdateInterstitialUnit");
        return;
    }
    if (mediationMode_ != MediationMode::MoPub)
        return;
    // The true turns automatic reloading on.
    interstitialAd_ = std::make_unique<MediationInterstitial>(adUnit, true);
}

void VekoAds::UpdateRewardedAdUnit(const std::string& adUnit) {
    // Replacing the wrapper also drops the completion handlers still waiting on the old one; they
    // are not run.
    if (rewardedAd_) {
        rewardedAd_->Destroy();
        rewardedAd_.reset();
    }
    if (adUnit.empty()) {
        Log::Info("Rewarded Ad Unit is empty!", "UpdateRewardedAdUnit");
        return;
    }
    if (mediationMode_ != MediationMode::MoPub)
        return;
    rewardedAd_ = std::make_unique<MediationRewarded>(adUnit, true);
}

void VekoAds::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                               std::function<void()> onStarted) {
    // Wrapped before the try block so that the catch path shares its state: if the completion
    // already ran and a later step throws, the call in the catch does nothing.
    std::function<void()> complete = Once(std::move(onComplete));
    try {
        ShowInterstitialUnguarded(complete, ignoreConditions, onStarted);
    } catch (...) {
        Log::Exception(std::current_exception(), "ShowInterstitial");
        complete();
    }
}

// Tests run from the cheapest refusal to the show itself: unit, rating prompt, pacing conditions,
// loaded ad. Each refusal calls complete at once; only a started show leaves it to the ad's
// completion.
void VekoAds::ShowInterstitialUnguarded(std::function<void()>& complete, bool ignoreConditions,
                                        const std::function<void()>& onStarted) {
    constexpr const char* kTag = "ShowInterstitial";
    RecordCommand(&VekoCommandBuffer::OnShowInterstitial);
    if (adConditions_)
        Log::Debug("Trying to show interstitial...", kTag);
    if (!interstitialAd_) {
        Log::Info("No registered Insterstitial Unit!", kTag);
        complete();
        return;
    }
    const AdsLinks& links = AdsLinks::Get();
    // Stands before the conditions test, so the rating prompt takes the interstitial's place even
    // when ignoreConditions is true.
    if (links.shouldShowRateUs && links.shouldShowRateUs()) {
        complete();
        if (links.showRateUs)
            links.showRateUs();
        return;
    }
    // With ignoreConditions true the pacing rules are not even asked.
    if (!ignoreConditions && !adConditions_->AreConditionsMet()) {
        complete();
        Log::Info("Interstitial conditions are not ready yet!", kTag);
        return;
    }
    // Reported before the loaded test, so a request that finds no ad counts both as requested and,
    // further down, as a missed opportunity.
    if (links.onImpressionRequested)
        links.onImpressionRequested(AdUnitType::Interstitial);
    if (interstitialAd_->IsLoaded()) {
        Log::Info("Showing interstitial...", kTag);
        // Added before Show, so a failure reported during the call still finds it. The lambda
        // copies complete, because the parameter is a reference to a local of ShowInterstitial
        // that is gone by the time the ad closes.
        interstitialAd_->OnComplete.Add([this, complete](bool displayed) {
            // A display that failed is no interstitial for the pacing rules.
            if (displayed)
                adConditions_->InterstitialDisplayed();
            complete();
        });
        // Runs only when a loaded ad is about to be shown; refused requests never call it.
        if (onStarted)
            onStarted();
        interstitialAd_->Show();
        return;
    }
    if (links.logMissedOpportunity)
        links.logMissedOpportunity(AdUnitType::Interstitial);
    Log::Warn("Interstitial is not ready to be displayed", kTag);
    complete();
}

void VekoAds::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& /*rewardedPlace*/) {
    // As with interstitials, at most one answer reaches the caller; an exception counts as no
    // reward.
    std::function<void(bool)> complete = Once(std::move(onComplete));
    try {
        ShowRewardedVideoUnguarded(complete);
    } catch (...) {
        Log::Exception(std::current_exception(), "ShowRewardedVideo");
        complete(false);
    }
}

void VekoAds::ShowRewardedVideoUnguarded(std::function<void(bool)>& complete) {
    constexpr const char* kTag = "ShowRewardedVideo";
    // Leaves before the cool-down time is touched, so a call without a wrapper does not hold back
    // a later one.
    if (!rewardedAd_) {
        Log::Warn("No rewarded video ad registered!", kTag);
        complete(false);
        return;
    }
    RecordCommand(&VekoCommandBuffer::OnShowRewarded);
    const std::int64_t now = AdsClock::UtcNowMilliseconds();
    const std::int64_t elapsed = now - lastRewardedCalledFromClient_;
    // A refused call leaves the stored time alone, so repeated tries do not prolong the wait. In
    // the message, whole seconds are dropped from 5: at 3200 ms elapsed, 3200 / 1000 is 3 and the
    // text says 2.
    if (elapsed < kRewardedCooldownMilliseconds) {
        Log::Warn("Please cool down! " + std::to_string(5 - elapsed / 1000) + " seconds Remaining", kTag);
        complete(false);
        return;
    }
    // Before the loaded test: a request that finds no ad starts a cool-down too.
    lastRewardedCalledFromClient_ = now;
    const AdsLinks& links = AdsLinks::Get();
    if (links.onImpressionRequested)
        links.onImpressionRequested(AdUnitType::Rewarded);
    if (rewardedAd_->IsLoaded()) {
        Log::Info("Displaying rewarded video...", kTag);
        rewardedAd_->OnComplete.Add([this, complete](bool b) {
            Log::Debug(std::string("Received reward: ") + (b ? "True" : "False"), kTag);
            // The pacing rules hear of the video before the caller does, so an interstitial asked
            // for inside the completion is judged with it counted.
            adConditions_->RewardedVideoDisplayed(b);
            complete(b);
        });
        rewardedAd_->Show();
        return;
    }
    if (links.logMissedOpportunity)
        links.logMissedOpportunity(AdUnitType::Rewarded);
    Log::Info("Rewarded Video is not loaded yet!", kTag);
    complete(false);
}

bool VekoAds::IsRewardedLoaded(bool logMissedOpportunity) {
    // A loaded ad returns before the link is considered; a missed opportunity is reported only on
    // a negative answer, and only when the caller asks for it.
    if (rewardedAd_ && rewardedAd_->IsLoaded())
        return true;
    if (logMissedOpportunity && AdsLinks::Get().logMissedOpportunity)
        AdsLinks::Get().logMissedOpportunity(AdUnitType::Rewarded);
    Log::Info("Rewarded Video is not loaded yet!", "IsRewardedLoaded");
    return false;
}

bool VekoAds::IsInterstitialAvailable() const {
    return interstitialAd_ && interstitialAd_->IsLoaded();
}

bool VekoAds::IsRewardedShowing() const {
    return rewardedAd_ && rewardedAd_->IsShowing();
}

bool VekoAds::IsInterstitialShowing() const {
    return interstitialAd_ && interstitialAd_->IsShowing();
}

void VekoAds::ShowBanner(std::function<void(float)> onBannerDisplayed) {
    constexpr const char* kTag = "ShowBanner";
    if (!initComplete_) {
        // One request is kept: a second call before the SDK is ready replaces the first callback.
        bannerCallback_ = std::move(onBannerDisplayed);
        bannerShouldShow_ = true;
        return;
    }
    if (!bannerAd_) {
        Log::Info("No registered banner unit!", kTag);
        return;
    }
    // Every wrapper Show creates the banner anew, so a second call while it is up stops here, and
    // its callback is not kept.
    if (bannerShown_) {
        Log::Info("Banner is already showing!", kTag);
        return;
    }
    bannerShown_ = true;
    // Drops the previous caller's handler, so that only the latest one is told; it is set before
    // Show in case the banner is reported during the call.
    bannerAd_->OnAdShown.Clear();
    bannerAd_->OnAdShown.Add(std::move(onBannerDisplayed));
    bannerAd_->Show();
}

void VekoAds::HideBanner() {
    constexpr const char* kTag = "HideBanner";
    if (!initComplete_) {
        // Before the SDK is ready, hiding means cancelling the stored request, so RequestAds will
        // find nothing to show.
        bannerCallback_ = {};
        bannerShouldShow_ = false;
        return;
    }
    if (!bannerAd_) {
        Log::Info("No registered banner unit!", kTag);
        return;
    }
    if (!bannerShown_) {
        Log::Info("Banner is not showing!", kTag);
        return;
    }
    bannerShown_ = false;
    Log::Info("Hiding banner...", kTag);
    bannerAd_->Hide();
}

void VekoAds::DestroyIntersitital() {
    if (interstitialAd_) {
        // Destroy detaches the handlers before the object is freed. Afterwards shows take the
        // no-unit path until UpdateInterstitialUnit builds a new wrapper.
        interstitialAd_->Destroy();
        interstitialAd_.reset();
    }
}

void VekoAds::DestroyRewarded() {
    if (rewardedAd_) {
        rewardedAd_->Destroy();
        rewardedAd_.reset();
    }
}

void VekoAds::DestroyBanner() {
    if (bannerAd_) {
        bannerAd_->Destroy();
        bannerAd_.reset();
    }
}

void VekoAds::AdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) {
    constexpr const char* kTag = "AdRevenuePaidEvent";
    try {
        Log::Info("--> On Ad Impression", kTag);
        const Settings& settings = Settings::Instance();
        struct Format {
            AdUnitType type;
            const char* name;
            const std::string& token;
        };
        // The entries hold references to the settings' token strings, so the table is built and
        // used within this one call.
        const Format formats[] = {
            {AdUnitType::Banner, "Banner", settings.AttributionAndroidBannerImpressionEvent},
            {AdUnitType::Interstitial, "Interstitial",
             settings.AttributionAndroidInterstitialImpressionEvent},
            {AdUnitType::Rewarded, "Rewarded", settings.AttributionAndroidRewardedImpressionEvent},
        };
        const Format* matched = nullptr;
        // The first match wins, in the order banner, interstitial, rewarded.
        for (const Format& format : formats) {
            if (adUnitId == Veko::GetAdUnitId(format.type)) {
                matched = &format;
                break;
            }
        }
        if (matched == nullptr) {
            Log::Error("Unknown ad unit impression", kTag);
            return;
        }
        if (!matched->token.empty()) {
            platform::attribution::AttributionEvent event{matched->token, {}};
            // A missing detail is sent as the text "NULL", so the parameter is present either way;
            // the logImpression link gets the fields as they are.
            event.AddCallbackParameter("network", OrNull(info.networkName));
            event.AddCallbackParameter("placement", OrNull(info.placement));
            event.AddCallbackParameter("network_placement", OrNull(info.networkPlacement));
            event.AddCallbackParameter("creative_identifier", OrNull(info.creativeIdentifier));
            event.AddCallbackParameter("version", Version::Number);
            platform::attribution::AttributionSdk::Current().TrackEvent(std::move(event));
            if (const auto& log = AdsLinks::Get().logImpression)
                log(matched->type, info.networkName, info.networkPlacement, info.revenue,
                    info.creativeIdentifier, std::string());
        }
        Log::Debug(std::string("Tracked ") + matched->name + " impression event.", kTag);
    } catch (...) {
        Log::Exception(std::current_exception(), kTag);
    }
}

}  // namespace veko
