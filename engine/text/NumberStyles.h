#pragma once
// What a number text may contain when it is parsed (engine/text/NumberText.h). Flags combine with |.

namespace engine {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1u << 0,  // tab, line feed, vertical tab, form feed, carriage return, space
    AllowTrailingWhite = 1u << 1,
    AllowLeadingSign = 1u << 2,  // "+" or "-"
    AllowTrailingSign = 1u << 3,
    AllowParentheses = 1u << 4,     // "(5)" is -5
    AllowDecimalPoint = 1u << 5,    // "."
    AllowThousands = 1u << 6,       // "," between the digits before the decimal point
    AllowExponent = 1u << 7,        // "e" or "E", an optional sign and digits
    AllowCurrencySymbol = 1u << 8,  // the invariant currency sign "¤"

    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace engine
