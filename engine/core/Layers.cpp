/*
 * Translates between layer names and numbers through a fixed table, and builds bit masks from
 * names.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {

// The position is the layer number; entries not listed are empty, meaning unnamed.
constexpr std::array<std::string_view, 32> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "TouchArea", "Sponge", "Node",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, 3.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size()))
        return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit. "Default" and "UI" are layers 0 and 5, giving 1 + 32 = 33.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
