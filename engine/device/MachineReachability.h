#pragma once
// Whether this machine has a network link, for the desktop's reachability fact: reachable over the local
// network when some interface other than loopback is up and running, otherwise not reachable. It sends no
// traffic, so "reachable" means only that a link is up. Any thread.

#include "engine/device/DeviceFacts.h"

namespace engine {

class MachineReachability {
public:
    static NetworkReachability Read();
};

}  // namespace engine
