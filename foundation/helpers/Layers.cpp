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
    const auto bits = static_cast<std::uint32_t>(layerMask.value);
    const auto shift = static_cast<std::uint32_t>(layer) & 31u;
    return ((bits >> shift) & 1u) != 0;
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
