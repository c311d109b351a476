// The level rules catch each kind of unplayable level.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/level/LevelRules.h"

namespace {

using Gameplay::LevelContent;
using Gameplay::LevelData;
using Gameplay::LevelRules;
using Gameplay::PegData;

// A valid "T" on the default 6 x 2 x 4 sponge: its flat top reaches 2.75 in x and 1.75 in z.
LevelData T() {
    // The sponge index, squeeze amount and opacity keep their defaults, which must themselves
    // satisfy the rules for this level to count as sound.
    LevelData level;
    level.figure = "T";
    level.moveCount = 2;
    // Each entry is index, twin, type and position. The bar is 3 long at z = 1 and the stem 2.2
    // long, from z = 1 to -1.2; y = 1 is the top of a sponge 2 high.
    level.pegs = {
        {0, 1, 0, {-1.5f, 1, 1}}, {1, 0, 1, {1.5f, 1, 1}}, {2, 3, 0, {0, 1, 1}}, {3, 2, 1, {0, 1, -1.2f}}};
    return level;
}

LevelContent ContentOf(std::vector<LevelData> levels) {
    LevelContent content;
    content.format = 1;
    content.sponges = {{0, "Wide", {6, 2, 4}, 0.25f}};
    // Ids are rewritten to match the positions, so the same level can be passed twice and become
    // levels 0 and 1.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].id = static_cast<int>(i);
    content.levels = std::move(levels);
    return content;
}

TEST(LevelRules, AcceptASoundLevel) {
    EXPECT_EQ(LevelRules::Check(ContentOf({T()})), std::vector<std::string>{});
}

TEST(LevelRules, CatchEachBrokenRule) {
    const struct {
        const char* name;
        std::function<void(LevelData&)> breakIt;
        // Text expected in the first problem. The peg at x = 2.6 is refused although the flat top
        // reaches 2.75, so pegs must also keep some distance from the edge.
        const char* problem;
    } cases[] = {
        {"an odd peg count",
         [](LevelData& l) {
             l.pegs.push_back({4, 0, 0, {0, 1, 0}});
         },
         "do not make pairs"},
        {"no pegs",
         [](LevelData& l) {
             l.pegs.clear();
             // Zero moves agree with zero pairs, which leaves the missing pegs as the fault to
             // report.
             l.moveCount = 0;
         },
         "do not make pairs"},
        {"a peg beside the top", [](LevelData& l) { l.pegs[1].position.x = 2.6f; },
         "not on the sponge's top"},
        {"a peg in the air", [](LevelData& l) { l.pegs[3].position.y = 1.5f; }, "not on the sponge's top"},
        {"a one-sided twin", [](LevelData& l) { l.pegs[1].twin = 3; }, "no symmetric twin"},
        {"two ends of type 1", [](LevelData& l) { l.pegs[0].type = 1; }, "exactly one end of type 1"},
        {"no end of type 1", [](LevelData& l) { l.pegs[3].type = 0; }, "exactly one end of type 1"},
        {"more moves than pairs", [](LevelData& l) { l.moveCount = 3; }, "move count 3 for 2 pairs"},
        {"a pair shorter than a band", [](LevelData& l) { l.pegs[3].position.z = 0.2f; }, "only 0.800 long"},
        {"two pairs on one line",
         [](LevelData& l) {
             // Puts the stem beside the bar, parallel and only 0.1 away: near enough to count as
             // one line without being exactly collinear.
             l.pegs[2].position = {-1.0f, 1, 1.1f};
             l.pegs[3].position = {1.0f, 1, 1.1f};
         },
         "pairs 0 and 1 lie on one line"},
        {"no squeeze", [](LevelData& l) { l.squeezeAmount = 0.0f; }, "squeeze amount"},
        {"an opacity over 100", [](LevelData& l) { l.shadowStampOpacity = 120; }, "stamp shadow opacity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData level = T();
        c.breakIt(level);
        const std::vector<std::string> problems = LevelRules::Check(ContentOf({level}));
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(problems.front().rfind("level 0 (T): ", 0), 0u) << problems.front();
    }
}

TEST(LevelRules, CatchALevelThatRepeatsAnother) {
    const std::vector<std::string> problems = LevelRules::Check(ContentOf({T(), T()}));
    // Comparing the whole list also shows that the repeat is reported once, on the later level.
    EXPECT_EQ(problems, std::vector<std::string>{"level 1 has the pegs of level 0"});
}

TEST(LevelRules, LineSeparationIsZeroOnlyForCollinearSegments) {
    const engine::Vector3 a{0, 1, 0}, b{2, 1, 0};
    // The segments do not touch, as x runs 0 to 2 and 3 to 5, yet they share a line, so the
    // separation is 0.
    EXPECT_FLOAT_EQ(LevelRules::LineSeparation(a, b, {3, 1, 0}, {5, 1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(LevelRules::LineSeparation(a, b, {0, 1, 1}, {2, 1, 1}), 2.0f) << "parallel, 1 apart";
    // Crossing lines: the segment nearer the other's line decides.
    EXPECT_FLOAT_EQ(LevelRules::LineSeparation(a, b, {1, 1, -0.1f}, {1, 1, 3}), 2.0f);
}

}  // namespace
