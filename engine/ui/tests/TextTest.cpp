/*
 * Checks text from the font upwards: measured widths, the parsing of rich text tags into styled
 * runs, and the layout and colouring of labels. The label tests take their expected numbers from
 * the same font's measurements instead of fixed pixel counts, so they need the real font and stop
 * early without it. Parsing needs no font and is tested on its own. Runs and lines are both ranges
 * into the plain text, meaning the text after its markup has been removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::Color;
using engine::Font;
using engine::FontStyle;
using engine::TextAnchor;

namespace {

// ASSERT macros can't be used in a function that returns a value, so this one records the failure
// and still returns null. Callers have to stop at null themselves.
std::shared_ptr<Font> RealFont() {
    auto font = Font::Default();
    EXPECT_NE(font, nullptr) << "the package fonts-wqy-microhei provides " << Font::kDefaultPath;
    return font;
}

TEST(Fonts, MeasureLatinAndChineseWithTheRealFont) {
    const auto font = RealFont();
    ASSERT_NE(font, nullptr);
    // Ideographs are one em wide; Latin letters are narrower and differ from each other.
    EXPECT_NEAR(font->MeasureWidth("你好世界", 36), 4 * 36.0f, 4 * 36.0f * 0.1f);
    // Two ideographs at size 50 should come to about 100, with a tenth allowed either way.
    EXPECT_NEAR(font->MeasureWidth("提示", 50), 2 * 50.0f, 2 * 50.0f * 0.1f);
    const float hello = font->MeasureWidth("Hello", 36);
    // Five letters between 1.5 and 3.5 ems, that is 54 to 126 at size 36: loose enough for the
    // font's design, yet far below five full ems.
    EXPECT_GT(hello, 36 * 1.5f);
    EXPECT_LT(hello, 36 * 3.5f);
    EXPECT_LT(font->MeasureWidth("i", 36), font->MeasureWidth("W", 36));

    // Widths add up along a line and grow with the size.
    EXPECT_NEAR(font->MeasureWidth("ab", 36), font->MeasureWidth("a", 36) + font->MeasureWidth("b", 36),
                1.0f);
    // Hinting at each size keeps this within a few percent, not exact.
    EXPECT_NEAR(font->MeasureWidth("Hello world", 72), 2 * font->MeasureWidth("Hello world", 36),
                0.03f * 368);
    // Fractional sizes: measured at the nearest whole size, scaled.
    EXPECT_NEAR(font->MeasureWidth("Hello", 36.5f), font->MeasureWidth("Hello", 37) * 36.5f / 37.0f, 1e-3f);
    // Bold may be wider than normal but not narrower.
    EXPECT_GE(font->MeasureWidth("Hello", 36, FontStyle::Bold), hello);
    // Empty text and size zero both measure exactly 0.
    EXPECT_EQ(font->MeasureWidth("", 36), 0.0f);
    EXPECT_EQ(font->MeasureWidth("Hello", 0), 0.0f);

    const Font::Metrics metrics = font->LineMetrics(36);
    EXPECT_GT(metrics.ascent, 0.0f);
    // Descent is a positive distance below the baseline, so it adds to the ascent. The line height
    // may fall short of the sum by up to one unit.
    EXPECT_GT(metrics.descent, 0.0f);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent - 1.0f);
}

TEST(Fonts, AFileThatCannotBeOpenedIsReported) {
    // The capture has to be in place before Load runs, or the message would be missed.
    engine::ScopedLogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "/nonexistent/font.ttf"));
}

// Tag and colour names work in either case, and quotes around values are optional. Inside nested
// colours the inner one wins, and the outer one returns when it closes.
TEST(RichTextParsing, TagsBecomeStyledRuns) {
    struct Run {
        std::string text;
        bool hasColor;
        Color color;
        FontStyle style;
        // Index into the parse result's links, in order of appearance, or -1 outside a link.
        int link;
    };
    const Color blue = Color::FromBytes(0x34, 0x78, 0xF6);
    const struct {
        const char* source;
        std::string plain;
        std::vector<Run> runs;
    } cases[] = {
        {"plain", "plain", {{"plain", false, {}, FontStyle::Normal, -1}}},
        {"a <color=#3478F6>blue</color> b",
         "a blue b",
         {{"a ", false, {}, FontStyle::Normal, -1},
          {"blue", true, blue, FontStyle::Normal, -1},
          {" b", false, {}, FontStyle::Normal, -1}}},
        {"<COLOR=\"red\"><b>x<i>y</i></b></color>",
         "xy",
         {{"x", true, Color::Red(), FontStyle::Bold, -1},
          {"y", true, Color::Red(), FontStyle::BoldItalic, -1}}},
        {"<color=red>r<color=#00FF0080>g</color>r</color>",
         "rgr",
         {{"r", true, Color::Red(), FontStyle::Normal, -1},
          {"g", true, {0, 1, 0, 128 / 255.0f}, FontStyle::Normal, -1},
          {"r", true, Color::Red(), FontStyle::Normal, -1}}},
        {"<link=\"a\">A</link><link=b>B</link>",
         "AB",
         {{"A", false, {}, FontStyle::Normal, 0}, {"B", false, {}, FontStyle::Normal, 1}}},
        // Not markup: stays as text. A closing tag with nothing open disappears.
        {"1 < 2 <unknown> <color=nope>x</b>",
         "1 < 2 <unknown> <color=nope>x",
         {{"1 < 2 <unknown> <color=nope>x", false, {}, FontStyle::Normal, -1}}},
        {"<b", "<b", {{"<b", false, {}, FontStyle::Normal, -1}}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const engine::RichTextParse parse = engine::ParseRichText(c.source);
        EXPECT_EQ(parse.plain, c.plain);
        // A fatal check, because the loop below indexes both lists by the expected count.
        ASSERT_EQ(parse.runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const engine::TextRun& run = parse.runs[i];
            EXPECT_EQ(parse.plain.substr(run.begin, run.end - run.begin), c.runs[i].text);
            EXPECT_EQ(run.style.hasColor, c.runs[i].hasColor);
            // A run without a colour of its own has nothing to compare, and its row holds just a
            // default value.
            if (c.runs[i].hasColor) {
                EXPECT_NEAR(run.style.color.r, c.runs[i].color.r, 1e-6f);
                EXPECT_NEAR(run.style.color.g, c.runs[i].color.g, 1e-6f);
                EXPECT_NEAR(run.style.color.b, c.runs[i].color.b, 1e-6f);
                EXPECT_NEAR(run.style.color.a, c.runs[i].color.a, 1e-6f);
            }
            EXPECT_EQ(run.style.fontStyle, c.runs[i].style);
            EXPECT_EQ(run.style.link, c.runs[i].link);
        }
    }
    // The links are taken out by value, as the parse result is a temporary that ends with this
    // statement. The id comes without its quotes, and the characters inside the address are left
    // as they are.
    const auto links = engine::ParseRichText("<link=\"https://example.org/p?q=1\">policy</link>").links;
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].id, "https://example.org/p?q=1");
    EXPECT_EQ(links[0].text, "policy");
    // With rich text switched off, the tags are ordinary characters.
    EXPECT_EQ(engine::ParseRichText("<b>x</b>", false).plain, "<b>x</b>");
}

// In the short forms each digit is doubled, so alpha 8 becomes 0x88 = 136. Other lengths, digits
// that are not hexadecimal, empty values and unknown names are refused.
TEST(RichTextParsing, ColourValues) {
    const struct {
        const char* value;
        bool valid;
        Color color;
    } cases[] = {
        {"#F00", true, {1, 0, 0, 1}},
        {"#0F08", true, {0, 1, 0, 136 / 255.0f}},
        {"#336699", true, Color::FromBytes(0x33, 0x66, 0x99)},
        {"#33669980", true, Color::FromBytes(0x33, 0x66, 0x99, 0x80)},
        {"\"white\"", true, Color::White()},
        {"YELLOW", true, {1, 1, 0, 1}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"", false, {}},
        {"pink", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Color color;
        ASSERT_EQ(engine::ParseRichTextColor(c.value, &color), c.valid);
        // After a refusal the colour is not looked at; the test makes no promise about what it
        // then holds.
        if (c.valid) {
            EXPECT_NEAR(color.r, c.color.r, 1e-6f);
            EXPECT_NEAR(color.g, c.color.g, 1e-6f);
            EXPECT_NEAR(color.b, c.color.b, 1e-6f);
            EXPECT_NEAR(color.a, c.color.a, 1e-6f);
        }
    }
}

class Labels : public UiTest {
protected:
    // The first label creates the canvas and later ones share it, so canvas is null until this has
    // been called.
    engine::Text* MakeText(const std::string& source, engine::Vector2 size = {400, 200}) {
        canvas = canvas != nullptr ? canvas : MakeCanvas("canvas");
        auto* text = MakeRect("label", &canvas->GetRectTransform(), {}, size)
                         ->GetGameObject()
                         .AddComponent<engine::Text>();
        text->SetText(source);
        return text;
    }
    // Cuts the lines out of the plain text, since the ranges don't count markup.
    static std::vector<std::string> Lines(const engine::Text& text) {
        std::vector<std::string> lines;
        for (const auto& line : text.Layout().lines)
            lines.push_back(text.PlainText().substr(line.begin, line.end - line.begin));
        return lines;
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(Labels, PreferredWidthIsTheMeasuredWidestLineWithoutMarkup) {
    const auto font = RealFont();
    ASSERT_NE(font, nullptr);
    // The first line is the wider one. It is measured as two runs, split where the colour begins,
    // so the expected width is the sum of two measurements.
    engine::Text* latin = MakeText("Allow <color=#3478F6>tracking</color>\nNo");
    EXPECT_FLOAT_EQ(latin->PreferredWidth(),
                    font->MeasureWidth("Allow ", 36) + font->MeasureWidth("tracking", 36));
    engine::Text* chinese = MakeText("提示：观看视频");
    chinese->SetFontSize(40);
    EXPECT_FLOAT_EQ(chinese->PreferredWidth(), font->MeasureWidth("提示：观看视频", 40));
    // Seven characters, the full-width colon included, at one em each: about 280.
    EXPECT_NEAR(chinese->PreferredWidth(), 7 * 40.0f, 7 * 40.0f * 0.1f);

    // Another string measured with a label's settings, as the emoji placement does.
    EXPECT_FLOAT_EQ(latin->GetPreferredValues("Ask App Not To Track").x,
                    font->MeasureWidth("Ask App Not To Track", 36));
    // Markup in the passed string is parsed as well: the tags take no width, and their content is
    // measured in bold.
    EXPECT_FLOAT_EQ(latin->GetPreferredValues("<b>No</b>").x, font->MeasureWidth("No", 36, FontStyle::Bold));
    EXPECT_FLOAT_EQ(latin->GetPreferredValues("").x, 0.0f);
    // Still two lines: measuring other strings above has not changed the label's own text.
    EXPECT_FLOAT_EQ(latin->PreferredHeight(), 2 * font->LineMetrics(36).lineHeight);
}

TEST_F(Labels, LinesBreakAtSpacesAndAroundIdeographs) {
    const auto font = RealFont();
    ASSERT_NE(font, nullptr);
    // Room for two words but not three; the space at the break takes no room.
    const float width = font->MeasureWidth("ant bee", 36) + 2;
    engine::Text* latin = MakeText("ant bee ant bee  ant", {width, 300});
    // Both spaces at the second break are dropped, so the last line starts with its word.
    EXPECT_EQ(Lines(*latin), (std::vector<std::string>{"ant bee", "ant bee", "ant"}));
    latin->SetWordWrap(false);
    // Without wrapping nothing is dropped, and the double space stays.
    EXPECT_EQ(Lines(*latin), (std::vector<std::string>{"ant bee ant bee  ant"}));

    // Room for two and a half ideographs: two a line, no spaces needed.
    engine::Text* chinese = MakeText("你好世界再见", {2.5f * font->MeasureWidth("你", 36), 300});
    EXPECT_EQ(Lines(*chinese), (std::vector<std::string>{"你好", "世界", "再见"}));

    // A word wider than the line is broken between characters; "\n" always breaks.
    engine::Text* word = MakeText("abcdefghijklmnop\nq", {font->MeasureWidth("abcde", 36) + 1, 300});
    const std::vector<std::string> lines = Lines(*word);
    // Sixteen letters at about five a line need at least three lines, and the forced break adds
    // one for the q. The exact number is left open because letter widths differ.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "abcde");
    EXPECT_EQ(lines.back(), "q");
    std::string joined;
    // Joining everything but the last line shows that no letter was lost or repeated at the
    // breaks.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        joined += lines[i];
    EXPECT_EQ(joined, "abcdefghijklmnop");
}

// Vertical alignment moves the block as a whole, horizontal alignment each line by its own width.
// Two lines centred on 0 start one line height above it; at the bottom the block's top is -100
// plus two line heights. Y points up, so the second line's top is the smaller number.
TEST_F(Labels, AlignmentPlacesTheBlockAndEachLine) {
    const auto font = RealFont();
    ASSERT_NE(font, nullptr);
    engine::Text* text = MakeText("wide line\nx", {400, 200});  // rect from (-200, -100) to (200, 100)
    const float lineHeight = font->LineMetrics(36).lineHeight;
    const float xWidth = font->MeasureWidth("x", 36);
    const struct {
        TextAnchor alignment;
        float secondLineX;
        float firstLineTop;
    } cases[] = {
        {TextAnchor::UpperLeft, -200, 100},
        {TextAnchor::MiddleCenter, -xWidth / 2, lineHeight},
        {TextAnchor::LowerRight, 200 - xWidth, -100 + 2 * lineHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->SetAlignment(c.alignment);
        // Fetched anew for each row, after the alignment has changed.
        const auto& lines = text->Layout().lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[1].x, c.secondLineX, 1e-3f);
        EXPECT_NEAR(lines[0].top, c.firstLineTop, 1e-3f);
        EXPECT_NEAR(lines[1].top, c.firstLineTop - lineHeight, 1e-3f);
    }
    // The layout follows the rectangle.
    text->SetAlignment(TextAnchor::UpperLeft);
    text->GetRectTransform().SetSizeDelta({600, 200});
    // A width of 600 around the centre pivot puts the left edge at -300.
    EXPECT_NEAR(text->Layout().lines[1].x, -300, 1e-3f);
}

TEST_F(Labels, RunColoursFadeWithTheText) {
    engine::Text* text = MakeText("a<color=#FF000080>b</color>");
    text->SetColor({0, 0, 1, 0.5f});
    const auto& runs = text->Layout().lines.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    // A run without a colour tag takes the text's colour unchanged.
    EXPECT_EQ(text->RunColor(runs[0].style), (Color{0, 0, 1, 0.5f}));
    const Color tagged = text->RunColor(runs[1].style);
    EXPECT_EQ(tagged.r, 1.0f);
    // The tag replaces red, green and blue, but its alpha is multiplied by the text's: 0.5 * 128 /
    // 255 is about 0.25.
    EXPECT_NEAR(tagged.a, 0.5f * 128 / 255.0f, 1e-6f);
    // The group sits on the canvas, above the label, and halves the alpha once more: 0.5 * 0.5 =
    // 0.25 for the untagged run.
    auto* group = canvas->GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    EXPECT_NEAR(text->RunColor(runs[0].style).a, 0.25f, 1e-6f);
}

}  // namespace
