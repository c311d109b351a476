#pragma once
// Whether a network link is up, from the engine's reachability fact. It measures no traffic: true means only
// that a link exists.

#include "engine/device/Device.h"

namespace veko {

class InternetConnectionUtils {
public:
    // True unless the engine reports the network as not reachable.
    static bool IsConnected() {
        return engine::Device::Facts().reachability != engine::NetworkReachability::NotReachable;
    }
};

}  // namespace veko
