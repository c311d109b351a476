#include "sdk/analytics/transport/AnalyticsGRPC.h"

#include <utility>

#include "sdk/analytics/transport/VekoGRPC.h"

namespace veko {

void AnalyticsGRPC::Send(EventPtr event) {
    if (VekoGRPC* transport = VekoGRPC::Instance(); transport != nullptr)
        transport->Send(std::move(event));
}

}  // namespace veko
