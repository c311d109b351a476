#include "sdk/analytics/events/SessionEvents.h"

namespace veko {

SessionStartEvent::SessionStartEvent(std::int64_t sessionId, std::int32_t sessionNumber) {
    AppendData(EventParameter("session_id", sessionId));
    AppendData(EventParameter("session_number", sessionNumber));
}

SessionDisruptEvent::SessionDisruptEvent(float time) {
    AppendData(EventParameter("time_spent", time));
}

FirstOpenEvent::FirstOpenEvent(std::int64_t timestamp) {
    AppendData(EventParameter("first_open_time", timestamp));
}

AppUpdateEvent::AppUpdateEvent(Text from, Text to) {
    AppendData(EventParameter("from", std::move(from)));
    AppendData(EventParameter("to", std::move(to)));
}

UserEngagement::UserEngagement(double engagementTime, Text origin) {
    AppendData(EventParameter("engagement_time_msec", engagementTime));
    AppendData(EventParameter("origin", std::move(origin)));
}

}  // namespace veko
