/*
 * Checks conversions between layer numbers and 32-bit masks, where layer n is bit n. The helpers
 * differ at the edges, namely the sign bit, the empty mask and masks with several layers, so one
 * cannot simply replace another.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/helpers/Layers.h"

using HolmGames::Extensions::CommonExtensionMethods;

namespace {

// Takes unsigned bits so that masks with the top bit set can be written directly; the cast keeps
// the bit pattern.
engine::LayerMask Mask(std::uint32_t bits) {
    return engine::LayerMask{static_cast<int>(bits)};
}

TEST(LayerHelpersTest, ContainsTellsLayersZeroTo30AndNeverTheSignBit) {
    struct Case {
        std::uint32_t mask;
        int layer;
        bool expected;
    };
    // Bit 8 is 0x100, so that mask contains layer 8 but not 9. A full mask contains layer 30 and
    // yet not layer 31.
    const Case cases[] = {
        {0xFFFFFFFFu, 31, false}, {0x80000000u, 31, false}, {0x7FFFFFFFu, 31, false}, {0x00000001u, 0, true},
        {0xFFFFFFFEu, 0, false}, {0x00000000u, 0, false}, {0x00000100u, 8, true},   {0x00000100u, 9, false},
        {0x00000001u, 32, true},  // the layer is taken modulo 32, like a shift count
        {0x80000000u, -1, false},  // -1 is layer 31
        {0xFFFFFFFFu, 30, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonExtensionMethods::Contains(Mask(c.mask), c.layer), c.expected)
            << std::hex << c.mask << " " << std::dec << c.layer;
}

TEST(LayerHelpersTest, GetIndexNamesTheLayerOfASingleLayerMaskAndRefusesTheEmptyOne) {
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(1u)), 0);
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(1u << 8)), 8);
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(1u << 30)), 30);
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(1u << 31)), 31);
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(0u)), -1);
    // The result 4 is not in the mask, whose layers are 2 and 3, so the index is meaningful only
    // for a single layer.
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Mask(12u)), 4);  // several layers: log2 rounded, 3.58 -> 4
}

TEST(LayerHelpersTest, ToLayerGivesTheHighestBitAndThirtyOneForZeroAndNegatives) {
    struct Case {
        int bitmask;
        int expected;
    };
    // For 12 this gives 3, the highest set bit, where GetIndex gives 4. Zero and layer 31 share
    // the result 31, so callers must check for an empty mask themselves.
    for (const Case& c : {Case{0, 31}, Case{1, 0}, Case{8, 3}, Case{12, 3}, Case{1 << 30, 30}, Case{-1, 31},
                          Case{static_cast<int>(0x80000000u), 31}})
        EXPECT_EQ(CommonExtensionMethods::ToLayer(c.bitmask), c.expected) << c.bitmask;
}

TEST(LayerHelpersTest, TheGameMasksHoldTheirNamedLayerEach) {
    using Core::Helper::Utility::Layers;
    EXPECT_EQ(Layers::TouchArea.value, 1 << engine::LayerMask::NameToLayer("TouchArea"));
    EXPECT_EQ(Layers::Sponge.value, 1 << engine::LayerMask::NameToLayer("Sponge"));
    EXPECT_EQ(Layers::Node.value, 1 << engine::LayerMask::NameToLayer("Node"));
    // Ties the mask to a fixed number as well: layer 10 means a value of 1024.
    EXPECT_EQ(LayerMaskExtensions::GetIndex(Layers::Node), 10);
}

}  // namespace
