#pragma once
// Colour arithmetic of the global namespace; nothing is clamped.
//
//   ColorExtensions::Subtract(color, subtractColor)   channel-wise difference, alpha included
//   ColorExtensions::Average(color)                   (r + g + b + a) / 4, alpha included

#include "engine/math/Color.h"

struct ColorExtensions {
    static engine::Color Subtract(engine::Color color, engine::Color subtractColor) {
        return color - subtractColor;
    }
    static float Average(engine::Color color) { return (color.r + color.g + color.b + color.a) * 0.25f; }
};
