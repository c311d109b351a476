/*
 * Decides whether an interstitial may show now, from remote configuration, the time of earlier ads
 * and the result of the last level. AreConditionsMet checks the rewarded grace period, then the
 * interval from GetCurrentAdInterval, then the lose list, and finally whether a rewarded video
 * should take the slot. It is not a pure query: it advances list positions and may start a
 * rewarded video itself. The display and level callbacks at the end feed the state it reads, so
 * they must be called as those events happen.
 */
#include "sdk/ads/AdConditions.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/text/NumberText.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

using Keys = GlobalConfigKeys;
using Overrides = RemoteConfigGlobalConfigKeys;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// A JSON list of integers; throws for anything else.
std::vector<int> ParseIntList(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_array())
        throw std::invalid_argument("not a JSON list: " + text);
    std::vector<int> list;
    for (const nlohmann::json& entry : json) {
        // Fractions, strings and booleans are refused, so one bad entry rejects the whole list
        // instead of being skipped.
        if (!entry.is_number_integer())
            throw std::invalid_argument("not a list of integers: " + text);
        list.push_back(entry.get<int>());
    }
    return list;
}

// A list text that does not read counts as an empty list.
std::vector<int> ListOrEmpty(const std::string& text) {
    // AreConditionsMet skips a rule whose list is empty, so unreadable text switches that rule
    // off. GetCurrentAdInterval calls ParseIntList directly because it needs the failure to reach
    // its fallback.
    try {
        return ParseIntList(text);
    } catch (const std::exception&) {
        return {};
    }
}

// An unset link counts as zero, since calling an empty std::function would throw.
template <typename T>
T Fact(const std::function<T()>& fact) {
    return fact ? fact() : T{};
}

std::string Text(float value) {
    return engine::NumberText::ToString(value);
}

// The staircase: the entry for count k, the last entry for every count beyond the list.
int StairIndex(std::int64_t n, std::size_t count, std::int64_t offset) {
    // The list must not be empty, or this would return -1; the caller throws before getting here
    // in that case.
    if (n >= static_cast<std::int64_t>(count))
        return static_cast<int>(count) - 1;
    // With three entries and offset 1, counts 0 and 1 give index 0, 2 gives 1 and 3 gives 2. With
    // offset 0, count 1 already gives index 1.
    return static_cast<int>(std::max<std::int64_t>(n - offset, 0));
}

}  // namespace

// Returns the interval in seconds. The configured id picks a list and the matching counter picks
// its entry; a missing, unreadable or empty list ends in the plain interstitial interval.
int AdConditions::GetCurrentAdInterval() {
    const VekoGameConfig& config = VekoGameConfig::Instance();
    const int id =
        config.GetIntValueWithOverride(Keys::AdIntervalConfigId(), Overrides::AdIntervalConfigId());
    std::string text;
    switch (static_cast<AdIntervalConfig>(id)) {
        case AdIntervalConfig::TimeBased:
            text = config.GetStringValueWithOverride(Keys::AdIntervalDaysConfig(),
                                                     Overrides::AdIntervalDaysConfig());
            break;
        case AdIntervalConfig::SessionBased:
            text = config.GetStringValueWithOverride(Keys::AdIntervalSessionsConfig(),
                                                     Overrides::AdIntervalSessionsConfig());
            break;
        case AdIntervalConfig::AdsBased:
            text = config.GetStringValueWithOverride(Keys::AdIntervalAdsConfig(),
                                                     Overrides::AdIntervalAdsConfig());
            break;
        case AdIntervalConfig::SessionAdBased:
            text = config.GetStringValueWithOverride(Keys::AdIntervalSessionAdsConfig(),
                                                     Overrides::AdIntervalSessionAdsConfig());
            break;
        default:
            // An unknown id leaves the text empty, which leads to the fallback below.
            break;
    }
    const auto fallback = [&config] {
        return config.GetIntValueWithOverride(Keys::InterstitialIntervalSeconds(),
                                              Overrides::InterstitialIntervalSeconds());
    };
    if (text.empty())
        return fallback();

    try {
        const std::vector<int> list = ParseIntList(text);
        if (list.empty())
            throw std::out_of_range("the interval list is empty");
        const AdsLinks& links = AdsLinks::Get();
        // Stays at the first entry when the first-touch time is not in the past, for instance
        // after the clock was set back.
        int i = 0;
        switch (static_cast<AdIntervalConfig>(id)) {
            case AdIntervalConfig::TimeBased: {
                const std::int64_t elapsed = AdsClock::UtcNowMilliseconds() - Fact(links.firstTouchTimestamp);
                if (elapsed > 0) {
                    // Whole days, rounded down: 216,000,000 ms is 2.5 days and gives 2, so the
                    // list [30, 60, 90] yields 90.
                    const std::int64_t days = elapsed / kMillisecondsPerDay;
                    Log::Debug("TimeBased: Days since first_open: " + std::to_string(days),
                               "GetCurrentAdInterval");
                    i = StairIndex(days, list.size(), 0);
                }
                break;
            }
            case AdIntervalConfig::SessionBased: {
                const int n = Fact(links.amountSession);
                Log::Debug("SessionBased: Number of Sessions: " + std::to_string(n), "GetCurrentAdInterval");
                // Offset 1 because sessions are counted from one here: a count of 1 uses the first
                // entry, where the other modes use it for 0.
                i = StairIndex(n, list.size(), 1);
                break;
            }
            case AdIntervalConfig::AdsBased: {
                const int n = Fact(links.amountInterstitialImpressions);
                Log::Debug("AdsBased: Number of inters: " + std::to_string(n), "GetCurrentAdInterval");
                i = StairIndex(n, list.size(), 0);
                break;
            }
            // Only SessionAdBased gets here, as an unknown id has already returned with empty
            // text.
            default: {
                const int n = Fact(links.sessionInterCount);
                Log::Debug("SessionAdBased: Number of inters: " + std::to_string(n), "GetCurrentAdInterval");
                i = StairIndex(n, list.size(), 0);
                break;
            }
        }
        return list.at(static_cast<std::size_t>(i));
    } catch (const std::exception& error) {
        Log::Debug(error.what(), "GetCurrentAdInterval");
        return fallback();
    }
}

bool AdConditions::AreConditionsMet() {
    constexpr const char* kTag = "AreConditionsMet";
    const VekoGameConfig& config = VekoGameConfig::Instance();
    // Must be the clock that InterstitialDisplayed and RewardedVideoDisplayed stamp with, or the
    // sums below would compare unrelated times.
    const float now = static_cast<float>(engine::Time::UnscaledTime());
    const int interval = GetCurrentAdInterval();
    const int grace =
        config.GetIntValueWithOverride(Keys::RewardedGraceSeconds(), Overrides::RewardedGraceSeconds());
    const std::vector<int> loseList =
        ListOrEmpty(config.GetStringValueWithOverride(Keys::LoseInterConfig(), Overrides::LoseInterConfig()));
    const std::vector<int> riList = ListOrEmpty(
        config.GetStringValueWithOverride(Keys::RewardedInterConfig(), Overrides::RewardedInterConfig()));
    const int rewardedLose =
        config.GetIntValueWithOverride(Keys::RewardedLoseConfig(), Overrides::RewardedLoseConfig());
    Log::Debug("Checking Ad Conditions: Interval: " + std::to_string(interval) + " Now: " + Text(now) +
                   " Last Interstitial Time: " + Text(lastInterstitialShownTime_) +
                   " Last Rewarded Time: " + Text(lastRewardedShownTime_),
               kTag);

    const float graceEnd = lastRewardedShownTime_ + static_cast<float>(grace);
    // The end of the grace period is already allowed, while the end of the interval below is still
    // blocked. With a rewarded video at 100 and a grace of 30, a check at 130 passes; with an
    // interstitial at 100 and an interval of 60, a check at 160 does not.
    if (now < graceEnd) {
        Log::Debug("Rewarded Grace: " + Text(graceEnd - now) + "/" + std::to_string(grace) + " seconds left",
                   kTag);
        return false;
    }
    const float intervalEnd = lastInterstitialShownTime_ + static_cast<float>(interval);
    if (now <= intervalEnd) {
        Log::Debug(
            "Inter Interval: " + Text(intervalEnd - now) + "/" + std::to_string(interval) + " seconds left",
            kTag);
        return false;
    }

    // Remembered rather than returned at once, so the rewarded block still runs and logs. A veto
    // implies a failed level, so that block cannot show a video in this case.
    bool veto = false;
    if (!loseList.empty() && lastLevelStatus_ == LevelStatus::Fail) {
        // The index keeps growing and wraps here. For [1, 0], index 0 allows the slot, index 1
        // vetoes it and index 2 allows it again.
        const int entry = loseList[static_cast<std::size_t>(lastLoseLevelIndex_) % loseList.size()];
        const bool available = ads_.IsInterstitialAvailable();
        if (entry != 0) {
            Log::Debug("Lose Config: SHOW", kTag);
            // An allowed slot waits until an interstitial can really show.
            if (available)
                ++lastLoseLevelIndex_;
        } else {
            veto = true;
            // A veto uses up its entry on every check that gets this far, not once per lost level,
            // so calling this method more often moves through the list faster.
            ++lastLoseLevelIndex_;
        }
    }

    if (!riList.empty()) {
        const int threshold = riList[static_cast<std::size_t>(currentInterRewardedIndex_) % riList.size()];
        const int n = interImpressionsInRewardedInterval_;
        const std::string status(LevelStatusName(lastLevelStatus_));
        const auto counts = [&](int index) {
            return "Inters Watched since last interval rewarded: " + std::to_string(n) +
                   " Current inter config: " + std::to_string(threshold) +
                   " index: " + std::to_string(index) + " LastLevelStatus: " + status;
        };
        // Requiring at least one interstitial keeps a threshold of 0 from swapping every slot for
        // a rewarded video.
        if (n >= 1 && n >= threshold && ads_.IsRewardedLoaded(false)) {
            // After a success the swap is open regardless of the lose setting; with any other
            // status it needs that setting at 1 and no veto.
            if ((rewardedLose == 1 && !veto) || lastLevelStatus_ == LevelStatus::Success) {
                // Advanced before logging, so the log line pairs the threshold just met with the
                // index of the next one.
                currentInterRewardedIndex_ =
                    (currentInterRewardedIndex_ + 1) % static_cast<int>(riList.size());
                Log::Debug("Showing Rewarded instead of Interstitial: " + counts(currentInterRewardedIndex_),
                           kTag);
                ads_.ShowRewardedVideo([](bool) {}, "sdk_interstitial");
                interImpressionsInRewardedInterval_ = 0;
                // The rewarded video has taken this slot, so the caller must not show an
                // interstitial as well.
                return false;
            }
            Log::Debug("InterRewarded: " + counts(currentInterRewardedIndex_), kTag);
        } else {
            Log::Debug("InterRewarded: : " + counts(currentInterRewardedIndex_), kTag);
        }
    }

    if (veto) {
        Log::Debug("Lose Config: DON'T SHOW", kTag);
        return false;
    }
    Log::Debug("Ad conditions pass", kTag);
    return true;
}

// Passing the conditions does not start a new interval; this call does, and it also counts towards
// the next rewarded swap.
void AdConditions::InterstitialDisplayed() {
    lastInterstitialShownTime_ = static_cast<float>(engine::Time::UnscaledTime());
    ++interImpressionsInRewardedInterval_;
}

// A video left early starts no grace period, so an interstitial may follow it as soon as the
// interval allows.
void AdConditions::RewardedVideoDisplayed(bool completed) {
    if (completed)
        lastRewardedShownTime_ = static_cast<float>(engine::Time::UnscaledTime());
}

void AdConditions::OnLevelSuccess() {
    lastLevelStatus_ = LevelStatus::Success;
    // The next failure starts again at the first lose entry.
    lastLoseLevelIndex_ = 0;
}

// The lose index is left alone, so failures in a row continue through the list. The status holds
// until the next success.
void AdConditions::OnLevelFailed() {
    lastLevelStatus_ = LevelStatus::Fail;
}

}  // namespace veko
