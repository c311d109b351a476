/*
 * Checks the text helpers: digit grouping by culture, cutting and replacing by character,
 * membership, placeholder formatting and colour tags. Most tests are tables or short lists of
 * input and expected text, with the edge cases beside the ordinary ones. The helpers are static
 * and keep nothing between calls here; the one outside influence is the device's culture name,
 * which the grouping test overrides for one row at a time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "foundation/helpers/StringExtensionMethods.h"
#include "foundation/helpers/StringExtensions.h"

using HolmGames::Extensions::StringExtensionMethods;

namespace {

// The culture name is compared exactly, so en-us gets dots like any other culture. Grouping starts
// at four digits, leaving 999 bare, and the minus sign is not counted as a digit.
TEST(StringExtensionMethodsTest, DottedStringsUseACommaOnlyForExactlyEnUs) {
    struct Case {
        const char* culture;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"en-US", 1234567, "1,234,567"}, {"en-GB", 1234567, "1.234.567"},
        {"de-DE", 1234567, "1.234.567"}, {"en-us", 1234567, "1.234.567"},
        {"zh-CN", -1000, "-1.000"},      {"en-US", -1000, "-1,000"},
        {"de-DE", 999, "999"},           {"en-US", 0, "0"},
    };
    for (const Case& c : cases) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.cultureName = c.culture;
        // Ends with the loop body, so the next row starts again from the real facts.
        const engine::ScopedDeviceFacts culture(facts);
        EXPECT_EQ(StringExtensionMethods::ToDottedString(c.value), c.expected) << c.culture << " " << c.value;
    }
}

TEST(StringExtensionMethodsTest, LeftAndRightCountCharactersAndKeepShortTexts) {
    EXPECT_EQ(StringExtensionMethods::Left("abc", 5), "abc");
    EXPECT_EQ(StringExtensionMethods::Left("abcdef", 2), "ab");
    EXPECT_EQ(StringExtensionMethods::Left("abc", 0), "");
    EXPECT_EQ(StringExtensionMethods::Right("abcdef", 2), "ef");
    EXPECT_EQ(StringExtensionMethods::Right("ab", 2), "ab");
    EXPECT_EQ(StringExtensionMethods::Right("abc", 0), "");
    // In UTF-8 é takes two bytes, so a cut after two bytes would leave half a character.
    EXPECT_EQ(StringExtensionMethods::Left("héllo", 2), "hé");  // a character, not a byte
    EXPECT_EQ(StringExtensionMethods::Right("提示按钮", 2), "按钮");
    EXPECT_THROW(StringExtensionMethods::Left("abc", -1), std::out_of_range);
    EXPECT_THROW(StringExtensionMethods::Right("abc", -1), std::out_of_range);
}

TEST(StringExtensionMethodsTest, ReplaceUntilCharDropsOneCharacterAtTheFirstStop) {
    struct Case {
        const char* text;
        const char* stop;
        const char* replacement;
        const char* expected;
    };
    // In the first row the text before the stop, key, becomes X and the stop's single character
    // goes, leaving Xvalue. With -> as the stop, a is replaced by nothing and just the dash is
    // dropped, so > stays in front of b.
    const Case cases[] = {
        {"key=value", "=", "X", "Xvalue"},
        {"=value", "=", "X", "=value"},  // the stop at the start: unchanged
        {"no stop here", "=", "X", "no stop here"},
        {"   ", "=", "X", "   "},  // blank: unchanged
        {"", "=", "X", ""},
        {"a->b", "->", "", ">b"},  // one character dropped, whatever the stop's length
        {"k—v", "—", "", "v"},     // a multi-byte character counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensionMethods::ReplaceUntilChar(c.text, c.stop, c.replacement), c.expected)
            << c.text;
}

TEST(StringExtensionMethodsTest, InComparesCaseSensitively) {
    const std::vector<std::string> values = {"Alpha", "beta"};
    EXPECT_TRUE(StringExtensionMethods::In("beta", values));
    EXPECT_FALSE(StringExtensionMethods::In("alpha", values));
    EXPECT_FALSE(StringExtensionMethods::In("x", {}));
}

TEST(StringExtensionMethodsTest, FormatFillsPlaceholdersWithAlignmentAndEscapes) {
    EXPECT_EQ(StringExtensionMethods::Format("Level {0}", 7), "Level 7");
    EXPECT_EQ(StringExtensionMethods::Format("{1} of {0}, {2}", {3, "two", 0.5}), "two of 3, 0.5");
    // A positive width pads on the left and a negative one on the right, so ab in width 4 gains
    // two spaces.
    EXPECT_EQ(StringExtensionMethods::Format("[{0,4}][{0,-4}]", "ab"), "[  ab][ab  ]");
    // The outer pairs are escaped braces and the innermost pair is the placeholder; a bool is
    // written as True.
    EXPECT_EQ(StringExtensionMethods::Format("{{{0}}}", true), "{True}");
    // A float is written in its own short form; widened to double first, 0.1f would show further
    // digits.
    EXPECT_EQ(StringExtensionMethods::Format("{0}{1}", {0.1f, 'x'}), "0.1x");
    // An index beyond the arguments, an unclosed brace, a lone closing brace and a name in place
    // of an index are refused with an exception instead of being copied through.
    EXPECT_THROW(StringExtensionMethods::Format("{1}", "only one"), std::invalid_argument);
    EXPECT_THROW(StringExtensionMethods::Format("{0", "x"), std::invalid_argument);
    EXPECT_THROW(StringExtensionMethods::Format("a}b", "x"), std::invalid_argument);
    EXPECT_THROW(StringExtensionMethods::Format("{x}", "x"), std::invalid_argument);
}

TEST(StringExtensionMethodsTest, FormatCapsTheAlignmentWidth) {
    EXPECT_EQ(StringExtensionMethods::Format("{0,999999}", "x").size(), 999999u);
    EXPECT_EQ(StringExtensionMethods::Format("{0,-999999}", "x").size(), 999999u);
    // The limit applies to both signs, with 1000000 the first width refused. -2147483648 is listed
    // because its positive value does not fit an int, so a plain negation before the check would
    // overflow.
    for (const char* format : {"{0,1000000}", "{0,-1000000}", "{0,-2147483648}", "{0,2147483647}"})
        EXPECT_THROW(StringExtensionMethods::Format(format, "x"), std::invalid_argument) << format;
}

TEST(StringExtensionsTest, ColorTagsUseRgbaHexOfTheRoundedBytes) {
    EXPECT_EQ(StringExtensions::AddColor("Hi", engine::Color::Red()), "<color=#FF0000FF>Hi</color>");
    // 0.5 * 255 = 127.5 rounds to 128, hex 80, and 0.2 * 255 = 51 gives 33. 1.5 is clamped to FF,
    // and the alpha of 0 is still written out as 00.
    EXPECT_EQ(StringExtensions::ColorHexFromKeltraColor({0.5f, 0.2f, 1.5f, 0.0f}), "#8033FF00");
    EXPECT_EQ(StringExtensions::ColorHexFromKeltraColor({-1.0f, 0.0f, 0.0f, 1.0f}), "#000000FF");
}

}  // namespace
