/*
 * Wraps UI text in a rich-text colour tag. AddColor gets the tag's value from
 * ColorHexFromKeltraColor, which turns each channel into a byte through ToByte and writes it as
 * two hex digits.
 */
#include "foundation/helpers/StringExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

// NaN reads as 0, so a broken colour still gives two digits.
int ToByte(float channel) {
    if (!(channel > 0.0f))
        return 0;
    return static_cast<int>(std::lround(engine::Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

std::string StringExtensions::AddColor(std::string_view text, engine::Color col) {
    std::string tagged = "<color=" + ColorHexFromKeltraColor(col) + ">";
    tagged += text;
    tagged += "</color>";
    return tagged;
}

std::string StringExtensions::ColorHexFromKeltraColor(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const int byte = ToByte(channel);
        // High nibble first: a channel of 0.5 becomes byte 128, digits 8 and 0.
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    return hex;
}
