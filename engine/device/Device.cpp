#include "engine/device/Device.h"

#include <chrono>
#include <optional>

#include "engine/device/MachineReachability.h"

namespace engine {

namespace {

std::optional<DeviceFacts>& Current() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

// The machine's facts follow its network link, read again at most once a second; facts that were set
// (tests) stay as set.
struct Following {
    bool machine = true;
    std::chrono::steady_clock::time_point readAt{};
};

Following& Follow() {
    static Following following;
    return following;
}

}  // namespace

const DeviceFacts& Device::Facts() {
    std::optional<DeviceFacts>& facts = Current();
    Following& follow = Follow();
    if (!facts) {
        facts = DeviceFacts::Desktop();  // read the machine only when first asked
        follow.machine = true;
        follow.readAt = std::chrono::steady_clock::now();
    } else if (follow.machine && std::chrono::steady_clock::now() - follow.readAt >= std::chrono::seconds(1)) {
        facts->reachability = MachineReachability::Read();
        follow.readAt = std::chrono::steady_clock::now();
    }
    return *facts;
}

void Device::SetFacts(DeviceFacts facts) {
    Current() = std::move(facts);
    Follow().machine = false;
}

void Device::Reset() {
    Current().reset();
}

ScopedDeviceFacts::ScopedDeviceFacts(DeviceFacts facts) : previous_(Device::Facts()) {
    Device::SetFacts(std::move(facts));
}

ScopedDeviceFacts::~ScopedDeviceFacts() {
    Device::SetFacts(std::move(previous_));
}

}  // namespace engine
