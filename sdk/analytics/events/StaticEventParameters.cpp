#include "sdk/analytics/events/StaticEventParameters.h"

#include <memory>

#include "engine/device/Device.h"

namespace veko {

namespace {

struct ProcessFacts {
    veko::AppInfo app;
    std::int32_t processorFrequency = engine::Device::Facts().processorFrequencyMHz;
    std::int32_t processorCount = engine::Device::Facts().processorCount;
    std::string processorType = engine::Device::Facts().processorType;
};

std::unique_ptr<ProcessFacts>& Slot() {
    static std::unique_ptr<ProcessFacts> facts;
    return facts;
}

// Built at the first use, so the values are those of that moment for the whole run.
const ProcessFacts& Facts() {
    std::unique_ptr<ProcessFacts>& slot = Slot();
    if (!slot)
        slot = std::make_unique<ProcessFacts>();
    return *slot;
}

}  // namespace

const veko::AppInfo& StaticEventParameters::AppInfo() {
    return Facts().app;
}

std::int32_t StaticEventParameters::ProcessorFrequency() {
    return Facts().processorFrequency;
}

std::int32_t StaticEventParameters::ProcessorCount() {
    return Facts().processorCount;
}

const std::string& StaticEventParameters::ProcessorType() {
    return Facts().processorType;
}

void StaticEventParameters::Reset() {
    Slot().reset();
}

}  // namespace veko
