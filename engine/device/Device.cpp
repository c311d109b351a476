#include "engine/device/Device.h"

#include <optional>

namespace engine {

namespace {

std::optional<DeviceFacts>& Current() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

}  // namespace

const DeviceFacts& Device::Facts() {
    std::optional<DeviceFacts>& facts = Current();
    if (!facts) {
        facts = DeviceFacts::Desktop();  // read the machine only when first asked
    }
    return *facts;
}

void Device::SetFacts(DeviceFacts facts) {
    Current() = std::move(facts);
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
