// Reading level content: a sound file loads with every field, and each kind of broken file is refused with
// the place of its fault.

#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelDataLoader.h"

namespace {

using Gameplay::LevelDataLoader;

// One sponge and one level of two pairs sharing a corner, with the parts the cases break as parameters.
std::string File(const std::string& format = "1", const std::string& sponges = R"({"index": 0, "name": "Wide",
        "size": [6, 2, 4], "edgeRadius": 0.25})",
                 const std::string& id = "0", const std::string& spongeIndex = "0",
                 const std::string& colour = "\"#FF8000\"",
                 const std::string& peg1 = R"({"index": 1, "twin": 0,
        "type": 1, "position": [1, 1, 0]})") {
    // The arguments are pasted in as raw JSON, without quoting or escaping. A colour therefore
    // brings its own quotes, and an empty sponge text gives an empty array. With the defaults,
    // pegs 0 and 1 join (-1, 1, 0) to (1, 1, 0), and pegs 2 and 3 go on from there to (1, 1, 1.5).
    return R"({"format": )" + format + R"(, "sponges": [)" + sponges + R"(], "levels": [{"id": )" + id +
           R"(, "figure": "L", "spongeIndex": )" + spongeIndex +
           R"(, "moveCount": 2, "squeezeAmount": 0.8, "spongeTopColor": "#FFE27A", "bandColor": )" + colour +
           R"(, "finalShadowColor": "#9E8C4C", "dashedLineColor": "#594F2B", "stampColor": "#6D2E46",
        "shadowStampOpacity": 90, "pegs": [{"index": 0, "twin": 1, "type": 0, "position": [-1, 1, 0]}, )" +
           peg1 +
           R"(, {"index": 2, "twin": 3, "type": 0, "position": [1, 1, 0]},
        {"index": 3, "twin": 2, "type": 1, "position": [1, 1, 1.5]}]}]})";
}

TEST(LevelDataLoader, ReadsASoundFile) {
    std::string whyNot;
    const auto content = LevelDataLoader::Parse(File(), &whyNot);
    // Stops here on a refused file, because the lines below dereference the content.
    ASSERT_TRUE(content) << whyNot;
    ASSERT_EQ(content->sponges.size(), 1u);
    EXPECT_EQ(content->sponges[0].size, (engine::Vector3{6, 2, 4}));
    ASSERT_EQ(content->levels.size(), 1u);
    const Gameplay::LevelData& level = content->levels[0];
    EXPECT_EQ(level.figure, "L");
    EXPECT_EQ(level.moveCount, 2);
    EXPECT_FLOAT_EQ(level.squeezeAmount, 0.8f);
    // The hex digits are read in the order red, green, blue: #FF8000 becomes the bytes FF, 80, 00.
    EXPECT_EQ(level.bandColor, engine::Color::FromBytes(0xFF, 0x80, 0x00));
    EXPECT_EQ(level.shadowStampOpacity, 90);
    ASSERT_EQ(level.pegs.size(), 4u);
    EXPECT_EQ(level.pegs[3].twin, 2);
    EXPECT_EQ(level.pegs[3].type, 1);
    // 1.5 has an exact float form, so comparing for equality is reliable.
    EXPECT_EQ(level.pegs[3].position, (engine::Vector3{1, 1, 1.5f}));
    // The result points into the content's own sponge list rather than to a copy, so it is valid
    // only as long as the content lives. An index that no sponge has gives null.
    EXPECT_EQ(Gameplay::FindSponge(*content, 0), &content->sponges[0]);
    EXPECT_EQ(Gameplay::FindSponge(*content, 1), nullptr);
}

// File takes its parts by position, so a case that breaks a late part has to repeat sound values
// for the ones before it. Each case otherwise keeps to the sound file, so the refusal can be put
// down to the one part it changes.
TEST(LevelDataLoader, RefusesBrokenFilesAndSaysWhere) {
    const struct {
        const char* name;
        std::string text;
        // A piece of text the reason must contain, usually the path of the faulty field. Twin
        // faults are expected at peg 0 even though the cases change peg 1: peg 0 names peg 1 as
        // its twin, and with peg 1 naming 9, 1 or 2 instead of 0, the link already fails when seen
        // from peg 0. A number too large for a double fails in the JSON parser, so that case looks
        // for the parser's wording instead of a field.
        const char* where;
    } cases[] = {
        {"not JSON", "{\"format\": 1,", "parse"},
        {"another format", File("2"), "content.format"},
        {"no sponge", File("1", ""), "content.sponges"},
        {"a sponge without a size", File("1", R"({"index": 0, "name": "Wide", "edgeRadius": 0.25})"),
         "sponges[0]"},
        {"an id out of place",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "4"),
         "levels[0].id"},
        {"an unknown sponge",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "1"),
         "levels[0].spongeIndex"},
        {"a colour that is not #RRGGBB",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"orange\""),
         "levels[0].bandColor"},
        {"a twin past the pegs",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 1, "twin": 9, "type": 1, "position": [1, 1, 0]})"),
         "levels[0].pegs[0].twin"},
        {"a peg that is its own twin",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 1, "twin": 1, "type": 1, "position": [1, 1, 0]})"),
         "levels[0].pegs[0].twin"},
        {"a twin that does not name its peg back",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 1, "twin": 2, "type": 1, "position": [1, 1, 0]})"),
         "levels[0].pegs[0].twin"},
        {"a peg index out of place",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 5, "twin": 0, "type": 1, "position": [1, 1, 0]})"),
         "levels[0].pegs[1].index"},
        {"a position of two numbers",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 1, "twin": 0, "type": 1, "position": [1, 1]})"),
         "levels[0].pegs[1].position"},
        // Building a sponge with a side of 60 took seconds and a gigabyte; 1e9 overflowed the grid.
        {"a sponge side of 60",
         File("1", R"({"index": 0, "name": "Huge", "size": [60, 2, 4], "edgeRadius": 0.25})"),
         "sponges[0]: \"Huge\" has a side of 60, longer than the longest a sponge may have (12)"},
        {"a sponge side of 1e9",
         File("1", R"({"index": 0, "name": "W", "size": [6, 1e9, 4], "edgeRadius": 0.25})"),
         "longer than the longest a sponge may have"},
        {"a radius beyond the float range",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 1e300})"),
         "sponges[0].edgeRadius"},
        {"a number beyond any double",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 1e400], "edgeRadius": 0.25})"),
         "number overflow"},
        {"a type that is a text",
         File("1", R"({"index": 0, "name": "W", "size": [6, 2, 4], "edgeRadius": 0.25})", "0", "0",
              "\"#FF8000\"", R"({"index": 1, "twin": 0, "type": "1", "position": [1, 1, 0]})"),
         "levels[0].pegs[1].type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh string for each case keeps an earlier reason from satisfying a later check.
        std::string whyNot;
        // The expectations do not stop the test, so one wrong case still lets the remaining ones
        // run.
        EXPECT_FALSE(LevelDataLoader::Parse(c.text, &whyNot));
        // Searches for a part of the reason, so the wording around the place may change freely.
        EXPECT_NE(whyNot.find(c.where), std::string::npos) << whyNot;
    }
    std::string whyNot;
    // A file that cannot be read is refused in the same way as a broken one, with a reason that
    // names the path.
    EXPECT_FALSE(LevelDataLoader::LoadFile("no/such/levels.json", &whyNot));
    EXPECT_NE(whyNot.find("no/such/levels.json"), std::string::npos);
}

}  // namespace
