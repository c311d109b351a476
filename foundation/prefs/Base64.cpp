/*
 * Converts between bytes and base64 text three bytes, or four characters, at a time through a
 * 24-bit group. Encoding indexes the alphabet directly, and decoding uses a reverse table built
 * from that same alphabet at compile time, so the two directions cannot drift apart.
 */
#include "foundation/prefs/Base64.h"

#include <array>

namespace HolmGames::Utilities {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a character outside the alphabet. '=' stays at -1 too, which is how Decode rejects
    // padding in the wrong place.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // The cast to unsigned char keeps the index in 0 to 255 even where char is signed. 'A'
        // maps to 0, 'a' to 26 and '/' to 63.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 3 <= size because size - 3 would wrap around for inputs shorter than three
    // bytes.
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu".
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(kAlphabet[(group >> 6) & 63]);
        out.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left fills two digits, the second padded with four zero bits: "M" gives "TQ==". Two
    // bytes fill three digits: "Ma" gives "TWE=".
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(group >> 18) & 63]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(kAlphabet[(group >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters after the length test, so looking at the second
    // to last one stays in range.
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // The shift also runs for padding positions, so the real digits end up in the same
            // high bits as in a full group: "TQ==" gives 0x4D0000, whose top byte is 'M'.
            group <<= 6;
            if (k >= digits)
                continue;  // padding, checked to be only at the very end
            const std::int8_t value = kDecodeTable[static_cast<unsigned char>(text[i + k])];
            if (value < 0)
                return std::nullopt;
            group |= static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits > 2)
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits > 3)
            out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

}  // namespace HolmGames::Utilities
