// Bounds that keep outside texts from exhausting the stack or flooding the log.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/text/JsonText.h"
#include "engine/text/QuotedText.h"

namespace {

using engine::JsonText;
using engine::QuotedText;

// The result is the zero-based index of the first bracket that goes beyond the limit, or nothing
// when the text stays within it.
TEST(JsonTextTest, FindsTheFirstBracketPastTheLimit) {
    struct Case {
        std::string text;
        int maxDepth;
        std::optional<std::size_t> expected;
    };
    // Both bracket kinds count towards one depth: in the object text the "[" at index 10 is the
    // third level, fine for limit 3 and too deep for 2. In "]]]][[" the depth stays at zero over
    // the closers, so index 4 is level one and index 5 is level two.
    const Case cases[] = {
        {"[[1]]", 2, std::nullopt},
        {"[[[1]]]", 2, 2},
        {R"({"a":{"b":[]}})", 3, std::nullopt},
        {R"({"a":{"b":[]}})", 2, 10},
        {"[] [] [] []", 1, std::nullopt},            // siblings do not add up
        {R"(["[[[[", "\"[[[["])", 1, std::nullopt},  // brackets in strings, an escaped quote
        {"]]]][[", 1, 5},                            // stray closers do not buy depth
        {"", 1, std::nullopt},
        {std::string(5000, '[') + std::string(5000, ']'), JsonText::kMaxDepth,
         static_cast<std::size_t>(JsonText::kMaxDepth)},
    };
    for (const Case& c : cases) {
        // Cut to 40 bytes so that a failure on the longest case does not print 10000 brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonText::TooDeepAt(c.text, c.maxDepth), c.expected);
    }
}

TEST(JsonTextTest, ParseGivesAReasonForEveryFailure) {
    struct Case {
        std::string text;
        const char* reason;  // empty: parsed
    };
    // 1e400 is valid JSON syntax but overflows a double, so it has a reason of its own. The syntax
    // error names byte 14 for the brace at index 13, counting from one, while the depth error
    // gives a zero-based index: brackets 0 to 63 are allowed and 64 is the first refused.
    const Case cases[] = {
        {R"({"LogLevel": 3})", ""},
        {R"({"LogLevel": 1e400})", "not JSON (a number out of range)"},
        {R"({"LogLevel": -1e400})", "not JSON (a number out of range)"},
        {R"({"LogLevel": })", "not JSON (at byte 14)"},
        {std::string(20000, '[') + std::string(20000, ']'), "not JSON (nested deeper than 64 at byte 64)"},
        {std::string(64, '[') + std::string(64, ']'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string whyNot;
        const auto parsed = JsonText::Parse(c.text, &whyNot);
        // An empty reason stands for success, so the result and the text must agree with each
        // other.
        EXPECT_EQ(parsed.has_value(), *c.reason == '\0');
        EXPECT_EQ(whyNot, c.reason);
        // The reason pointer may be omitted, and the order-keeping JSON type must accept and
        // refuse the same texts.
        const auto ordered = JsonText::Parse<nlohmann::ordered_json>(c.text);
        EXPECT_EQ(ordered.has_value(), parsed.has_value());
    }
}

TEST(QuotedTextTest, LongValuesAreCutToAPrefixThatNamesTheirLength) {
    EXPECT_EQ(QuotedText::Prefix("abc"), "\"abc\"");
    EXPECT_EQ(QuotedText::Prefix(""), "\"\"");
    // A text of exactly the limit is still shown whole; the cut begins one byte later.
    EXPECT_EQ(QuotedText::Prefix(std::string(QuotedText::kMaxBytes, 'x')),
              "\"" + std::string(QuotedText::kMaxBytes, 'x') + "\"");

    // 400 * 1024 is the 409600 in the suffix: it gives the length of the whole text, not of the
    // part left out.
    const std::string huge(400 * 1024, '[');
    const std::string quoted = QuotedText::Prefix(huge);
    EXPECT_EQ(quoted, "\"" + std::string(QuotedText::kMaxBytes, '[') + "\"... (409600 bytes)");
    EXPECT_EQ(QuotedText::Bounded(huge), std::string(QuotedText::kMaxBytes, '[') + "... (409600 bytes)");
    EXPECT_EQ(QuotedText::Bounded("short"), "short");

    // "é" is two bytes: a cut through it steps back to before it.
    EXPECT_EQ(QuotedText::Prefix("abé", 3), "\"ab\"... (4 bytes)");
    // Here the two-byte character ends exactly at the limit of 4, so it is kept and just the "!"
    // is cut.
    EXPECT_EQ(QuotedText::Prefix("abé!", 4), "\"abé\"... (5 bytes)");
}

}  // namespace
