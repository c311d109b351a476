/*
 * Builds Roman numerals greedily, taking the largest value that still fits until nothing is left.
 */
#include "foundation/extensions/GenericExtensionMethods.h"

#include <cstdint>

namespace HolmGames::Extensions {
namespace {

struct Numeral {
    int value;
    const char* text;
};

// Must stay in descending order with the subtractive pairs included: if 5 came before 9, 9 would
// become VIIII.
constexpr Numeral kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                 {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                 {5, "V"},    {4, "IV"},   {1, "I"}};

}  // namespace

std::string GenericExtensionMethods::ToRoman(int number) {
    // Read as unsigned so that every negative number is out of range too.
    if (static_cast<std::uint32_t>(number) >= 4000u)
        throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string text;
    for (const Numeral& numeral : kNumerals) {
        // Repeats for numerals such as III. 1994 goes M, CM, XC, IV, leaving 994, 94, 4 and 0.
        while (number >= numeral.value) {
            text += numeral.text;
            number -= numeral.value;
        }
    }
    return text;
}

}  // namespace HolmGames::Extensions
