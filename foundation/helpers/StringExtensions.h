#pragma once
// StringExtensions: rich-text colour tags for UI texts.
//
//   AddColor(text, col)               "<color=#RRGGBBAA>" + text + "</color>"
//   ColorHexFromKeltraColor(color)    "#" + eight upper-case hex digits, red, green, blue, alpha; each
//                                     channel clamped to 0..1, times 255, rounded to the nearest byte

#include <string>
#include <string_view>

#include "engine/math/Color.h"

struct StringExtensions {
    static std::string AddColor(std::string_view text, engine::Color col);
    static std::string ColorHexFromKeltraColor(engine::Color color);
};
