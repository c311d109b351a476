/*
 * Holds what the event kinds share: identity, time, device and app data, user facts and a map of
 * event parameters. A new event captures all but its parameters on construction, and the derived
 * constructor then adds those through AppendData. A restored event starts blank and is filled by
 * ReadJsonMembers from the members ToJson wrote. User facts are copied from the facade's current
 * record, so an event does not follow later changes to it.
 */
#include "sdk/analytics/events/EventBase.h"

#include <typeinfo>

#include "engine/text/NumberText.h"
#include "sdk/analytics/data/Guid.h"
#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/analytics/events/StaticEventParameters.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

const char* Flag(bool value) {
    return value ? "1" : "0";
}

RecordJson MapJson(const EventMap& map) {
    // Created as an object explicitly, so an empty map is written as {} and not as null.
    RecordJson object = RecordJson::object();
    for (const auto& [key, value] : map)
        object[key] = record_json::Text(value);
    return object;
}

// An absent or null map reads as an empty one. Inside the map, a null entry keeps its key with a
// missing text, matching MapJson, and an entry that is neither null nor a text throws.
EventMap ReadMap(const RecordJson& object, std::string_view name) {
    EventMap map;
    const RecordJson* member = record_json::Member(object, name);
    if (member == nullptr)
        return map;
    const RecordJson& entries = record_json::Object(*member, name);
    for (const auto& [key, value] : entries.items())
        map.Add(key, record_json::OptionalText(entries, key));
    return map;
}

}  // namespace

EventBase::EventBase()
    : id_(Guid::NewText()),
      time_(UnixTime::NowMilliseconds()),
      device_(StaticEventParameters::Device()),
      app_(StaticEventParameters::AppInfo()),
      platform_(DeviceDataUtil::Platform()) {
    // Runs before any derived constructor body, so the user facts are in place before the first
    // parameter is appended.
    SetUserProperties();
}

// Takes no new GUID and no clock reading, since a restored event gets its stored id and time from
// ReadJsonMembers.
EventBase::EventBase(Restored) : device_(DeviceData::Blank()), app_(AppInfo::Blank()) {}

void EventBase::SetUserProperties() {
    const EventFactsSource* facade = EventFactsSource::Current();
    const UserData* user = facade == nullptr ? nullptr : facade->CurrentUserData();
    // Without a facade or a player record the event is still valid; it just goes out without user
    // id, first-touch time and user properties.
    if (user == nullptr)
        return;

    firstEventTimestamp_ = user->FirstTouchTimestamp();
    userId_ = user->UserId();

    using engine::NumberText;
    const Text& advertisingId = user->AdvertisingIdentifier();
    // Add refuses a key that is already there, so without this a repeated call would keep the old
    // values.
    userProperties_.Clear();
    userProperties_.Add("session_id", NumberText::ToString(facade->GetSessionId()));
    userProperties_.Add("session_number", NumberText::ToString(user->AmountSession()));
    userProperties_.Add("advertising_id", advertisingId);
    // Derived from the player record's identifier, not from the facade's IsLAT(), which "ad_load"
    // uses for its own parameter.
    userProperties_.Add("is_lat", Flag(advertisingId == kAllZeroAdvertisingId));
    userProperties_.Add("timezone_offset", NumberText::ToString(UnixTime::LocalOffsetSeconds()));
    userProperties_.Add("free_diskspace", NumberText::ToString(DeviceUtils::GetFreeDiskspace()));
    userProperties_.Add("total_diskspace", NumberText::ToString(DeviceUtils::GetTotalDiskspace()));
    userProperties_.Add("push_notifications_status", Flag(DeviceUtils::HasUserAllowedPushNotifications()));
    userProperties_.Add("connection_state", Flag(StaticNetworkEventParameters::IsConnectedToInternet()));
    userProperties_.Add("wifi_state", Flag(StaticNetworkEventParameters::IsConnectedViaWifi()));
    userProperties_.Add("processor_frequency",
                        NumberText::ToString(StaticEventParameters::ProcessorFrequency()));
    userProperties_.Add("processor_count", NumberText::ToString(StaticEventParameters::ProcessorCount()));
    userProperties_.Add("processor_type", StaticEventParameters::ProcessorType());
    userProperties_.Add("avg_fps", NumberText::ToString(StaticGameEventParameters::AvgFps));
    userProperties_.Add(
        "att_status", NumberText::ToString(static_cast<int>(DeviceUtils::GetAuthorizationTrackingStatus())));
    userProperties_.Add("fcm_token", facade->GetPushToken());
    userProperties_.Add("firebase_instance_id", facade->GetInstallationId());
}

// The first value of a key wins: appending "type" twice keeps the first and logs a warning for the
// second. EventType() is virtual, so a call made while EventBase's own constructor runs would not
// reach the derived kind's override.
void EventBase::AppendData(const EventParameter& parameter) {
    if (!parameter.Key()) {
        Log::Warn("A parameter without a key was dropped from " + EventType(), "AppendData");
        return;
    }
    if (!eventData_.Add(*parameter.Key(), parameter.Value()))
        Log::Warn("A repeated parameter \"" + *parameter.Key() + "\" was dropped from " + EventType(),
                  "AppendData");
}

RecordJson EventBase::ToJson() const {
    // The members are written in this order, since RecordJson preserves insertion order.
    return RecordJson{
        {"event_id", id_},
        {"event_timestamp", time_},
        {"event_type", EventType()},
        {"user_id", record_json::Text(userId_)},
        {"first_event_timestamp", firstEventTimestamp_},
        {"device", device_.ToJson()},
        {"app_info", app_.ToJson()},
        {"platform", platform_},
        {"event_data", MapJson(eventData_)},
        {"user_properties", MapJson(userProperties_)},
    };
}

std::string EventBase::ToJsonText() const {
    return record_json::Dump(ToJson());
}

// "event_type" is written by ToJson but not read here, so the caller must have constructed the
// right kind beforehand. Each member is replaced, falling back to blank or default values when
// absent. A throw partway leaves the members read before it already replaced.
void EventBase::ReadJsonMembers(const RecordJson& object) {
    record_json::Object(object, "event");
    id_ = record_json::Text(object, "event_id");
    time_ = record_json::Int64(object, "event_timestamp");
    userId_ = record_json::OptionalText(object, "user_id");
    firstEventTimestamp_ = record_json::Int64(object, "first_event_timestamp");
    const RecordJson* device = record_json::Member(object, "device");
    device_ = device == nullptr ? DeviceData::Blank() : DeviceData::FromJson(*device);
    const RecordJson* app = record_json::Member(object, "app_info");
    app_ = app == nullptr ? AppInfo::Blank() : AppInfo::FromJson(*app);
    platform_ = record_json::Text(object, "platform");
    eventData_ = ReadMap(object, "event_data");
    userProperties_ = ReadMap(object, "user_properties");
}

bool operator==(const EventBase& a, const EventBase& b) {
    // Comparing classes is not enough: one ImpressionEvent may be "banner_impression" and another
    // "rewarded_impression", so the type text is compared as well.
    return typeid(a) == typeid(b) && a.EventType() == b.EventType() && a.id_ == b.id_ && a.time_ == b.time_ &&
           a.userId_ == b.userId_ && a.firstEventTimestamp_ == b.firstEventTimestamp_ &&
           a.device_ == b.device_ && a.app_ == b.app_ && a.platform_ == b.platform_ &&
           a.eventData_ == b.eventData_ && a.userProperties_ == b.userProperties_;
}

}  // namespace veko
