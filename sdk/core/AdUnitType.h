#pragma once
// The kinds of advertisement unit, by the numbers the SDK stores and sends.

#include <cstdint>

namespace veko {

enum class AdUnitType : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

}  // namespace veko
