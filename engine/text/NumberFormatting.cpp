// Display text and invariant-culture printing for NumberText.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/text/NumberText.h"

namespace engine {

namespace {

// "en-US" groups with a comma; every other culture the game meets groups with a full stop.
char GroupSeparator(std::string_view cultureName) {
    return cultureName == "en-US" ? ',' : '.';
}

std::string Grouped(bool negative, std::string_view digits, char separator) {
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) {
        text += '-';
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

std::string_view NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// General format from the shortest round-trip digits: `maxRoundTripDigits` is 9 for float and 17 for double.
template <typename Real>
std::string General(Real value, int maxRoundTripDigits) {
    if (!std::isfinite(value)) {
        return std::string(NonFinite(static_cast<double>(value)));
    }
    const bool negative = std::signbit(value);
    if (value == 0) {
        return negative ? "-0" : "0";
    }
    // Shortest round-trip digits in scientific form, e.g. "1.2345e+02".
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    (void)error;  // 64 characters always suffice
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    const int digitCount = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // value = 0.<digits> x 10^scale

    std::string text = negative ? "-" : "";
    const int maxDigits = std::max(digitCount, maxRoundTripDigits);
    if (scale > maxDigits || scale < -3) {
        text += digits[0];
        if (digitCount > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const int shown = scale - 1;
        text += shown < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
        if (magnitude.size() < 2) {
            text += '0';
        }
        text += magnitude;
    } else if (scale <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-scale), '0');
        text += digits;
    } else if (scale >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(scale - digitCount), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(scale));
        text += '.';
        text.append(digits, static_cast<std::size_t>(scale));
    }
    return text;
}

}  // namespace

std::string NumberText::FormatN0(int value, std::string_view cultureName) {
    return FormatN0(static_cast<std::int64_t>(value), cultureName);
}

std::string NumberText::FormatN0(std::int64_t value, std::string_view cultureName) {
    // The magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    return Grouped(value < 0, std::to_string(magnitude), GroupSeparator(cultureName));
}

std::string NumberText::FormatN0(double value, std::string_view cultureName) {
    if (!std::isfinite(value)) {
        return std::string(NonFinite(value));
    }
    const double rounded = std::round(value);  // halves away from zero, on the exact binary value
    if (rounded == 0) {
        return "0";
    }
    // Every digit of the integral value, exactly as stored: 1e20 prints 100,000,000,000,000,000,000.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
    (void)error;  // 309 digits at most
    return Grouped(rounded < 0, std::string_view(buffer, static_cast<std::size_t>(end - buffer)),
                   GroupSeparator(cultureName));
}

std::string NumberText::ToString(int value) {
    return std::to_string(value);
}

std::string NumberText::ToString(std::int64_t value) {
    return std::to_string(value);
}

std::string NumberText::ToString(float value) {
    return General(value, 9);
}

std::string NumberText::ToString(double value) {
    return General(value, 17);
}

}  // namespace engine
