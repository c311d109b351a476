#pragma once
// What the advertisements need of other parts of the SDK, plugged in by those parts (the analytics facade,
// the game-config reports, the rate-us prompt). Every member is optional: an empty action is skipped, an
// empty fact reads as 0 and an empty rate-us test as "not due".
//
//   AdsLinks::Get()      the one table; tests assign it whole (AdsLinks::Get() = {...})
//
// Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/admediation/AdMediationSdk.h"
#include "platform/attribution/AttributionSdk.h"
#include "sdk/core/AdUnitType.h"

namespace veko {

struct AdsLinks {
    using Text = std::optional<std::string>;  // a text the ad-info record may lack

    // The analytics facade.
    std::function<void(AdUnitType type)> onImpressionRequested;
    std::function<void(AdUnitType type)> logMissedOpportunity;
    // type, network name, placement id (the network placement), revenue, creative id, rewarded place
    std::function<void(AdUnitType type, const Text& networkName, const Text& placementId, double revenue,
                       const Text& creativeId, const std::string& rewardedPlace)>
        logImpression;
    std::function<void(AdUnitType type, double loadSeconds, const platform::admediation::AdInfo& info)>
        logAdStatistics;
    std::function<void(const std::string& eventName)> logGenericEvent;
    std::function<void(const platform::attribution::AttributionRecord& attribution)> setUserAttribution;
    std::function<void()> initAppServices;
    std::function<void(const std::string& gameId, const std::string& gameName, const std::string& creative)>
        logCrossPromoImpression;
    std::function<void(const std::string& gameId, const std::string& gameName, const std::string& creative)>
        logCrossPromoClick;

    // Facts of the player record and the session, for the pacing rules.
    std::function<std::int64_t()> firstTouchTimestamp;   // Unix milliseconds of the first open
    std::function<int()> amountSession;                  // sessions so far, the current one included
    std::function<int()> amountInterstitialImpressions;  // lifetime
    std::function<int()> sessionInterCount;              // this session

    // The post-install report of the game-config client.
    std::function<void()> postInit;

    // The rate-us prompt: whether it takes this interstitial's place, and showing it.
    std::function<bool()> shouldShowRateUs;
    std::function<void()> showRateUs;

    static AdsLinks& Get();
};

}  // namespace veko
