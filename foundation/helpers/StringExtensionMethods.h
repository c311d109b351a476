#pragma once
// HolmGames::Extensions::StringExtensionMethods: small text operations, number text by culture, and RSA
// encryption under a named key pair of the user's key store (RsaKeyStore.h).
//
//   Encrypt(text, key)         RSA-OAEP cipher text of the UTF-8 bytes, as upper-case hex byte pairs joined
//                              by "-" ("3F-A0-..."). The key pair of the container `key` is made on first
//                              use and stays in the store. Throws std::invalid_argument for an empty text
//                              ("An empty string value cannot be encrypted.") or key ("Cannot encrypt using
//                              an empty key. Please supply an encryption key."); a text too long for one
//                              RSA block, or a store that cannot be read or written, throws CryptoError
//   Decrypt(text, key)         the plain text back. Empty text or key: std::invalid_argument; a piece
//                              between "-" that is not one hex byte (white space around it allowed):
//                              engine::NumberFormatError; cipher text not made with that container's key:
//                              CryptoError
//   In(value, values)          value equals one of them (case-sensitive)
//   Left(value, length)        the first `length` characters, or the whole text when it is not longer
//   Right(value, length)       the last `length` characters, or the whole text when it is not longer
//                              (characters are UTF-8 code points; a negative length throws std::out_of_range)
//   Format(value, args...)     composite formatting: "{0}", "{1,6}" (right-aligned in 6), "{1,-6}" (left),
//                              "{{" and "}}" for braces; arguments are texts or numbers (numbers printed in
//                              the invariant culture). A bad placeholder, a width of 1000000 or more either
//                              way, or an index without an argument, throws std::invalid_argument
//   ToDottedString(value)      whole number with thousands separators: "1,234,567" when the device's
//                              culture is exactly "en-US", "1.234.567" under every other culture
//   ReplaceUntilChar(text, stop, replacement)
//                              replacement + the text after the first `stop`, dropping the one character
//                              there; the text unchanged when it is blank, has no `stop`, or starts with it
//
// Main thread or any one thread at a time; the key store copes with other processes.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/NumberText.h"

namespace HolmGames::Extensions {

// One argument of Format, printed once when it is made.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : text_(text) {}    // NOLINT: texts pass as they are
    FormatArgument(const std::string& text) : text_(text) {}  // NOLINT
    FormatArgument(const char* text) : text_(text) {}         // NOLINT
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool> && !std::is_same_v<Number, char>)
        FormatArgument(Number value)  // NOLINT: numbers print invariantly
        : text_(Print(value)) {}
    FormatArgument(char value) : text_(1, value) {}                  // NOLINT: a character as itself
    FormatArgument(bool value) : text_(value ? "True" : "False") {}  // NOLINT

    const std::string& Text() const { return text_; }

private:
    template <typename Number>
    static std::string Print(Number value) {
        if constexpr (std::is_same_v<Number, float>)
            return engine::NumberText::ToString(value);  // shortest text of the float, not of its double
        else if constexpr (std::is_floating_point_v<Number>)
            return engine::NumberText::ToString(static_cast<double>(value));
        else if constexpr (std::is_signed_v<Number>)
            return engine::NumberText::ToString(static_cast<std::int64_t>(value));
        else
            return std::to_string(value);
    }

    std::string text_;
};

struct StringExtensionMethods {
    static std::string Encrypt(std::string_view stringToEncrypt, std::string_view key);
    static std::string Decrypt(std::string_view stringToDecrypt, std::string_view key);

    static bool In(std::string_view value, const std::vector<std::string>& stringValues);
    static std::string Left(std::string_view value, int length);
    static std::string Right(std::string_view value, int length);

    static std::string Format(std::string_view value, const FormatArgument& arg);
    static std::string Format(std::string_view value, const std::vector<FormatArgument>& args);

    static std::string ToDottedString(int value);
    static std::string ReplaceUntilChar(std::string_view text, std::string_view stop,
                                        std::string_view replacement);
};

}  // namespace HolmGames::Extensions
