#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) for the packed preference values.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace HolmGames::Utilities {

struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Empty optional for text that is not canonical base64: a length that is not a multiple of 4, a character
    // outside the alphabet, or padding anywhere but at the end. Stored values are never trusted to be valid.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace HolmGames::Utilities
