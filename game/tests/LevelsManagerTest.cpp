// The level order: the persisted player level index, the wrap-around choice of the level id, the trial-level
// insertion, and building the current level from its template.

#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/level/Level.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelsManager.h"
#include "game/tests/GameTestSupport.h"

namespace {

using Gameplay::GameSettings;
using Gameplay::LevelsManager;

// Follows a stored player index on its way to a built level: the index is read from the
// preferences, wrapped round the level order to give a level id, and the id picks the template to
// instantiate. The fixture writes the index straight into the preferences and gets the manager
// through Instance(). Enabling a manager also inserts trial levels into the shared order,
// depending on a static skin count source, so that source has to be set before the manager first
// appears. The level-building tests call GetLevels() first, to fill the list of templates.
class LevelsManagerTest : public gametest::GameWorldTest {
protected:
    // The source is static and would outlive the test; left in place, it would lengthen the level
    // order for the next manager.
    ~LevelsManagerTest() override { LevelsManager::SetSkinCountSource(nullptr); }

    LevelsManager& Manager() { return LevelsManager::Instance(); }
    // Goes round the manager, so a test can store values the manager itself would not write, such
    // as -4.
    void SetIndex(int index) { engine::Prefs::SetInt("PlayerLevelIndex", index); }
};

TEST_F(LevelsManagerTest, PlayerLevelIndexIsPersistedAndNeverNegative) {
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0);
    EXPECT_TRUE(engine::Prefs::HasKey("PlayerLevelIndex")) << "the default is stored at the first read";

    Manager().IncreasePlayerLevelIndex();
    // A win moves the index on by one, just like the explicit increase: 0, 1, 2.
    Manager().OnLevelSuccessful();
    EXPECT_EQ(engine::Prefs::GetInt("PlayerLevelIndex"), 2);

    Manager().DecreasePlayerLevelIndex();
    Manager().DecreasePlayerLevelIndex();
    Manager().DecreasePlayerLevelIndex();  // the debug previous-level action at level 0
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0);

    SetIndex(-4);  // as an older build may have left it
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0);
    // The read above also repairs the stored value, so this check has to come after it.
    EXPECT_EQ(engine::Prefs::GetInt("PlayerLevelIndex"), 0);
    EXPECT_EQ(Manager().GetCurrentLevelID(), 0);

    SetIndex(std::numeric_limits<int>::max());  // a win there keeps the index, never wraps below 0
    Manager().OnLevelSuccessful();
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), std::numeric_limits<int>::max());
}

TEST_F(LevelsManagerTest, TheLevelOrderWrapsAround) {
    // The order has 177 entries and the id is found at the index modulo 177. Index 3 * 177 + 4 =
    // 535 leaves 4, the position of id 20.
    const struct {
        int playerLevelIndex;
        int levelId;
    } cases[] = {{0, 0}, {1, 3}, {96, 96}, {97, 24}, {176, 39}, {177, 0}, {178, 3}, {3 * 177 + 4, 20}};
    for (const auto& c : cases) {
        SetIndex(c.playerLevelIndex);
        EXPECT_EQ(Manager().GetCurrentLevelID(), c.levelId) << "index " << c.playerLevelIndex;
        EXPECT_EQ(LevelsManager::CurrentLevelID(), c.levelId);
    }
}

TEST_F(LevelsManagerTest, TrialLevelsFollowEverySkinsSpacing) {
    std::vector<int> order = GameSettings::DefaultLevelOrder();
    // Six skins give five trial blocks, one for each skin after the first. Each block holds three
    // levels, so 177 + 15 = 192. The blocks start at positions 2, 7, 12, 17 and 22, with two
    // ordinary levels between one block and the next.
    ASSERT_TRUE(LevelsManager::InsertTrialLevels(order, 6));
    ASSERT_EQ(order.size(), 192u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 26),
              (std::vector<int>{0,  3,  43, 46, 72, 62, 1,  91, 4,  67, 20, 23, 89,
                                50, 58, 21, 8,  56, 28, 33, 31, 54, 54, 52, 8,  26}));

    // Theme numbers without a list insert nothing but still take their place in the spacing.
    GameSettings::SkinsOrderNumbered = {0, 6, 2};
    // The insertion edits the list in place, so each part of the test starts from a new default
    // order.
    order = GameSettings::DefaultLevelOrder();
    ASSERT_TRUE(LevelsManager::InsertTrialLevels(order, 4));
    ASSERT_EQ(order.size(), 180u);
    // Four skins use the three themes 0, 6 and 2. The first two insert nothing but still move the
    // position on from 2 to 7 to 12, where theme 2 puts 43, 46 and 72.
    EXPECT_EQ(std::vector<int>(order.begin() + 10, order.begin() + 16),
              (std::vector<int>{26, 36, 43, 46, 72, 40}));

    order = GameSettings::DefaultLevelOrder();
    EXPECT_TRUE(LevelsManager::InsertTrialLevels(order, 1)) << "one skin, no trials";
    EXPECT_EQ(order, GameSettings::DefaultLevelOrder());
}

TEST_F(LevelsManagerTest, TrialListsThatDoNotFitLeaveTheOrderAlone) {
    const struct {
        const char* name;
        // Both lists need an entry for every skin after the first, so three skins need two.
        std::vector<int> spacing;
        std::vector<int> themes;
        int skinCount;
    } cases[] = {
        {"spacing shorter than the skins", {2}, {1, 2}, 3},
        {"themes shorter than the skins", {2, 2}, {1}, 3},
        {"a position past the end", {2, 200}, {1, 2}, 3},
        {"a negative position", {-3}, {1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings::LevelToUnlockSkin = c.spacing;
        GameSettings::SkinsOrderNumbered = c.themes;
        std::vector<int> order = GameSettings::DefaultLevelOrder();
        std::string whyNot;
        EXPECT_FALSE(LevelsManager::InsertTrialLevels(order, c.skinCount, &whyNot));
        EXPECT_FALSE(whyNot.empty());
        // The insertion is all or nothing: in the case {2, 200} the first block would fit at
        // position 2, yet it must not remain in the order.
        EXPECT_EQ(order, GameSettings::DefaultLevelOrder());
    }
}

TEST_F(LevelsManagerTest, EnablingTheManagerInsertsTheTrialLevels) {
    LevelsManager::SetSkinCountSource([] { return 6; });
    // Called only for its effect: the first access brings up the manager, which inserts the trial
    // levels as it is enabled.
    Manager();
    EXPECT_EQ(GameSettings::LevelOrder.size(), 192u);

    // Puts back the plain order, so the second manager does not start from the 192 entries left by
    // the first.
    GameSettings::ResetToDefaults();
    LevelsManager::SetSkinCountSource(nullptr);
    engine::GameObject::Create("Second scene's manager")->AddComponent<LevelsManager>();
    EXPECT_EQ(GameSettings::LevelOrder.size(), 177u) << "a single skin has no trial levels";
}

TEST_F(LevelsManagerTest, CreateNewLevelBuildsTheLevelTheIndexDesignates) {
    LevelsManager& manager = Manager();
    manager.GetLevels();
    const auto content = Gameplay::LevelDataLoader::LoadDefault();
    ASSERT_TRUE(content);
    ASSERT_EQ(manager.Levels().size(), content->levels.size());

    SetIndex(1);  // level id 3
    Gameplay::Level* first = manager.CreateNewLevel(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "Level 3");
    EXPECT_EQ(first->MoveCount, content->levels[3].moveCount);
    EXPECT_EQ(manager.CurrentLevel(), first);

    // The Ref turns false once its level is destroyed, while the raw pointer would be left
    // dangling after the step.
    const engine::Ref<Gameplay::Level> previous = first;
    Gameplay::Level* editing = manager.CreateNewLevel(true);
    ASSERT_NE(editing, nullptr);
    EXPECT_TRUE(editing->nodes.empty()) << "the empty level of level-editing mode";
    world.Step(0.02);
    EXPECT_FALSE(previous) << "the previous level is destroyed";

    manager.SetLevels({"Levels/Level 0"});
    // The index is still 1, so the id is still 3. An id past the end of the list gives null and a
    // logged error instead of a read out of range.
    EXPECT_EQ(manager.CreateNewLevel(false), nullptr) << "id 3 has no template in a list of one";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level 3"));
}

// A level asks for the pictures of the level its win leads to: the next in the order, round the end.
TEST_F(LevelsManagerTest, ANewLevelAsksAheadForThePicturesOfTheLevelAfterIt) {
    LevelsManager& manager = Manager();
    manager.GetLevels();
    std::vector<int> asked;
    // Records the requested ids in place of drawing any pictures.
    manager.SetPicturesAhead([&](int id) { asked.push_back(id); });
    const int last = static_cast<int>(GameSettings::LevelOrder.size()) - 1;
    // With 177 entries the last index is 176, whose successor is position 0.
    for (const int index : {0, 1, last}) {
        SetIndex(index);
        ASSERT_NE(manager.CreateNewLevel(false), nullptr);
    }
    ASSERT_NE(manager.CreateNewLevel(true), nullptr);  // level editing plays no order
    // Exactly three requests are expected, so this also proves that the level-editing call asked
    // for nothing.
    EXPECT_EQ(asked, (std::vector<int>{GameSettings::LevelOrder[1], GameSettings::LevelOrder[2],
                                       GameSettings::LevelOrder[0]}));
}

}  // namespace
