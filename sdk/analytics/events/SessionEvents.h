#pragma once
// Event kinds of the analytics start and of sessions.
//
//   kind (constructor)                         type name          event data, in order
//   SessionStartEvent(sessionId, number)       "session_start"    "session_id" (int64), "session_number"
//   SessionDisruptEvent(seconds)               "session_disrupt"  "time_spent" (float: seconds played
//                                                                 since the previous report)
//   FirstOpenEvent(timestamp)                  "first_open"       "first_open_time" (int64 Unix ms)
//   AppUpdateEvent(from, to)                   "app_update"       "from", "to" (app versions)
//   UserEngagement(milliseconds, origin)       "engagement"       "engagement_time_msec" (double),
//                                                                 "origin"; nothing raises it
// Each kind also has a Restored constructor for the event store (EventJson.h).

#include <cstdint>
#include <string>

#include "sdk/analytics/events/EventBase.h"

namespace veko {

class SessionStartEvent : public EventBase {
public:
    SessionStartEvent(std::int64_t sessionId, std::int32_t sessionNumber);
    explicit SessionStartEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "session_start"; }
};

class SessionDisruptEvent : public EventBase {
public:
    explicit SessionDisruptEvent(float time);
    explicit SessionDisruptEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "session_disrupt"; }
};

class FirstOpenEvent : public EventBase {
public:
    explicit FirstOpenEvent(std::int64_t timestamp);
    explicit FirstOpenEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "first_open"; }
};

class AppUpdateEvent : public EventBase {
public:
    AppUpdateEvent(Text from, Text to);
    explicit AppUpdateEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "app_update"; }
};

class UserEngagement : public EventBase {
public:
    UserEngagement(double engagementTime, Text origin);
    explicit UserEngagement(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "engagement"; }
};

}  // namespace veko
