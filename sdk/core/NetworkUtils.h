#pragma once
// Which kind of link is up, from the engine's reachability fact.

#include "engine/device/Device.h"

namespace veko {

class NetworkUtils {
public:
    // Reachable over the local-area network (Wi-Fi or cable).
    static bool IsConnectedViaWifi() {
        return engine::Device::Facts().reachability ==
               engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Reachable over the carrier's data network.
    static bool IsConnectedViaCarrier() {
        return engine::Device::Facts().reachability ==
               engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    }
};

}  // namespace veko
