#pragma once
// The analytics facade's event sender: a thin front of the transport (VekoGRPC).
//
//   Send(event)   hands the event to VekoGRPC::Send of the transport's instance, made on first use;
//                 nothing happens when there can be none (not playing, no world)
// Main thread.

#include "sdk/analytics/events/EventBase.h"

namespace veko {

class AnalyticsGRPC {
public:
    void Send(EventPtr event);
};

}  // namespace veko
