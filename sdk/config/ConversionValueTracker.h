#pragma once
// Lifetime counters of the user's ad revenue, ad impressions and level events, kept in the engine's
// preference store, and the one-time revenue-threshold events of the first 24 hours (a plain lazy
// singleton).
//
// Calls (main thread)
//   Init()                           loads every counter from its key (0 when absent)
//   OnImpression(type, revenue)      total and the format's revenue and impressions, stored and saved; a
//                                    conversion-value request; then the revenue-threshold events
//   OnLevel(status)                  every level event, and successful ones apart; stored and saved; a
//                                    conversion-value request
//   OnInAppPurchase(revenue)         purchase revenue, stored under "Veko.CVT.TIAP" and saved
//   OnSessionChange()                a conversion-value request
//   Get...()                         the counters in memory, read by the conversion-value request
//
// Conversion-value requests go through VekoGameConfig::GetAndSetConversionValue, which sends only while
// "enable_cvt" is 1.
//
// Revenue thresholds: while less than 24 hours have passed since the user's first touch, each threshold
// of the last configuration answer whose value the total revenue (purchases included) has reached is sent
// once per install as the generic analytics event "ad_whale_d0_pct_t" + percentile x 100 and as a
// social-network app event of the same name; "Veko.CPA.Sent." + that number remembers it. Unreadable
// thresholds are skipped. Without a first touch (no user record, or 0) nothing is sent.
//
// Keys: "Veko.CVT.B" "Veko.CVT.I" "Veko.CVT.R" "Veko.CVT.T" "Veko.CVT.TIAP" (float), "Veko.CVT.I.B"
// "Veko.CVT.I.I" "Veko.CVT.I.R" "Veko.CVT.Lvl" "Veko.CVT.SLvl" (int).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/core/AdUnitType.h"
#include "sdk/core/AutoSingleton.h"
#include "sdk/core/LevelStatus.h"

namespace veko {

class ConversionValueTracker : public AutoSingleton<ConversionValueTracker> {
public:
    // What the tracker needs of the analytics facade and the social-network SDK; the facade links itself.
    // An empty member reads as "no user record" (first touch 0) or is skipped.
    struct AnalyticsLink {
        std::function<std::int64_t()> firstTouchTimestamp;  // ms since the Unix epoch; 0 without a record
        std::function<void(const std::string& eventName)> logGenericEvent;
        std::function<void(const std::string& eventName)> logSocialAppEvent;
    };
    using UtcNowMilliseconds = std::function<std::int64_t()>;

    // A revenue-threshold event and whether it was sent before ("Veko.CPA.Sent." + Name, int 1).
    struct CPAEvent {
        std::string Name;
        bool Sent() const;
        // Not saved: the caller saves.
        void SetSent(bool sent) const;
    };

    static constexpr const char* kCPAEventPrefix = "ad_whale_d0_pct_t";
    static constexpr std::int64_t kThresholdWindowMs = 86399999;  // the last millisecond of 24 hours

    void SetAnalyticsLink(AnalyticsLink link) { analytics_ = std::move(link); }
    // The clock of the 24-hour window; the system clock unless replaced (null restores it).
    void SetUtcNow(UtcNowMilliseconds now);

    void Init();
    void OnImpression(AdUnitType type, float revenue);
    void OnLevel(LevelStatus status);
    void OnInAppPurchase(double revenue);
    void OnSessionChange();

    float GetSumRevenue() const { return sumRevenue_; }
    float GetSumBannerRevenue() const { return sumBannerRevenue_; }
    float GetSumInterstitialRevenue() const { return sumInterstitialRevenue_; }
    float GetSumRewardedRevenue() const { return sumRewardedRevenue_; }
    std::int32_t GetSumLevelEvents() const { return sumLevelEvents_; }
    std::int32_t GetSumSuccessfulLevelEvents() const { return sumSuccessfulLevelEvents_; }
    std::int32_t GetBannerImpressions() const { return sumBannerImpressions_; }
    std::int32_t GetInterstitialImpressions() const { return sumInterstitialImpressions_; }
    std::int32_t GetRewardedImpressions() const { return sumRewardedImpressions_; }
    double GetSumIAPRevenue() const { return sumIAPRevenue_; }

    // percentile x 100 in double precision, cut toward zero, as invariant text ("90" for 0.9, "99" for
    // 0.999, "28" for 0.29: its product is just below 29).
    static std::string PercentileName(double percentile);

private:
    friend class AutoSingleton<ConversionValueTracker>;
    ConversionValueTracker();

    std::vector<CPAEvent> GatherCPAEvents() const;
    void SendCPAEvents();

    float sumBannerRevenue_ = 0.0f;
    float sumInterstitialRevenue_ = 0.0f;
    float sumRewardedRevenue_ = 0.0f;
    float sumRevenue_ = 0.0f;
    double sumIAPRevenue_ = 0.0;
    std::int32_t sumBannerImpressions_ = 0;
    std::int32_t sumInterstitialImpressions_ = 0;
    std::int32_t sumRewardedImpressions_ = 0;
    std::int32_t sumLevelEvents_ = 0;
    std::int32_t sumSuccessfulLevelEvents_ = 0;

    const std::string sumBannerRevenueKey_;
    const std::string sumInterstitialRevenueKey_;
    const std::string sumRewardedRevenueKey_;
    const std::string sumRevenueKey_;
    const std::string sumIAPRevenueKey_;
    const std::string sumBannerImpressionsKey_;
    const std::string sumInterstitialImpressionsKey_;
    const std::string sumRewardedImpressionsKey_;
    const std::string sumLevelEventsKey_;
    const std::string sumSuccessfulLevelEventsKey_;

    AnalyticsLink analytics_;
    UtcNowMilliseconds utcNow_;
};

}  // namespace veko
