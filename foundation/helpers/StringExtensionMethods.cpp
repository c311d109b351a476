/*
 * Encrypts, cuts, fills and formats text. Encrypt and Decrypt convert between text and
 * dash-separated hex bytes, with RsaKeyStore doing the cryptography under a named key pair. Left,
 * Right and the padding in Format count UTF-8 characters rather than bytes, by way of one shared
 * list of character starts. Nothing is kept here between calls; the key pairs live in the store's
 * files.
 */
#include "foundation/helpers/StringExtensionMethods.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "engine/device/Device.h"
#include "foundation/helpers/RsaKeyStore.h"

namespace HolmGames::Extensions {

namespace {

// Byte offsets of the UTF-8 code points of `text`; continuation bytes belong to the character before them.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes look like 10xxxxxx, which the mask reduces to 0x80. Index 0 always
        // counts, so non-empty text has at least one start even if it begins inside a character.
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    return starts;
}

std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

void RequireLength(int length) {
    if (length < 0)
        throw std::out_of_range("length must not be negative");
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string ToHexPairs(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // {0x0A, 0xFF} gives "0A-FF": a dash between bytes and none at the ends, which
        // FromHexPairs relies on.
        if (i > 0)
            text.push_back('-');
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One byte written as one or two hex digits, white space around it allowed.
std::uint8_t ParseHexByte(std::string_view piece) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!piece.empty() && isSpace(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && isSpace(piece.back()))
        piece.remove_suffix(1);
    // With at most two digits the value stays within 255, so the cast at the end loses nothing:
    // "7F" gives 7, then 7 * 16 + 15 = 127.
    if (piece.empty() || piece.size() > 2)
        throw engine::NumberFormatError("Could not find any recognizable digits.");
    int value = 0;
    for (const char c : piece) {
        const int digit = HexDigit(c);
        if (digit < 0)
            throw engine::NumberFormatError("Could not find any recognizable digits.");
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> FromHexPairs(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t dash = text.find('-', begin);
        // The piece after the last dash runs to the end of the text. An empty piece, as in "0A-"
        // or "0A--FF", throws in ParseHexByte.
        bytes.push_back(
            ParseHexByte(text.substr(begin, dash == std::string_view::npos ? dash : dash - begin)));
        if (dash == std::string_view::npos)
            return bytes;
        begin = dash + 1;
    }
}

constexpr int kAlignmentLimit = 1000000;

[[noreturn]] void BadFormat() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

}  // namespace

std::string StringExtensionMethods::Encrypt(std::string_view stringToEncrypt, std::string_view key) {
    if (stringToEncrypt.empty())
        throw std::invalid_argument("An empty string value cannot be encrypted.");
    if (key.empty())
        throw std::invalid_argument("Cannot encrypt using an empty key. Please supply an encryption key.");
    // The key argument names a container in the store; it is not key material. A 2048-bit pair
    // gives 256 cipher bytes, so the result has 256 * 3 - 1 = 767 characters. Text over the
    // store's byte limit throws CryptoError.
    const std::vector<std::uint8_t> plain(stringToEncrypt.begin(), stringToEncrypt.end());
    return ToHexPairs(Security::RsaKeyStore::ForCurrentDevice().Encrypt(key, plain));
}

std::string StringExtensionMethods::Decrypt(std::string_view stringToDecrypt, std::string_view key) {
    if (stringToDecrypt.empty())
        throw std::invalid_argument("An empty string value cannot be decrypted.");
    if (key.empty())
        throw std::invalid_argument("Cannot decrypt using an empty key. Please supply a decryption key.");
    // Parsed before the store is opened, so malformed hex throws without a key pair being made.
    const std::vector<std::uint8_t> cipher = FromHexPairs(stringToDecrypt);
    const std::vector<std::uint8_t> plain = Security::RsaKeyStore::ForCurrentDevice().Decrypt(key, cipher);
    return std::string(plain.begin(), plain.end());
}

bool StringExtensionMethods::In(std::string_view value, const std::vector<std::string>& stringValues) {
    return std::find(stringValues.begin(), stringValues.end(), value) != stringValues.end();
}

std::string StringExtensionMethods::Left(std::string_view value, int length) {
    RequireLength(length);
    const std::vector<std::size_t> starts = CharacterStarts(value);
    if (static_cast<std::size_t>(length) >= starts.size())
        return std::string(value);
    // For "a", a two-byte "é" and "b" the starts are 0, 1 and 3; length 2 cuts at 3 and keeps both
    // bytes of "é".
    return std::string(value.substr(0, starts[static_cast<std::size_t>(length)]));
}

std::string StringExtensionMethods::Right(std::string_view value, int length) {
    RequireLength(length);
    const std::vector<std::size_t> starts = CharacterStarts(value);
    if (static_cast<std::size_t>(length) >= starts.size())
        return std::string(value);
    // Without this, length 0 would index one past the last start.
    if (length == 0)
        return {};
    return std::string(value.substr(starts[starts.size() - static_cast<std::size_t>(length)]));
}

std::string StringExtensionMethods::Format(std::string_view value, const FormatArgument& arg) {
    return Format(value, std::vector<FormatArgument>{arg});
}

// Walks the text once, copying plain characters; {{ and }} give single braces, and a lone } is a
// format error. An item is {index} or {index,alignment}. Text put in from an argument is not
// scanned again, so braces in it stay as they are.
std::string StringExtensionMethods::Format(std::string_view value, const std::vector<FormatArgument>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == '}') {
            if (i + 1 < value.size() && value[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < value.size() && value[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t close = value.find('}', i);
        if (close == std::string_view::npos)
            BadFormat();
        std::string_view item = value.substr(i + 1, close - i - 1);
        int alignment = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            // A width is padding to allocate; past the cap it is a format error, not a huge string.
            if (!engine::NumberText::TryParse(item.substr(comma + 1), alignment) ||
                alignment <= -kAlignmentLimit || alignment >= kAlignmentLimit)
                BadFormat();
            item = item.substr(0, comma);
        }
        int index = -1;
        // Digits only: signs, spaces and format specifiers such as {0:N2} are rejected.
        if (item.empty() ||
            !std::all_of(item.begin(), item.end(), [](char d) { return d >= '0' && d <= '9'; }) ||
            !engine::NumberText::TryParse(item, index))
            BadFormat();
        if (index < 0 || static_cast<std::size_t>(index) >= args.size())
            throw std::invalid_argument(
                "Index (zero based) must be greater than or equal to zero and less than the "
                "size of the argument list.");
        const std::string& text = args[static_cast<std::size_t>(index)].Text();
        // The cap checked above keeps the negation from overflowing.
        const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t shown = CharacterStarts(text).size();
        // Positive widths align right, negative ones left: for "ab", {0,5} puts three spaces
        // before it and {0,-5} three after it. Longer text is never cut.
        const std::string pad = shown < width ? std::string(width - shown, ' ') : std::string();
        out += alignment > 0 ? pad + text : text + pad;
        i = close + 1;
    }
    return out;
}

std::string StringExtensionMethods::ToDottedString(int value) {
    // Just two styles: a culture name other than exactly "en-US", "en-GB" included, is formatted
    // as "de-DE".
    const bool unitedStates = engine::Device::Facts().cultureName == "en-US";
    return engine::NumberText::FormatN0(value, unitedStates ? "en-US" : "de-DE");
}

std::string StringExtensionMethods::ReplaceUntilChar(std::string_view text, std::string_view stop,
                                                     std::string_view replacement) {
    if (text.empty() || IsBlank(text))
        return std::string(text);
    const std::size_t at = text.find(stop);
    // An empty stop is found at 0, so it too leaves the text unchanged, as does a stop that is
    // missing.
    if (at == 0 || at == std::string_view::npos)
        return std::string(text);
    std::string result(replacement);
    // Drops the text before the stop and the stop's first character: "abc:def" with stop ":" and
    // replacement "X" gives "Xdef".
    result += text.substr(at + CharacterLength(text, at));
    return result;
}

}  // namespace HolmGames::Extensions
