#pragma once
// The SDK's single entry point for advertisements (a plain lazy singleton; no scene object).
//
// The game's calls
//   ShowInterstitial(onComplete, ignoreConditions, onStarted)   the rate-us prompt first, then the pacing
//                         rules (AdConditions), then the loaded ad; onComplete runs once in every case: at
//                         once on a refusal, else when the ad closed or failed to display
//   ShowRewardedVideo(onComplete, rewardedPlace)   5 s cool-down between requests (UTC); onComplete(reward)
//                         runs once: false at once on a refusal, else when the video ends
//   IsRewardedLoaded(logMissedOpportunity)          a rewarded wrapper reports loaded
//   ShowBanner(onBannerDisplayed) / HideBanner()   before the SDK is ready only kept (or dropped) for later;
//                         onBannerDisplayed gets the banner height in points once, when it loads
//   AdsRequested          raised once the wrappers exist (the game shows its banner from it)
//
// Inside the SDK
//   Init(mode)            the facade, when the consent step ended: ad unit ids, the SDK key, the SDK's
//                         initialisation. When the SDK is ready: the tracking flow counts as complete, the
//                         post-install report, the attribution and social-network SDKs, the app-services
//                         mirror, then the wrappers (mode MoPub only) and AdsRequested, then the revenue
//                         callbacks. A later Init initialises the SDK again; the ready steps run once
//                         per process.
//   IsInterstitialAvailable(), IsBannerShowing(), IsRewardedShowing(), IsInterstitialShowing()
//   DestroyIntersitital(), DestroyRewarded(), DestroyBanner()   destroy and forget a wrapper
//   UpdateInterstitialUnit / UpdateRewardedAdUnit / UpdateBannerAdUnit(adUnit)   a new wrapper of a format
//   GetAdConditions()     the pacing rules
//   AdRevenuePaidEvent(adUnitId, info)   a paid impression: attribution event and analytics impression of
//                         the matched format, when the settings give it an attribution token
//
// Refusals write a log line and call the completion; nothing here throws into the game. What the ads need
// of analytics, the game-config reports and the rate-us prompt goes through AdsLinks. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/admediation/AdMediationSdk.h"
#include "sdk/ads/AdConditions.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MediationSubscriptions.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/core/AutoSingleton.h"
#include "sdk/core/Veko.h"

namespace veko {

class VekoAds : public AutoSingleton<VekoAds> {
public:
    using MediationMode = veko::MediationMode;
    static constexpr std::int64_t kRewardedCooldownMilliseconds = 5000;

    // Public so that tests can build their own; the SDK uses Instance().
    VekoAds();
    ~VekoAds();
    VekoAds(const VekoAds&) = delete;
    VekoAds& operator=(const VekoAds&) = delete;

    void Init(MediationMode mediationMode);

    void ShowInterstitial(std::function<void()> onComplete = {}, bool ignoreConditions = false,
                          std::function<void()> onStarted = {});
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedPlace);
    bool IsRewardedLoaded(bool logMissedOpportunity = false);
    bool IsInterstitialAvailable() const;
    void ShowBanner(std::function<void(float)> onBannerDisplayed);
    void HideBanner();
    bool IsBannerShowing() const { return bannerShown_; }
    bool IsRewardedShowing() const;
    bool IsInterstitialShowing() const;

    void DestroyIntersitital();
    void DestroyRewarded();
    void DestroyBanner();
    void UpdateInterstitialUnit(const std::string& adUnit);
    void UpdateRewardedAdUnit(const std::string& adUnit);
    void UpdateBannerAdUnit(const std::string& adUnit);

    AdConditions& GetAdConditions() { return *adConditions_; }
    engine::Event<> AdsRequested;

    void MediationSdkInitialized();
    void RequestAds();
    void AdRevenuePaidEvent(const std::string& adUnitId, const platform::admediation::AdInfo& info);

    // For tests and the debug console: the wrappers, null when there is none.
    InterstitialAd* Interstitial() const { return interstitialAd_.get(); }
    RewardedAd* Rewarded() const { return rewardedAd_.get(); }
    BannerAd* Banner() const { return bannerAd_.get(); }
    bool InitComplete() const { return initComplete_; }

private:
    void OnMediationReady();
    void ShowInterstitialUnguarded(std::function<void()>& onComplete, bool ignoreConditions,
                                   const std::function<void()>& onStarted);
    void ShowRewardedVideoUnguarded(std::function<void(bool)>& onComplete);

    std::unique_ptr<InterstitialAd> interstitialAd_;
    std::unique_ptr<RewardedAd> rewardedAd_;
    std::unique_ptr<BannerAd> bannerAd_;
    std::unique_ptr<AdConditions> adConditions_;
    std::string interstitialAdUnit_;
    std::string bannerAdUnit_;
    std::string rewardedAdUnit_;
    bool bannerShouldShow_ = false;
    bool bannerShown_ = false;
    std::function<void(float)> bannerCallback_;
    std::int64_t lastRewardedCalledFromClient_ = 0;
    bool initComplete_ = false;
    MediationMode mediationMode_ = MediationMode::MoPub;

    MediationSubscriptions readySubscription_;
    MediationSubscriptions revenueSubscriptions_;
};

}  // namespace veko
