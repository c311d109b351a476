// The committed level content (assets/levels/levels.json): complete for the level order, within the rules,
// solvable band by band through the matching, growing in difficulty, and never showing the same target
// twice in a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/core/GameSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelPictures.h"
#include "game/level/LevelRules.h"
#include "game/level/LevelTemplates.h"
#include "game/mechanics/NodeController.h"
#include "game/tests/GameTestSupport.h"

namespace {

using Gameplay::GameSettings;
using Gameplay::LevelContent;
using Gameplay::LevelDataLoader;

// Loads the shipped level content once and hands the same object to the tests here, which judge it
// from several sides. They check that the ids named by the settings exist, that the rules hold,
// that the band counts rise and that neighbouring levels draw different pictures. The play test
// goes further: it builds each level from its template and lays the bands through a
// NodeController. Levels are looked up by id as a plain index into the list, so ids and positions
// have to agree, which the loader enforces.
const LevelContent& Content() {
    static const auto content = LevelDataLoader::LoadDefault();
    // A failed load leaves a null pointer in the static, so later calls throw again instead of
    // loading a second time.
    if (!content)
        throw std::runtime_error("the level content does not load");
    return *content;
}

TEST(LevelContent, HasALevelForEveryIdTheSettingsName) {
    std::string whyNot;
    // Loading by hand first puts the loader's own reason in the failure message; Content() could
    // only say that the load failed.
    ASSERT_TRUE(LevelDataLoader::LoadFile(LevelDataLoader::kDefaultPath, &whyNot)) << whyNot;
    const int count = static_cast<int>(Content().levels.size());
    // The difficulty test below reads the first 97 positions of the order, so the content may grow
    // but not shrink below that.
    EXPECT_GE(count, 97);
    std::vector<int> named = GameSettings::DefaultLevelOrder();
    // The begin and end of each range come from two separate calls, so both must reach the same
    // stored list.
    for (int theme = 1; theme <= 5; ++theme)
        named.insert(named.end(), GameSettings::ThemeLevelOrder(theme)->begin(),
                     GameSettings::ThemeLevelOrder(theme)->end());
    // An id is used as an index: with 97 levels, 96 is the highest that can be named.
    for (int id : named)
        EXPECT_LT(id, count);
}

TEST(LevelContent, KeepsEveryLevelRule) {
    const std::vector<std::string> problems = Gameplay::LevelRules::Check(Content());
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
    for (const Gameplay::LevelData& level : Content().levels)
        EXPECT_FALSE(level.figure.empty()) << "level " << level.id;
}

// Bands laid from peg to peg, as a player following the figure would (at the touch area's height, just under
// the pegs), in the level's order and again backwards: each one matches its own pair, perfectly.
class LevelContentPlay : public gametest::GameWorldTest {};

TEST_F(LevelContentPlay, EveryLevelIsSolvedByFollowingItsLines) {
    const auto names = Gameplay::LevelTemplates::Register(world.Templates(), LevelDataLoader::LoadDefault());
    // One controller plays every level in both directions, which is why it is reset at the end of
    // each round.
    auto* controller = engine::GameObject::Create("Nodes")->AddComponent<Gameplay::NodeController>();
    for (const Gameplay::LevelData& data : Content().levels) {
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(data.id) + " (" + data.figure + ")" +
                         (backwards ? ", backwards" : ""));
            auto* level =
                engine::Object::Instantiate<Gameplay::Level>(names.levels[static_cast<std::size_t>(data.id)]);
            ASSERT_NE(level, nullptr);
            const auto nodes = level->nodes;
            controller->Initialize(*level);

            std::vector<std::size_t> firstEnds;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                // Each pair has exactly one end of type 1, so the other ends give one entry per
                // pair. Types 0, 1, 0, 1 yield the indices 0 and 2.
                if (nodes[i]->NodeType != 1)
                    firstEnds.push_back(i);
            }
            ASSERT_EQ(static_cast<int>(firstEnds.size()), level->MoveCount);
            if (backwards)
                std::reverse(firstEnds.begin(), firstEnds.end());
            for (const std::size_t i : firstEnds) {
                Gameplay::Node* from = &*nodes[i];
                Gameplay::Node* to = &*from->TwinNode;
                // In the backwards round the bands are laid in reverse order and each one also
                // starts at its type 1 end.
                if (backwards)
                    std::swap(from, to);
                const engine::Vector3 under{0.0f, -0.001f, 0.0f};
                controller->OnStretchModeDown(from->Position() + under);
                controller->OnStretchModeUp(to->Position() + under);
                EXPECT_TRUE(controller->IsErrorZero());
                // The nodes keep the order of the gesture: the first is where the stretch began,
                // the second where it was released.
                EXPECT_EQ(controller->CurrentNode1(), from);
                EXPECT_EQ(controller->CurrentNode2(), to);
                // The last entry belongs to the band just laid.
                EXPECT_LT(controller->NoSnapErrors().back(), 0.01f);
            }
            EXPECT_TRUE(controller->UnusedNodes().empty());
            EXPECT_EQ(controller->GetAccuracy(), 100);
            // A perfect play must lie strictly above the pass mark, or no play could pass the
            // level.
            EXPECT_GT(controller->GetAccuracy(), GameSettings::MinAccuracyToPassLevel);
            controller->Reset();
            engine::Object::Destroy(&level->GetGameObject());
            // Destroy takes effect during a world step, so the old level is gone before the next
            // one is built.
            world.Step(0.02);
        }
    }
}

TEST(LevelContent, DifficultyGrowsAlongTheLevelOrder) {
    const std::vector<int> order = GameSettings::DefaultLevelOrder();
    std::vector<int> bands;
    for (std::size_t position = 0; position < 97; ++position)
        bands.push_back(Content().levels[static_cast<std::size_t>(order[position])].moveCount);
    EXPECT_LE(bands.front(), 2) << "the first level is one or two bands";
    EXPECT_GE(*std::min_element(bands.begin(), bands.end()), 1);
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 8);
    // Averages the half-open range [from, to), which must not be empty. For bands 1, 2, 3,
    // average(0, 2) is 1.5.
    const auto average = [&](std::size_t from, std::size_t to) {
        return std::accumulate(bands.begin() + static_cast<std::ptrdiff_t>(from),
                               bands.begin() + static_cast<std::ptrdiff_t>(to), 0.0) /
               static_cast<double>(to - from);
    };
    EXPECT_LT(average(0, 20), 3.0);
    EXPECT_GT(average(77, 97), 6.5);
    // Compares neighbouring tens, from 10-19 against 0-9 up to 80-89 against 70-79. Positions 90
    // to 96 do not fill a ten and count only in the average of the last twenty.
    for (std::size_t decade = 10; decade + 10 <= 97; decade += 10)
        EXPECT_GE(average(decade, decade + 10), average(decade - 10, decade)) << "positions " << decade;
}

TEST(LevelContent, ConsecutiveLevelsShowDifferentTargets) {
    std::vector<std::vector<std::uint8_t>> pixels;
    for (const Gameplay::LevelData& level : Content().levels) {
        const auto target = Gameplay::LevelPictures::MakeTarget(level);
        const auto bytes = target->Texture()->RawData();
        // Copies the bytes, since the target goes out of scope at the end of each turn.
        pixels.emplace_back(bytes.begin(), bytes.end());
    }
    const std::vector<int> order = GameSettings::DefaultLevelOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int id = order[i];
        const int next = order[(i + 1) % order.size()];  // the order wraps around
        // Comparing pixels catches both an id that follows itself and two different levels whose
        // pictures come out identical.
        EXPECT_NE(pixels[static_cast<std::size_t>(id)], pixels[static_cast<std::size_t>(next)])
            << "positions " << i << " and " << i + 1 << ": levels " << id << " and " << next;
    }
}

}  // namespace
