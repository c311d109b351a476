#pragma once
// Numbers as text: culture-aware display text, and the invariant culture's parsing and printing that stored
// values, remote settings and analytics parameters use.
//
// Display
//   FormatN0(value, cultureName)    whole number with thousands separators: "1,234,567" for "en-US",
//                                   "1.234.567" for every other culture; halves round away from zero
// Invariant printing (general format)
//   ToString(int / int64)           "10800", "-5"
//   ToString(float / double)        the shortest text that reads back as the same value: "0.1", "10800",
//                                   "1E-05", "1.5E+20", "-0", "NaN", "Infinity", "-Infinity". Scientific
//                                   notation when the decimal exponent is -5 or lower, or when the integral
//                                   digits would exceed max(significant digits, 9 for float / 17 for double).
// Invariant parsing
//   TryParse(text, out, styles)     false on anything but a complete number; never throws. `out` is left
//                                   unchanged on failure. Defaults: NumberStyles::Integer for int and int64,
//                                   Float | AllowThousands for float and double.
//   ParseInt ... ParseDouble        the same, throwing NumberFormatError
// Integers reject a value out of range, and a fraction other than zeros ("5.0" reads as 5 where a decimal
// point is allowed). Floats round to nearest; a magnitude too large reads as infinity, too small as zero.
// "Infinity", "-Infinity" and "NaN" (any letter case, surrounding white space allowed) read as such.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/NumberStyles.h"

namespace engine {

class NumberFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NumberText {
public:
    static std::string FormatN0(int value, std::string_view cultureName);
    static std::string FormatN0(std::int64_t value, std::string_view cultureName);
    // NaN and infinities print as "NaN", "Infinity" and "-Infinity"; a value that rounds to 0 prints "0".
    static std::string FormatN0(double value, std::string_view cultureName);

    static std::string ToString(int value);
    static std::string ToString(std::int64_t value);
    static std::string ToString(float value);
    static std::string ToString(double value);

    static bool TryParse(std::string_view text, int& value, NumberStyles styles = NumberStyles::Integer);
    static bool TryParse(std::string_view text, std::int64_t& value,
                         NumberStyles styles = NumberStyles::Integer);
    static bool TryParse(std::string_view text, float& value,
                         NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
    static bool TryParse(std::string_view text, double& value,
                         NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

    static int ParseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static std::int64_t ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);
    static float ParseFloat(std::string_view text,
                            NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
    static double ParseDouble(std::string_view text,
                              NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
};

}  // namespace engine
