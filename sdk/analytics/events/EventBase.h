#pragma once
// The SDK's analytics event record: the envelope (id, time, user, device, app, platform), the user-property
// snapshot and the event's data, all values text. Every kind of event derives from it (Events.h), names
// itself through EventType() and appends its parameters in a fixed order.
//
// Construction, in this order: a new GUID id and the UTC time in Unix milliseconds; a new device record,
// the process's app record and "android"; empty maps; SetUserProperties().
//
//   EventType()              the kind's type name; "event_base" here
//   SetUserProperties()      copies the user id and first-touch time from the facade's player record and
//                            refills the seventeen user properties (table in EventBase.cpp) as they are
//                            now. Without a facade (EventFactsSource) or player record it changes nothing.
//                            The transport calls it again just before sending, so the user facts sent are
//                            those of the moment of sending.
//   AppendData(parameter)    adds the pair to EventData; a missing key, or a key already present, is
//                            logged as a warning and dropped (the first value stays)
//   ToJson() / ToJsonText()  the record's JSON form (below), without the class name; EventJson.h adds the
//                            class name for the offline store and reads records back
//
// JSON form: "event_id", "event_timestamp" (number), "event_type", "user_id", "first_event_timestamp"
// (number), "device" (DeviceData.h), "app_info" (AppInfo.h), "platform", "event_data" and
// "user_properties" (objects of text members); a missing text is null.
//
// Records travel as EventPtr; after the handover to the transport only SetUserProperties() changes them.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/data/AppInfo.h"
#include "sdk/analytics/data/DeviceData.h"
#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventMap.h"
#include "sdk/analytics/events/EventParameter.h"

namespace veko {

class EventBase {
public:
    using Text = std::optional<std::string>;

    // Tag of the constructors that make an empty record to be filled from its JSON form (EventJson.h):
    // nothing is drawn or asked.
    struct Restored {};

    static constexpr const char* kAllZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    EventBase();
    explicit EventBase(Restored);
    virtual ~EventBase() = default;
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    virtual std::string EventType() const { return "event_base"; }

    const std::string& Id() const { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    std::int64_t Time() const { return time_; }
    void SetTime(std::int64_t value) { time_ = value; }
    const Text& UserId() const { return userId_; }
    void SetUserId(Text value) { userId_ = std::move(value); }
    std::int64_t FirstEventTimestamp() const { return firstEventTimestamp_; }
    void SetFirstEventTimestamp(std::int64_t value) { firstEventTimestamp_ = value; }
    const DeviceData& Device() const { return device_; }
    void SetDevice(DeviceData value) { device_ = std::move(value); }
    const AppInfo& App() const { return app_; }
    void SetApp(AppInfo value) { app_ = std::move(value); }
    const std::string& Platform() const { return platform_; }
    void SetPlatform(std::string value) { platform_ = std::move(value); }
    const EventMap& EventData() const { return eventData_; }
    void SetEventData(EventMap value) { eventData_ = std::move(value); }
    const EventMap& UserProperties() const { return userProperties_; }
    void SetUserProperties(EventMap value) { userProperties_ = std::move(value); }

    void SetUserProperties();
    void AppendData(const EventParameter& parameter);

    RecordJson ToJson() const;
    std::string ToJsonText() const;
    // Every member of the JSON form except "event_type" (which the kind decides) into this record.
    // RecordJsonError when a member has the wrong type.
    void ReadJsonMembers(const RecordJson& object);

    // Same kind, type name and members.
    friend bool operator==(const EventBase& a, const EventBase& b);

private:
    std::string id_;
    std::int64_t time_ = 0;
    Text userId_;
    std::int64_t firstEventTimestamp_ = 0;
    DeviceData device_;
    AppInfo app_;
    std::string platform_;
    EventMap eventData_;
    EventMap userProperties_;
};

using EventPtr = std::shared_ptr<EventBase>;

}  // namespace veko
