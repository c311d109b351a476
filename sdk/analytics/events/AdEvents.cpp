/*
 * Builds the advertisement events. The EventBase constructor runs first and captures the identity,
 * time and user facts; each constructor body then appends its own parameters through AppendData.
 * Values that describe the running session are read from the facade while the event is built, so
 * later changes do not reach it. An expired ad arrives as JSON text and is parsed into a plain
 * record before its parameters are appended.
 */
#include "sdk/analytics/events/AdEvents.h"

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/core/Log.h"
#include "sdk/core/StringUtils.h"

namespace veko {

namespace {

const char* Flag(bool value) {
    return value ? "1" : "0";
}

std::string EmptyWhenMissing(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

}  // namespace

// The event type is composed from the ad type, so Rewarded gives "rewarded_impression". It is
// stored before the body runs because AppendData calls EventType() when it logs a dropped
// parameter.
ImpressionEvent::ImpressionEvent(AdUnitType type, Text network, Text placement, double revenue,
                                 Text creativeId, bool /*appendEngagement*/)
    : typeName_(StringUtils::GetAdType(type) + "_impression") {
    // Passed on as it is, so a missing creative stays distinguishable from an empty one; the next
    // two texts lose that difference.
    AppendData(EventParameter("creative_id", std::move(creativeId)));
    AppendData(EventParameter("network", EmptyWhenMissing(network)));
    AppendData(EventParameter("placement_id", EmptyWhenMissing(placement)));
    AppendData(EventParameter("revenue", revenue));
}

AdRequestEvent::AdRequestEvent(AdUnitType type) {
    AppendData(EventParameter("type", StringUtils::GetAdType(type)));
}

AdLoadEvent::AdLoadEvent(AdUnitType type, double loadTime, const AdLoadInfo& info) {
    // May be null. The event is then still built, with "is_lat" as "0" and the counts as 0.
    const EventFactsSource* facade = EventFactsSource::Current();
    AppendData(EventParameter("type", StringUtils::GetAdType(type)));
    AppendData(EventParameter("load_time", loadTime));
    AppendData(EventParameter("network", info.NetworkName));
    AppendData(EventParameter("network_placement", info.NetworkPlacement));
    AppendData(EventParameter("placement", info.Placement));
    AppendData(EventParameter("ad_unit", info.AdUnitIdentifier));
    AppendData(EventParameter("is_lat", Flag(facade != nullptr && facade->IsLAT())));
    // Takes a pointer to a member function so that the null check stands in one place and each
    // case below just names its counter.
    const auto count = [&](std::int32_t (EventFactsSource::*counter)() const) {
        return facade == nullptr ? 0 : (facade->*counter)();
    };
    // There is no default case: a value outside the three adds no count at all, rather than a
    // misleading zero.
    switch (type) {
        case AdUnitType::Banner:
            AppendData(EventParameter("impression_count", count(&EventFactsSource::SessionBannerCount)));
            break;
        case AdUnitType::Interstitial:
            AppendData(EventParameter("impression_count", count(&EventFactsSource::SessionInterCount)));
            AppendData(EventParameter("missed_count", count(&EventFactsSource::SessionMissedInterCount)));
            break;
        case AdUnitType::Rewarded:
            AppendData(EventParameter("impression_count", count(&EventFactsSource::SessionRewardedCount)));
            AppendData(EventParameter("missed_count", count(&EventFactsSource::SessionMissedRewardedCount)));
            break;
    }
}

MissedOpportunityEvent::MissedOpportunityEvent(AdUnitType type) {
    AppendData(EventParameter("type", StringUtils::GetAdType(type)));
}

StepbackFill::StepbackFill(AdUnitType type, const StepbackFillEvent& fill, bool success) {
    AppendData(EventParameter("ad_type", StringUtils::GetAdType(type)));
    // Taken from the fill record, unlike "ad_load", which asks the facade.
    AppendData(EventParameter("is_lat", Flag(fill.IsLat)));
    AppendData(EventParameter("network", fill.Network));
    AppendData(EventParameter("line_item_name", fill.LineItemName));
    AppendData(EventParameter("duration", fill.Duration));
    AppendData(EventParameter("status", Flag(success)));
    AppendData(EventParameter("fill_index", fill.FillIndex));
    AppendData(EventParameter("previous_fill_index", fill.PreviousFillIndex));
    AppendData(EventParameter("current_floor", fill.CurrentFloor));
    AppendData(EventParameter("previous_floor", fill.PreviousFloor));
}

AdExpired AdExpired::FromJsonText(std::string_view text) {
    // Needs a name of its own: object below is a reference into it, and a temporary would be gone
    // by the next statement.
    const RecordJson json = record_json::Parse(text);
    const RecordJson& object = record_json::Object(json, "expired ad");
    AdExpired expired;
    expired.Line = record_json::OptionalText(object, "line");
    expired.Network = record_json::OptionalText(object, "network");
    expired.Stepback = record_json::Int32(object, "stepback");
    expired.IsLat = record_json::Bool(object, "is_lat");
    expired.AdType = record_json::OptionalText(object, "ad_type");
    return expired;
}

// An empty optional compares unequal to every text, so a missing ad type needs no check of its own
// and falls through to Banner. The comparison is case-sensitive: "interstitial" gives Banner too.
AdUnitType AdUnitTypeFromNativeText(const std::optional<std::string>& adType) {
    if (adType == "INTERSTITIAL")
        return AdUnitType::Interstitial;
    if (adType == "REWARDED_VIDEO")
        return AdUnitType::Rewarded;
    return AdUnitType::Banner;
}

AdExpiredEvent::AdExpiredEvent(std::string_view json) {
    AdExpired expired;
    try {
        // The assignment happens only when the whole record was read. With
        // {"line":"a","stepback":"x"} the read throws at "stepback", and expired keeps its
        // defaults, without the line "a".
        expired = AdExpired::FromJsonText(json);
    } catch (const RecordJsonError& error) {
        Log::Warn(std::string("Unreadable expired-ad record: ") + error.what(), "AdExpiredEvent");
    }
    // The native word is mapped to the enum and back to a word, so "REWARDED_VIDEO" is reported as
    // "rewarded", as in the other events.
    AppendData(EventParameter("type", StringUtils::GetAdType(AdUnitTypeFromNativeText(expired.AdType))));
    AppendData(EventParameter("line_item_name", expired.Line));
    AppendData(EventParameter("network", expired.Network));
    AppendData(EventParameter("stepback", expired.Stepback));
    AppendData(EventParameter("is_lat", Flag(expired.IsLat)));
}

}  // namespace veko
