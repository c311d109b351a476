#pragma once
// Event kinds of advertisements. Ad-type words come from StringUtils::GetAdType: "banner", "interstitial",
// "rewarded", or the empty text for another value.
//
//   ImpressionEvent(type, network, placement, revenue, creativeId, appendEngagement)
//       word + "_impression": "creative_id" (may stay missing), "network" and "placement_id" (missing or
//       empty as ""), "revenue" (double); appendEngagement changes nothing
//   AdRequestEvent(type)                 "ad_request": "type"
//   AdLoadEvent(type, loadTime, info)    "ad_load": "type", "load_time" (double), "network",
//       "network_placement", "placement", "ad_unit", "is_lat", "impression_count", "missed_count" (no
//       missed count for banners, neither count for a type outside the three)
//   MissedOpportunityEvent(type)         "missed_opportunity": "type"
//   StepbackFill(type, fill, success)    "line_item_request": "ad_type", "is_lat", "network",
//       "line_item_name", "duration", "status", "fill_index", "previous_fill_index", "current_floor",
//       "previous_floor"
//   AdExpiredEvent(json)                 "ad_expired": "type", "line_item_name", "network", "stepback",
//       "is_lat"
//
// "is_lat" and the session counts of "ad_load" come from the facade (EventFactsSource.h) at construction.
// Each kind also has a Restored constructor for the event store (EventJson.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/events/EventBase.h"
#include "sdk/config/StepbackRecords.h"
#include "sdk/core/AdUnitType.h"

namespace veko {

class ImpressionEvent : public EventBase {
public:
    ImpressionEvent(AdUnitType type, Text network, Text placement, double revenue, Text creativeId,
                    bool appendEngagement = false);
    ImpressionEvent(Restored tag, std::string typeName) : EventBase(tag), typeName_(std::move(typeName)) {}

    std::string EventType() const override { return typeName_; }

private:
    std::string typeName_;
};

class AdRequestEvent : public EventBase {
public:
    explicit AdRequestEvent(AdUnitType type);
    explicit AdRequestEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "ad_request"; }
};

// What "ad_load" takes from the mediation SDK's ad-info record.
struct AdLoadInfo {
    std::optional<std::string> NetworkName;
    std::optional<std::string> NetworkPlacement;
    std::optional<std::string> Placement;
    std::optional<std::string> AdUnitIdentifier;
};

class AdLoadEvent : public EventBase {
public:
    AdLoadEvent(AdUnitType type, double loadTime, const AdLoadInfo& info);
    explicit AdLoadEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "ad_load"; }
};

class MissedOpportunityEvent : public EventBase {
public:
    explicit MissedOpportunityEvent(AdUnitType type);
    explicit MissedOpportunityEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "missed_opportunity"; }
};

class StepbackFill : public EventBase {
public:
    StepbackFill(AdUnitType type, const StepbackFillEvent& fill, bool success);
    explicit StepbackFill(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "line_item_request"; }
};

// The JSON record of an expired ad from the mediation SDK's native side.
//   Line "line", Network "network", Stepback "stepback" (int32), IsLat "is_lat" (bool), AdType "ad_type"
struct AdExpired {
    std::optional<std::string> Line;
    std::optional<std::string> Network;
    std::int32_t Stepback = 0;
    bool IsLat = false;
    std::optional<std::string> AdType;

    // RecordJsonError when the text is no JSON object or a member has the wrong type.
    static AdExpired FromJsonText(std::string_view text);
    friend bool operator==(const AdExpired&, const AdExpired&) = default;
};

// "BANNER" Banner, "INTERSTITIAL" Interstitial, "REWARDED_VIDEO" Rewarded; anything else, or none, Banner.
AdUnitType AdUnitTypeFromNativeText(const std::optional<std::string>& adType);

class AdExpiredEvent : public EventBase {
public:
    // A text that cannot be read as the record is logged as a warning and reported with the record's
    // defaults (a banner, no line, no network, stepback 0, not LAT): the expiry itself still counts.
    explicit AdExpiredEvent(std::string_view json);
    explicit AdExpiredEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "ad_expired"; }
};

}  // namespace veko
