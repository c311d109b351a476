#include "foundation/helpers/Layers.h"

#include <cmath>
#include <cstdint>

// The mask is read as unsigned: layer 31 is the sign bit of the stored int, and a signed reading would
// make it negative (no logarithm) or never contained.
int LayerMaskExtensions::GetIndex(engine::LayerMask layerMask) {
    const auto bits = static_cast<std::uint32_t>(layerMask.value);
    if (bits == 0)
        return -1;
    return static_cast<int>(std::lround(std::log2(static_cast<double>(bits))));
}

namespace HolmGames::Extensions {

bool CommonExtensionMethods::Contains(engine::LayerMask layerMask, int layer) {
    // The masked value is compared as a signed 32-bit int, so layer 31 (the sign bit) never counts as
    // contained; the shift is done unsigned to stay defined.
    const auto bits = static_cast<std::uint32_t>(layerMask.value);
    const auto shift = static_cast<std::uint32_t>(layer) & 31u;
    return static_cast<std::int32_t>(bits & (1u << shift)) > 0;
}

int CommonExtensionMethods::ToLayer(int bitmask) {
    int layer = bitmask > 0 ? 0 : 31;
    while (bitmask > 1) {
        bitmask >>= 1;
        ++layer;
    }
    return layer;
}

}  // namespace HolmGames::Extensions
