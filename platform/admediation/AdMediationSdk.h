#pragma once
// Stand-in for the ad-mediation SDK: an SDK key and an initialisation with the ad unit ids; per ad unit,
// load, is-ready and show of interstitial and rewarded ads; banners created at a position with a background
// colour, shown, hidden and destroyed; callbacks for every outcome, each giving the ad unit id first; a
// mediation debugger. Nothing is fetched anywhere: fill, latency and failures are scripted.
//
// What the SDK offers (the SDK side)
//   SetSdkKey(key), InitializeSdk(adUnitIds)    later: IsInitialized() and OnSdkInitialized
//   LoadInterstitial / IsInterstitialReady / ShowInterstitial(adUnitId)
//   LoadRewardedAd / IsRewardedAdReady / ShowRewardedAd(adUnitId)
//   CreateBanner(adUnitId, position), SetBannerBackgroundColor, ShowBanner, HideBanner, DestroyBanner
//   ShowMediationDebugger()
//   Interstitial, Rewarded, Banner             the callbacks of each format (events, raised on the main
//                                              thread, never inside the call that caused them)
//
// How requests are answered
//   load       after LoadSeconds: with fill the unit becomes ready and Loaded runs, else LoadFailed (204)
//   show       not ready, or FailNextDisplay: DisplayFailed (-1 not ready, -2 scripted); else the ad is no
//              longer ready, Displayed and RevenuePaid run at once and Hidden after ShowSeconds (rewarded:
//              ReceivedReward just before Hidden, when the unit grants rewards)
//   banner     ShowBanner of a created banner: after LoadSeconds, while it is still shown, Loaded and
//              RevenuePaid (or LoadFailed without fill); RefreshBanner(adUnitId) loads a shown banner again
//
// Scripting (tests, the desktop build): SetDelivery(d) (Automatic: at the queue drain once the delay has
// passed in unscaled time; Held: kept in order until ReleasePending(), which runs what is pending at that
// moment, delays ignored), SetInitSeconds / SetLoadSeconds / SetShowSeconds (0 by default),
// SetFill(adUnitId, b) (true by default), SetAdInfo(adUnitId, info), SetGrantsReward(adUnitId, b) (true by
// default), FailNextDisplay(adUnitId), MakeReady(adUnitId) (the SDK already holds a loaded ad).
// Records: SdkKey(), InitializedAdUnitIds(), InitCount(), Calls() ("LoadInterstitial inter-1", ...),
// LoadCount(adUnitId), BannerOf(adUnitId), DebuggerShownCount(). The key is never written to a log.
// Main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "platform/standin/Delivery.h"
#include "platform/standin/Installed.h"

namespace platform::admediation {

// What the SDK tells of a loaded or shown ad; a missing text is nullopt.
struct AdInfo {
    std::string adUnitIdentifier;
    std::optional<std::string> networkName;
    std::optional<std::string> networkPlacement;
    std::optional<std::string> placement;
    std::optional<std::string> creativeIdentifier;
    double revenue = 0.0;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The initialisation's configuration record; the SDK's users do not read it.
struct SdkConfiguration {
    std::string countryCode;
};

enum class BannerPosition { TopCenter, BottomCenter };

// What the stand-in knows of one banner unit.
struct BannerRecord {
    bool created = false;
    bool shown = false;
    bool destroyed = false;
    int createCount = 0;
    BannerPosition position = BannerPosition::BottomCenter;
    std::optional<engine::Color> backgroundColor;
};

class AdMediationSdk : public Installed<AdMediationSdk>, public std::enable_shared_from_this<AdMediationSdk> {
public:
    static constexpr int kNoFillCode = 204;
    static constexpr int kNotReadyCode = -1;
    static constexpr int kDisplayFailedCode = -2;

    using UnitEvent = engine::Event<const std::string&, const AdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const ErrorInfo&>;

    struct InterstitialCallbacks {
        UnitEvent Loaded;
        ErrorEvent LoadFailed;
        engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> DisplayFailed;
        UnitEvent Displayed;
        UnitEvent Clicked;
        UnitEvent Hidden;
        UnitEvent RevenuePaid;
    };
    struct RewardedCallbacks {
        UnitEvent Loaded;
        ErrorEvent LoadFailed;
        engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> DisplayFailed;
        UnitEvent Displayed;
        UnitEvent Clicked;
        UnitEvent Hidden;
        engine::Event<const std::string&, const Reward&, const AdInfo&> ReceivedReward;
        UnitEvent RevenuePaid;
    };
    struct BannerCallbacks {
        UnitEvent Loaded;
        ErrorEvent LoadFailed;
        UnitEvent Clicked;
        UnitEvent RevenuePaid;
    };

    // The SDK side.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk(std::vector<std::string> adUnitIds);
    bool IsInitialized() const { return initialized_; }
    engine::Event<const SdkConfiguration&> OnSdkInitialized;

    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId);

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);

    void ShowMediationDebugger();

    InterstitialCallbacks Interstitial;
    RewardedCallbacks Rewarded;
    BannerCallbacks Banner;

    // Scripting.
    void SetDelivery(Delivery delivery) { delivery_ = delivery; }
    std::size_t ReleasePending();
    void SetInitSeconds(double seconds) { initSeconds_ = seconds; }
    void SetLoadSeconds(double seconds) { loadSeconds_ = seconds; }
    void SetShowSeconds(double seconds) { showSeconds_ = seconds; }
    void SetFill(const std::string& adUnitId, bool fill) { Unit(adUnitId).fill = fill; }
    void SetAdInfo(const std::string& adUnitId, AdInfo info) { Unit(adUnitId).info = std::move(info); }
    void SetGrantsReward(const std::string& adUnitId, bool grants) { Unit(adUnitId).grantsReward = grants; }
    void FailNextDisplay(const std::string& adUnitId) { Unit(adUnitId).failNextDisplay = true; }
    void MakeReady(const std::string& adUnitId) { Unit(adUnitId).ready = true; }
    void RefreshBanner(const std::string& adUnitId);

    // Records.
    const std::optional<std::string>& SdkKey() const { return sdkKey_; }
    const std::vector<std::string>& InitializedAdUnitIds() const { return initializedAdUnitIds_; }
    int InitCount() const { return initCount_; }
    const std::vector<std::string>& Calls() const { return calls_; }
    int LoadCount(const std::string& adUnitId) const;
    BannerRecord BannerOf(const std::string& adUnitId) const;
    int DebuggerShownCount() const { return debuggerShown_; }
    // The ad info a unit reports: the scripted one, or a stand-in record naming the unit.
    AdInfo InfoOf(const std::string& adUnitId) const;

private:
    struct UnitState {
        bool ready = false;
        bool fill = true;
        bool grantsReward = true;
        bool failNextDisplay = false;
        int loads = 0;
        std::optional<AdInfo> info;
    };

    UnitState& Unit(const std::string& adUnitId) { return units_[adUnitId]; }
    bool IsReady(const std::string& adUnitId) const;
    void Record(std::string call, const std::string& adUnitId) { calls_.push_back(call + " " + adUnitId); }
    // Runs `work` on the main thread after `seconds` of unscaled time (Automatic) or at ReleasePending.
    void Deliver(double seconds, std::function<void()> work);
    void LoadBanner(const std::string& adUnitId);
    // The load and the start of a show, the same for both full-screen formats. StartShow returns the ad's
    // info when it is shown; a unit not ready (or scripted to fail) raises DisplayFailed instead.
    template <typename Callbacks>
    void LoadFullScreen(Callbacks& callbacks, const char* call, const std::string& adUnitId);
    template <typename Callbacks>
    std::optional<AdInfo> StartShow(Callbacks& callbacks, const char* call, const std::string& adUnitId);

    std::optional<std::string> sdkKey_;
    std::vector<std::string> initializedAdUnitIds_;
    bool initialized_ = false;
    int initCount_ = 0;
    Delivery delivery_ = Delivery::Automatic;
    double initSeconds_ = 0.0;
    double loadSeconds_ = 0.0;
    double showSeconds_ = 0.0;
    std::map<std::string, UnitState> units_;
    std::map<std::string, BannerRecord> banners_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::string> calls_;
    int debuggerShown_ = 0;
};

}  // namespace platform::admediation
