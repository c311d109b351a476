/*
 * Walks the kernel's interface list once per call and keeps no state between calls.
 */
#include "engine/device/MachineReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

NetworkReachability MachineReachability::Read() {
    ifaddrs* interfaces = nullptr;
    // Unknown is taken as reachable: the sends find out for themselves.
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    bool linkUp = false;
    // The scan stops at the first usable link. An interface can be up without a carrier, so
    // IFF_RUNNING is required as well, and the list is freed on either outcome.
    for (const ifaddrs* i = interfaces; i != nullptr && !linkUp; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        linkUp = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return linkUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
