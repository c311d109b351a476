#pragma once
// Layer masks of the game and layer-mask arithmetic.
//
// Core::Helper::Utility::Layers: the ray-cast masks, each of one named layer (empty when the project does
// not name it): TouchArea (the playing field), Sponge, Node (pegs).
//
// LayerMaskExtensions::GetIndex(mask)     the layer of a single-layer mask (bit 31 gives 31); for a mask of
//                                         several layers, log2 of its unsigned value rounded to nearest;
//                                         -1 for the empty mask, which has no layer
// HolmGames::Extensions::CommonExtensionMethods
//   Contains(mask, layer)                 whether the mask holds the layer (the layer taken modulo 32, as a
//                                         shift count is); the test is signed, so layer 31 is never contained
//   ToLayer(bitmask)                      index of the highest set bit of a positive mask (8 -> 3, 12 -> 3);
//                                         0 and negative masks give 31

#include "engine/core/Layers.h"

namespace Core::Helper::Utility {

struct Layers {
    static inline const engine::LayerMask TouchArea{engine::LayerMask::GetMask("TouchArea")};
    static inline const engine::LayerMask Sponge{engine::LayerMask::GetMask("Sponge")};
    static inline const engine::LayerMask Node{engine::LayerMask::GetMask("Node")};
};

}  // namespace Core::Helper::Utility

struct LayerMaskExtensions {
    static int GetIndex(engine::LayerMask layerMask);
};

namespace HolmGames::Extensions {

struct CommonExtensionMethods {
    static bool Contains(engine::LayerMask layerMask, int layer);
    static int ToLayer(int bitmask);
};

}  // namespace HolmGames::Extensions
