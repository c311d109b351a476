/*
 * Adds up ad revenue, impressions, level events and purchases, mirrors each change to the
 * preference store, and turns the totals into one-time threshold events. Init loads the stored
 * sums and has to run before the counting methods, which write their in-memory sums back over the
 * stored ones. An impression updates the sums, saves them, asks for a conversion value and then
 * checks the thresholds. That check is split in two: GatherCPAEvents lists the thresholds reached,
 * and SendCPAEvents drops those already marked as sent.
 */
#include "sdk/config/ConversionValueTracker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/prefs/Prefs.h"
#include "engine/text/NumberText.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

using engine::NumberStyles;
using engine::NumberText;

constexpr const char* kTag = "OnImpression";
// Marks of earlier runs are stored under this prefix; with another one, thresholds already sent
// would count as unsent.
const std::string kCPASentPrefix = "Veko.CPA.Sent.";

// Wall-clock time since the Unix epoch, because GatherCPAEvents subtracts the first-touch
// timestamp, which uses the same epoch; a steady clock would not be comparable.
std::int64_t SystemUtcNowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Accepts finite numbers only. A NaN let through would make "value > totalRevenue" false, so its
// threshold would count as reached.
bool TryReadNumber(const std::string& text, double& number) {
    return NumberText::TryParse(text, number, NumberStyles::Any) && std::isfinite(number);
}

// Counters stop at the int maximum instead of wrapping to a negative count.
void CountOne(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max())
        ++counter;
}

}  // namespace

// An absent key reads as 0, so a threshold not seen before counts as unsent.
bool ConversionValueTracker::CPAEvent::Sent() const {
    return engine::Prefs::GetInt(kCPASentPrefix + Name, 0) == 1;
}

void ConversionValueTracker::CPAEvent::SetSent(bool sent) const {
    engine::Prefs::SetInt(kCPASentPrefix + Name, sent ? 1 : 0);
}

// The sums stay at zero until Init. These key texts tie the sums to what earlier runs stored, so a
// changed key starts its counter from 0. Mind the similar names: "Veko.CVT.I" holds a float
// revenue, while "Veko.CVT.I.B" holds an int count.
ConversionValueTracker::ConversionValueTracker()
    : sumBannerRevenueKey_("Veko.CVT.B"),
      sumInterstitialRevenueKey_("Veko.CVT.I"),
      sumRewardedRevenueKey_("Veko.CVT.R"),
      sumRevenueKey_("Veko.CVT.T"),
      sumIAPRevenueKey_("Veko.CVT.TIAP"),
      sumBannerImpressionsKey_("Veko.CVT.I.B"),
      sumInterstitialImpressionsKey_("Veko.CVT.I.I"),
      sumRewardedImpressionsKey_("Veko.CVT.I.R"),
      sumLevelEventsKey_("Veko.CVT.Lvl"),
      sumSuccessfulLevelEventsKey_("Veko.CVT.SLvl"),
      utcNow_(SystemUtcNowMilliseconds) {}

void ConversionValueTracker::SetUtcNow(UtcNowMilliseconds now) {
    // A null clock is replaced here, which lets GatherCPAEvents call utcNow_ without testing it.
    utcNow_ = now ? std::move(now) : UtcNowMilliseconds(SystemUtcNowMilliseconds);
}

void ConversionValueTracker::Init() {
    sumBannerRevenue_ = engine::Prefs::GetFloat(sumBannerRevenueKey_, 0.0f);
    sumInterstitialRevenue_ = engine::Prefs::GetFloat(sumInterstitialRevenueKey_, 0.0f);
    sumRewardedRevenue_ = engine::Prefs::GetFloat(sumRewardedRevenueKey_, 0.0f);
    sumRevenue_ = engine::Prefs::GetFloat(sumRevenueKey_, 0.0f);
    // Kept as a double in memory but stored as a float, so after a restart the sum continues from
    // the nearest float.
    sumIAPRevenue_ = static_cast<double>(engine::Prefs::GetFloat(sumIAPRevenueKey_, 0.0f));
    sumBannerImpressions_ = engine::Prefs::GetInt(sumBannerImpressionsKey_, 0);
    sumInterstitialImpressions_ = engine::Prefs::GetInt(sumInterstitialImpressionsKey_, 0);
    sumRewardedImpressions_ = engine::Prefs::GetInt(sumRewardedImpressionsKey_, 0);
    sumLevelEvents_ = engine::Prefs::GetInt(sumLevelEventsKey_, 0);
    sumSuccessfulLevelEvents_ = engine::Prefs::GetInt(sumSuccessfulLevelEventsKey_, 0);
}

void ConversionValueTracker::OnImpression(AdUnitType type, float revenue) {
    // The total grows before the format is looked at, so it does not depend on which case follows.
    sumRevenue_ += revenue;
    engine::Prefs::SetFloat(sumRevenueKey_, sumRevenue_);
    switch (type) {
        case AdUnitType::Rewarded:
            sumRewardedRevenue_ += revenue;
            CountOne(sumRewardedImpressions_);
            engine::Prefs::SetFloat(sumRewardedRevenueKey_, sumRewardedRevenue_);
            engine::Prefs::SetInt(sumRewardedImpressionsKey_, sumRewardedImpressions_);
            break;
        case AdUnitType::Interstitial:
            sumInterstitialRevenue_ += revenue;
            CountOne(sumInterstitialImpressions_);
            engine::Prefs::SetFloat(sumInterstitialRevenueKey_, sumInterstitialRevenue_);
            engine::Prefs::SetInt(sumInterstitialImpressionsKey_, sumInterstitialImpressions_);
            break;
        case AdUnitType::Banner:
            sumBannerRevenue_ += revenue;
            CountOne(sumBannerImpressions_);
            engine::Prefs::SetFloat(sumBannerRevenueKey_, sumBannerRevenue_);
            engine::Prefs::SetInt(sumBannerImpressionsKey_, sumBannerImpressions_);
            break;
    }
    // One save covers the total and the format's two values set above.
    engine::Prefs::Save();
    // Comes after the counters are updated, because the request reads them through the getters.
    VekoGameConfig::Instance().GetAndSetConversionValue();
    SendCPAEvents();
}

std::vector<ConversionValueTracker::CPAEvent> ConversionValueTracker::GatherCPAEvents() const {
    std::vector<CPAEvent> events;
    // An unset link member gives 0, which ends the gathering just below.
    const std::int64_t firstTouch = analytics_.firstTouchTimestamp ? analytics_.firstTouchTimestamp() : 0;
    if (firstTouch <= 0) {
        return events;  // without a first touch the window never opens
    }
    const auto& thresholds = VekoGameConfig::Instance().CachedLumioThresholds();
    // The limit itself is still inside: 86399999 ms after the first touch passes, 86400000 ms does
    // not.
    if (utcNow_() - firstTouch > kThresholdWindowMs || !thresholds || thresholds->empty()) {
        return events;
    }
    // With 4.0 from purchases and 1.5 from ads the total is 5.5: a threshold of 5.5 is reached,
    // one of 5.75 is skipped.
    const double totalRevenue = sumIAPRevenue_ + static_cast<double>(sumRevenue_);
    for (const auto& threshold : *thresholds) {
        double value = 0.0;
        if (!TryReadNumber(threshold.value(), value) || value > totalRevenue) {
            continue;
        }
        double percentile = 0.0;
        if (!TryReadNumber(threshold.percentile(), percentile)) {
            continue;
        }
        // Sent marks are not consulted here; SendCPAEvents does that.
        events.push_back(CPAEvent{PercentileName(percentile)});
    }
    return events;
}

void ConversionValueTracker::SendCPAEvents() {
    const std::vector<CPAEvent> events = GatherCPAEvents();
    if (events.empty()) {
        return;
    }
    Log::Debug("Gathered " + NumberText::ToString(static_cast<int>(events.size())) + " CPA events:", kTag);
    bool sentAny = false;
    for (const CPAEvent& event : events) {
        const std::string name = kCPAEventPrefix + event.Name;
        // Asked inside the loop, after earlier entries were marked. Percentiles 0.995 and 0.999
        // are both named "99", so the second finds the mark of the first.
        if (event.Sent()) {
            Log::Debug(name + " was already sent before", kTag);
            continue;
        }
        Log::Debug("Will be sending $" + name, kTag);
        if (analytics_.logGenericEvent) {
            analytics_.logGenericEvent(name);
        }
        if (analytics_.logSocialAppEvent) {
            analytics_.logSocialAppEvent(name);
        }
        event.SetSent(true);
        sentAny = true;
    }
    if (sentAny) {
        engine::Prefs::Save();  // a crash must not send the same threshold twice
    }
}

std::string ConversionValueTracker::PercentileName(double percentile) {
    // The plain double product, cut: 0.29 x 100 is just below 29 and names "28". Reports and the stored
    // sent marks of existing installs carry these names, so no rounding toward the nearest whole number.
    const double cut = std::trunc(percentile * 100.0);
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // As a double the int64 maximum rounds up to 2^63, which no longer fits, so the comparison
    // must be strict for the cast below to be defined. The negated form also sends NaN into this
    // branch.
    if (!(std::abs(cut) < kLimit)) {
        return NumberText::ToString(cut);  // beyond any whole-number text; still a stable name
    }
    return NumberText::ToString(static_cast<std::int64_t>(cut));
}

// Every status raises the level count and only Success raises the second one: a failed level
// followed by a won one leaves 2 and 1.
void ConversionValueTracker::OnLevel(LevelStatus status) {
    CountOne(sumLevelEvents_);
    if (status == LevelStatus::Success) {
        CountOne(sumSuccessfulLevelEvents_);
        engine::Prefs::SetInt(sumSuccessfulLevelEventsKey_, sumSuccessfulLevelEvents_);
    }
    engine::Prefs::SetInt(sumLevelEventsKey_, sumLevelEvents_);
    engine::Prefs::Save();
    VekoGameConfig::Instance().GetAndSetConversionValue();
}

// Makes no conversion-value request and no threshold check of its own; the larger sum enters the
// threshold check at the next impression.
void ConversionValueTracker::OnInAppPurchase(double revenue) {
    sumIAPRevenue_ += revenue;
    // Stored so that the lifetime sum the next run loads includes this purchase.
    engine::Prefs::SetFloat(sumIAPRevenueKey_, static_cast<float>(sumIAPRevenue_));
    engine::Prefs::Save();
}

// Changes no counter; the request goes out with the sums as they stand.
void ConversionValueTracker::OnSessionChange() {
    VekoGameConfig::Instance().GetAndSetConversionValue();
}

}  // namespace veko
