// Invariant-culture parsing for NumberText.

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/NumberText.h"

namespace engine {

namespace {

// Two bytes in UTF-8, so it is matched as a prefix of the remaining text and skipped by its size,
// never compared with a single char.
constexpr std::string_view kCurrencySign = "\xC2\xA4";  // "¤"

// Tests fixed ASCII ranges rather than the C library's classification, so the process locale
// cannot change what parses. The range from tab to carriage return also covers line feed, vertical
// tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A scanned number: 0.<digits> x 10^scale, digits without leading or trailing zeros (empty for zero).
struct Scanned {
    bool negative = false;
    std::string digits;
    // Zero can leave a scale behind: "0.00" ends with no digits and scale -2. Readers therefore
    // test for empty digits before they look at the scale.
    std::int64_t scale = 0;
};

// Reads one text from left to right through a shared position. The position and the seen flags are
// never reset, so an instance serves a single Scan call.
class Scanner {
public:
    Scanner(std::string_view text, NumberStyles styles) : text_(text), styles_(styles) {}

    // Runs the four stages in the order the parts of a number appear; only the digits are
    // mandatory. On failure `out` may be half filled, and the callers here then drop it.
    bool Scan(Scanned& out) {
        ScanLeading(out);
        if (!ScanDigits(out)) {
            return false;
        }
        ScanExponent(out);
        ScanTrailing(out);
        // Each stage stops quietly at the first character it cannot take, so this is where
        // leftovers are refused: "12abc" stops at position 2, and "(5" reaches the end with its
        // parenthesis still open.
        if (parensOpen_ || pos_ != text_.size()) {
            return false;
        }
        // The scale counts from the front of the digits, so dropping zeros at the back keeps the
        // value: "500" becomes digits "5" with scale 3. ScanInteger relies on this to tell "5.0"
        // from "5.5".
        while (!out.digits.empty() && out.digits.back() == '0') {
            out.digits.pop_back();
        }
        return true;
    }

private:
    bool Allows(NumberStyles flag) const { return HasStyle(styles_, flag); }
    // The end of the text reads as a NUL, which matches no symbol tested here, so ScanExponent
    // needs no bounds check of its own before peeking.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtCurrency() const { return text_.substr(pos_).starts_with(kCurrencySign); }

    // Takes sign, white space, parenthesis and currency sign in whatever order they come, each as
    // its flag allows, and leaves the first other character to ScanDigits.
    void ScanLeading(Scanned& out) {
        while (pos_ < text_.size()) {
            const char c = Peek();
            // White space may not follow a sign ("- 5" is not a number) unless a currency sign came too.
            if (IsWhite(c) && Allows(NumberStyles::AllowLeadingWhite) && (!signSeen_ || currencySeen_)) {
                ++pos_;
            } else if (Allows(NumberStyles::AllowLeadingSign) && !signSeen_ && (c == '+' || c == '-')) {
                signSeen_ = true;
                out.negative = c == '-';
                ++pos_;
            } else if (c == '(' && Allows(NumberStyles::AllowParentheses) && !signSeen_) {
                // The parenthesis uses up the one sign a number may have, so "-(5)", "(-5)" and
                // "(5)-" are all refused.
                signSeen_ = parensOpen_ = true;
                out.negative = true;
                ++pos_;
            } else if (Allows(NumberStyles::AllowCurrencySymbol) && !currencySeen_ && AtCurrency()) {
                currencySeen_ = true;
                pos_ += kCurrencySign.size();
            } else {
                return;
            }
        }
    }

    // Builds digits and scale together. "120.5" gives digits "1205" and scale 3. "0.05" drops both
    // zeros, the second one lowering the scale, and gives digits "5" and scale -1, that is 0.5 x
    // 10^-1.
    bool ScanDigits(Scanned& out) {
        bool anyDigit = false;
        bool decimalSeen = false;
        while (pos_ < text_.size()) {
            const char c = Peek();
            if (IsDigit(c)) {
                // Set for dropped zeros too, so "0" counts as a number although it stores no
                // digits, while "." alone does not.
                anyDigit = true;
                if (out.digits.empty() && c == '0') {
                    if (decimalSeen) {
                        --out.scale;  // a leading zero after the point shifts the value down
                    }
                } else {
                    out.digits.push_back(c);
                    if (!decimalSeen) {
                        ++out.scale;
                    }
                }
            } else if (c == '.' && Allows(NumberStyles::AllowDecimalPoint) && !decimalSeen) {
                decimalSeen = true;
            } else if (c == ',' && Allows(NumberStyles::AllowThousands) && anyDigit && !decimalSeen) {
                // Group separators are only skipped, wherever they stand among the integral digits.
            } else {
                break;
            }
            ++pos_;
        }
        return anyDigit;
    }

    void ScanExponent(Scanned& out) {
        const char c = Peek();
        if ((c != 'e' && c != 'E') || !Allows(NumberStyles::AllowExponent)) {
            return;
        }
        // Looks ahead with a local position and commits it only once a digit is found, so a bare
        // "e" or "e+" consumes nothing.
        std::size_t p = pos_ + 1;
        bool negative = false;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
            negative = text_[p] == '-';
            ++p;
        }
        if (p >= text_.size() || !IsDigit(text_[p])) {
            return;  // not an exponent after all; the "e" is left for the caller to reject
        }
        std::int64_t exponent = 0;
        // Digits past the cap are still stepped over; otherwise they would remain as leftovers and
        // Scan would refuse the text.
        for (; p < text_.size() && IsDigit(text_[p]); ++p) {
            // Far beyond any representable magnitude; stop growing so the arithmetic cannot overflow.
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (text_[p] - '0');
            }
        }
        out.scale += negative ? -exponent : exponent;
        pos_ = p;
    }

    // Shares the seen flags with ScanLeading, so a sign or currency sign taken in front cannot
    // appear again behind the digits.
    void ScanTrailing(Scanned& out) {
        while (pos_ < text_.size()) {
            const char c = Peek();
            if (IsWhite(c) && Allows(NumberStyles::AllowTrailingWhite)) {
                ++pos_;
            } else if (Allows(NumberStyles::AllowTrailingSign) && !signSeen_ && (c == '+' || c == '-')) {
                signSeen_ = true;
                out.negative = c == '-';
                ++pos_;
            } else if (c == ')' && parensOpen_) {
                parensOpen_ = false;
                ++pos_;
            } else if (Allows(NumberStyles::AllowCurrencySymbol) && !currencySeen_ && AtCurrency()) {
                currencySeen_ = true;
                pos_ += kCurrencySign.size();
            } else {
                return;
            }
        }
    }

    std::string_view text_;
    NumberStyles styles_;
    // Never passes the end of the text, which AtCurrency needs because substr throws beyond it.
    std::size_t pos_ = 0;
    bool signSeen_ = false;
    bool parensOpen_ = false;
    bool currencySeen_ = false;
};

// Builds the integer from the scanned digits without going through floating point, so all 64 bits
// stay exact. With the right styles "1200e-2" reads as 12: digits "12", scale 2. `value` is
// written only on success.
bool ScanInteger(std::string_view text, NumberStyles styles, std::int64_t min, std::int64_t max,
                 std::int64_t& value) {
    Scanned scanned;
    if (!Scanner(text, styles).Scan(scanned)) {
        return false;
    }
    if (scanned.digits.empty()) {
        value = 0;
        return true;
    }
    // Trailing zeros are gone, so any digit past the point is a real fraction.
    const auto digitCount = static_cast<std::int64_t>(scanned.digits.size());
    // "1.5" has two digits but scale 1, so a digit lies behind the point. The upper bound of 19 is
    // the digit count of the largest 64-bit signed value, and it also keeps the loop below short
    // for a huge exponent.
    if (scanned.scale < digitCount || scanned.scale > 19) {
        return false;
    }
    std::uint64_t magnitude = 0;
    // The negative side reaches one further than the positive: 2147483648 against 2147483647 for
    // int. Adding 1 before negating avoids overflow when min is the lowest 64-bit value.
    const std::uint64_t limit =
        scanned.negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
    for (std::int64_t i = 0; i < scanned.scale; ++i) {
        // Positions past the stored digits are the zeros that Scan removed, so "500" runs through
        // 5, 0, 0.
        const unsigned digit = i < digitCount ? static_cast<unsigned>(scanned.digits[i] - '0') : 0u;
        // Tests before multiplying, so the magnitude never exceeds the limit. For "2147483648" as
        // int, the last step compares 214748364 with (2147483647 - 8) / 10 = 214748363 and
        // refuses.
        if (magnitude > (limit - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (scanned.negative) {
        // A magnitude of 2^63 has no positive signed counterpart, so one less is negated and the
        // missing 1 subtracted afterwards.
        value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        value = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// "Infinity", "-Infinity", "NaN" and their signed forms, any letter case, surrounding white space allowed.
template <typename Real>
bool ScanSpecial(std::string_view text, NumberStyles styles, Real& value) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (begin < end && IsWhite(text[begin])) {
            ++begin;
        }
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (end > begin && IsWhite(text[end - 1])) {
            --end;
        }
    }
    std::string_view word = text.substr(begin, end - begin);
    bool negative = false;
    if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !word.empty() &&
        (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.remove_prefix(1);
    }
    if (EqualsIgnoringCase(word, "Infinity")) {
        value = negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
        return true;
    }
    // A sign before NaN is accepted but has no effect on the result.
    if (EqualsIgnoringCase(word, "NaN")) {
        value = std::numeric_limits<Real>::quiet_NaN();
        return true;
    }
    return false;
}

// Tries the ordinary number form first; the special words hold no digits, so they fail there and
// reach ScanSpecial with the untouched text.
template <typename Real>
bool ScanReal(std::string_view text, NumberStyles styles, Real& value) {
    Scanned scanned;
    if (!Scanner(text, styles).Scan(scanned)) {
        return ScanSpecial(text, styles, value);
    }
    Real magnitude = 0;
    // Beyond these scales the value is certainly out of range, whatever the digits; 0.d x 10^scale.
    constexpr std::int64_t kOverflowScale = std::numeric_limits<Real>::max_exponent10 + 2;
    // For float the scale bounds come to 40 and -48, for double to 310 and -326.
    constexpr std::int64_t kUnderflowScale =
        std::numeric_limits<Real>::min_exponent10 - std::numeric_limits<Real>::max_digits10 - 2;
    // Empty digits must be tested before the overflow bound, or "0e999" would read as infinity.
    if (scanned.digits.empty() || scanned.scale < kUnderflowScale) {
        magnitude = 0;
    } else if (scanned.scale > kOverflowScale) {
        magnitude = std::numeric_limits<Real>::infinity();
    } else {
        // Signs, separators and currency are gone by now, so from_chars gets one plain form and
        // does the correct rounding in a single step.
        const std::string canonical = "0." + scanned.digits + "e" + std::to_string(scanned.scale);
        const auto [end, error] =
            std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
        if (error == std::errc::result_out_of_range) {
            // from_chars reports overflow and underflow with the same error and leaves the
            // magnitude unset, so the sign of the scale decides which one it was.
            magnitude = scanned.scale > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
        } else if (error != std::errc() || end != canonical.data() + canonical.size()) {
            return false;
        }
    }
    // Applied last, so that "-0" keeps its negative zero and a negative overflow becomes negative
    // infinity.
    value = scanned.negative ? -magnitude : magnitude;
    return true;
}

[[noreturn]] void ThrowFormat(std::string_view text, std::string_view type) {
    throw NumberFormatError("The input string '" + std::string(text) + "' was not in a correct format for " +
                            std::string(type) + ".");
}

}  // namespace

bool NumberText::TryParse(std::string_view text, int& value, NumberStyles styles) {
    std::int64_t wide = 0;
    if (!ScanInteger(text, styles, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), wide)) {
        return false;
    }
    // ScanInteger has already held the value to the int range, so the narrowing loses nothing.
    value = static_cast<int>(wide);
    return true;
}

bool NumberText::TryParse(std::string_view text, std::int64_t& value, NumberStyles styles) {
    return ScanInteger(text, styles, std::numeric_limits<std::int64_t>::min(),
                       std::numeric_limits<std::int64_t>::max(), value);
}

bool NumberText::TryParse(std::string_view text, float& value, NumberStyles styles) {
    return ScanReal(text, styles, value);
}

bool NumberText::TryParse(std::string_view text, double& value, NumberStyles styles) {
    return ScanReal(text, styles, value);
}

int NumberText::ParseInt(std::string_view text, NumberStyles styles) {
    int value = 0;
    // The type of the local variable picks the TryParse overload, and with it the accepted range.
    if (!TryParse(text, value, styles)) {
        ThrowFormat(text, "a 32-bit integer");
    }
    return value;
}

std::int64_t NumberText::ParseInt64(std::string_view text, NumberStyles styles) {
    std::int64_t value = 0;
    if (!TryParse(text, value, styles)) {
        ThrowFormat(text, "a 64-bit integer");
    }
    return value;
}

float NumberText::ParseFloat(std::string_view text, NumberStyles styles) {
    float value = 0;
    if (!TryParse(text, value, styles)) {
        ThrowFormat(text, "a float");
    }
    return value;
}

double NumberText::ParseDouble(std::string_view text, NumberStyles styles) {
    double value = 0;
    if (!TryParse(text, value, styles)) {
        ThrowFormat(text, "a double");
    }
    return value;
}

}  // namespace engine
