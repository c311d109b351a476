/*
 * Checks number formatting and parsing in NumberText, mostly by looping over tables of literal
 * cases. The formatting half covers grouped whole numbers and the shortest text that still
 * identifies a double or float. The parsing half covers the accepted notations, the range limits
 * and how failure is reported: TryParse returns false, the Parse forms throw. A seeded random test
 * joins the halves by formatting a value, parsing the text and comparing the bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/random/RandomGenerator.h"
#include "engine/text/NumberText.h"

using engine::NumberStyles;
using engine::NumberText;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberTextN0, GroupsWithACommaOnlyForEnUs) {
    struct Case {
        std::int64_t value;
        const char* culture;
        const char* expected;
    };
    // The int64 minimum is the hard case: its magnitude, 9223372036854775808, is one more than the
    // type can hold, so negating the value before taking its digits would overflow.
    const Case cases[] = {
        {1234567, "en-US", "1,234,567"},
        {1234567, "de-DE", "1.234.567"},
        {1234567, "en-GB", "1.234.567"},  // British English groups with a full stop here too
        {1234567, "", "1.234.567"},
        {-1000, "de-DE", "-1.000"},
        {-1000, "en-US", "-1,000"},
        {1000, "en-US", "1,000"},
        {999, "en-US", "999"},
        {100000, "de-DE", "100.000"},
        {0, "en-US", "0"},
        {std::numeric_limits<std::int64_t>::min(), "en-US", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::int64_t>::max(), "zh-CN", "9.223.372.036.854.775.807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatN0(c.value, c.culture), c.expected) << c.value << " " << c.culture;
    }
    // The table holds int64 values, so this literal is what reaches the int overload.
    EXPECT_EQ(NumberText::FormatN0(1000, "en-US"), "1,000");  // the int overload
}

TEST(NumberTextN0, RoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* expected;
    };
    // 2.5 separates this rule from ties-to-even, which would give 2. 0.49999999999999994 is the
    // largest double below 0.5: adding 0.5 and flooring gives 1, because the sum itself rounds up
    // to 1.0. -0.4 must lose its minus sign along with its fraction, and 1e20 lies beyond int64,
    // so a detour through that type cannot work.
    const Case cases[] = {
        {2.5, "3"},
        {3.5, "4"},
        {-2.5, "-3"},
        {0.5, "1"},
        {1234.4999, "1,234"},
        {1234.5, "1,235"},
        {-0.4, "0"},
        {0.49999999999999994, "0"},
        {1e20, "100,000,000,000,000,000,000"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatN0(c.value, "en-US"), c.expected) << c.value;
    }
}

TEST(NumberTextToString, IntegersArePlainDigits) {
    EXPECT_EQ(NumberText::ToString(10800), "10800");
    EXPECT_EQ(NumberText::ToString(-5), "-5");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberTextToString, DoublesUseTheShortestRoundTripGeneralFormat) {
    struct Case {
        double value;
        const char* expected;
    };
    // The exponent form starts at 1e17 on the large side and at 0.00001 on the small side, and
    // pads the exponent to two digits. The product 0.29 * 100 is not the double nearest 29, so its
    // text must show 28.999999999999996. Negative zero keeps its sign here, though FormatN0 drops
    // it for -0.4.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {10800.0, "10800"},
        {19800.0, "19800"},
        {-18000.0, "-18000"},
        {-1.0, "-1"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {0.35, "0.35"},
        {1.5, "1.5"},
        {0.29 * 100, "28.999999999999996"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000123, "0.000123"},
        {1.5e-7, "1.5E-07"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {123456789012345680000.0, "1.2345678901234568E+20"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ToString(c.value), c.expected) << c.expected;
    }
}

TEST(NumberTextToString, FloatsUseTheirOwnShortestDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // Digits must be chosen at float precision: 0.1f widened to double would print as
    // 0.10000000149011612. The exponent form starts earlier than for doubles, at 1e9.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {-2.5f, "-2.5"},
        {1e-5f, "1E-05"},
        {16777216.0f, "16777216"},
        {100000000.0f, "100000000"},
        {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.4e-45f, "1E-45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ToString(c.value), c.expected) << c.expected;
    }
}

template <typename Real, typename Bits>
void ExpectRoundTrips(int count) {
    // The fixed seed makes a failing value come up again on the next run.
    engine::RandomGenerator random(7);
    int checked = 0;
    while (checked < count) {
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(Bits); i += 4) {
            // Each draw gives 32 bits. For a double the loop runs twice and the two shifts move
            // the first draw into the upper half; for a float it runs once.
            bits = static_cast<Bits>((static_cast<std::uint64_t>(bits) << 16 << 16) | random.NextUInt32());
        }
        Real value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs are drawn again and not counted, so count is the number of finite
        // values checked. A NaN could not pass the bit comparison below in general, since its text
        // carries no payload.
        if (!std::isfinite(value)) {
            continue;
        }
        ++checked;
        const std::string text = NumberText::ToString(value);
        Real back = 0;
        ASSERT_TRUE(NumberText::TryParse(text, back)) << text;
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

TEST(NumberTextToString, EveryFiniteValueReadsBackBitForBit) {
    ExpectRoundTrips<double, std::uint64_t>(20000);
    ExpectRoundTrips<float, std::uint32_t>(20000);
}

TEST(NumberTextParse, IntegersAcceptWhiteSpaceAndOneLeadingSign) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // White space may surround the number but not separate the sign from its digits. One past
    // either int limit is refused, not wrapped or clamped.
    const Case cases[] = {
        {"42", true, 42},
        {"  -17\t", true, -17},
        {"+5", true, 5},
        {"\n7\r\n", true, 7},
        {"-0", true, 0},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"- 5", false, 0},
        {"5-", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"0x1A", false, 0},
        {"true", false, 0},
        {"--5", false, 0},
        {"5 5", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so finding it afterwards proves that nothing was written.
        int value = -99;
        EXPECT_EQ(NumberText::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';  // untouched on failure
    }
}

TEST(NumberTextParse, WiderStylesAcceptGroupsFractionsOfZerosAndSigns) {
    struct Case {
        const char* text;
        NumberStyles styles;
        bool ok;
        std::int64_t value;
    };
    // A fraction passes if it is all zeros, so 5.000 is 5 while 5.5 is refused. 1e19 fails on
    // range, not on notation. The literal ending in 12 is split in two because a hex escape would
    // otherwise take the 1 and 2 as further hex digits.
    const Case cases[] = {
        {"1,000,000", NumberStyles::Number, true, 1000000},
        {"5.000", NumberStyles::Number, true, 5},
        {"5.5", NumberStyles::Number, false, 0},
        {"5-", NumberStyles::Number, true, -5},
        {"(5)", NumberStyles::Any, true, -5},
        {"(5", NumberStyles::Any, false, 0},
        {"1e3", NumberStyles::Any, true, 1000},
        {"\xC2\xA4"
         "12",
         NumberStyles::Any, true, 12},
        {"9223372036854775807", NumberStyles::Integer, true, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", NumberStyles::Integer, true, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", NumberStyles::Integer, false, 0},
        {"1e19", NumberStyles::Any, false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t value = -99;
        EXPECT_EQ(NumberText::TryParse(c.text, value, c.styles), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(NumberTextParse, DoublesAcceptTheInvariantFloatForms) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Unlike the integers, a double out of range still parses: too large gives infinity, too small
    // gives zero. The exponent of eighteen nines checks that the exponent's own value cannot
    // overflow. A comma needs a digit before it and may not follow the decimal point.
    const Case cases[] = {
        {"0.35", true, 0.35},
        {" 1.5 ", true, 1.5},
        {"-1e3", true, -1000.0},
        {"1E+2", true, 100.0},
        {"2.5e-3", true, 0.0025},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"+.5e-1", true, 0.05},
        {"1,000.25", true, 1000.25},  // group separators are allowed by default
        {"000123.4500", true, 123.45},
        {"1e400", true, kInf},
        {"-1e400", true, -kInf},
        {"1e-400", true, 0.0},
        {"1e999999999999999999", true, kInf},
        {"Infinity", true, kInf},
        {" -infinity ", true, -kInf},
        {"+Infinity", true, kInf},
        {"1e", false, 0},
        {"e1", false, 0},
        {".", false, 0},
        {"", false, 0},
        {"1 000", false, 0},
        {"1.2.3", false, 0},
        {"0x10", false, 0},
        {",5", false, 0},
        {"1.5,0", false, 0},
        {"- 1", false, 0},
        {"1-", false, 0},
        {"(1)", false, 0},
        {"1.5f", false, 0},
        {"Inf", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99.0;
        EXPECT_EQ(NumberText::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99.0) << '"' << c.text << '"';
    }
}

TEST(NumberTextParse, SpecialValuesAndSignedZeroKeepTheirIdentity) {
    // These two stay out of the table because == cannot judge them: NaN differs from itself, and
    // -0.0 equals 0.0.
    double value = 0;
    ASSERT_TRUE(NumberText::TryParse("nan", value));
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(NumberText::TryParse("-0", value));
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(value, 0.0);
}

TEST(NumberTextParse, FloatsRoundOnceToSinglePrecision) {
    struct Case {
        const char* text;
        float value;
    };
    // 1e-46 is less than half the smallest denormal, about 1.4e-45, so it rounds to zero.
    const Case cases[] = {
        {"0.1", 0.1f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"3.4028235677e38", std::numeric_limits<float>::max()},  // just below halfway to the next power of 2
        {"3.4028236e38", std::numeric_limits<float>::infinity()},  // just above it
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        {"1e-46", 0.0f},
        // Just above a float halfway point: rounding through a double first lands on the halfway point and
        // then ties to even, giving 1.
        {"1.000000059604644775390625000001", 1.00000011920928955078125f},
    };
    for (const Case& c : cases) {
        float value = -99.0f;
        ASSERT_TRUE(NumberText::TryParse(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumberTextParse, ThrowingFormsReportTheText) {
    EXPECT_EQ(NumberText::ParseInt(" 12 "), 12);
    EXPECT_DOUBLE_EQ(NumberText::ParseDouble("0.25"), 0.25);
    EXPECT_THROW(NumberText::ParseInt("12.5"), engine::NumberFormatError);
    EXPECT_THROW(NumberText::ParseInt64(""), engine::NumberFormatError);
    EXPECT_THROW(NumberText::ParseFloat("abc"), engine::NumberFormatError);
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand; FAIL
    // covers the case where nothing is thrown.
    try {
        NumberText::ParseDouble("null");
        FAIL() << "no exception";
    } catch (const engine::NumberFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("'null'"), std::string::npos);
    }
}

}  // namespace
