#pragma once
// The screen the game benchmarks run on: an upright 540 x 960 phone, all of it safe.

#include "engine/device/Device.h"

namespace bench {

inline engine::DeviceFacts PhoneScreen() {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = 540;
    facts.screenHeight = 960;
    facts.safeArea = {0.0f, 0.0f, 540.0f, 960.0f};
    return facts;
}

}  // namespace bench
