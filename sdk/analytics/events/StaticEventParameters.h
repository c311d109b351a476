#pragma once
// Process-wide facts the analytics events carry (the network and frame-rate holders the facade refreshes
// are in sdk/core/StaticEventParameters.h).
//
//   StaticEventParameters::AppInfo()              the one app record, built at the first call
//   StaticEventParameters::ProcessorFrequency()   MHz, as the engine reports it at the first call
//   StaticEventParameters::ProcessorCount()       the engine's processor count, at the first call
//   StaticEventParameters::ProcessorType()        the engine's processor name, at the first call
//   StaticEventParameters::Device()               a new device record at every call, never cached
//   StaticEventParameters::Reset()                tests: the next calls build the app record and the
//                                                 processor facts anew
// Main thread.

#include <cstdint>
#include <string>

#include "sdk/analytics/data/AppInfo.h"
#include "sdk/analytics/data/DeviceData.h"
#include "sdk/core/StaticEventParameters.h"

namespace veko {

class StaticEventParameters {
public:
    static const veko::AppInfo& AppInfo();
    static std::int32_t ProcessorFrequency();
    static std::int32_t ProcessorCount();
    static const std::string& ProcessorType();
    static DeviceData Device() { return DeviceData(); }

    static void Reset();
};

}  // namespace veko
