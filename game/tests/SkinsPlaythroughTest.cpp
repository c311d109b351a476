// The skins in the whole game scene: the trial levels in the level order, the environment of the current
// skin, two wins bringing the first trial (its skin and its first level at the level end), a restart during
// the trial, and the debug action that ends the progression.

#include <vector>

#include "game/skins/EnvironSkinObjectChangeController.h"
#include "game/skins/GenericSkinController.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/SkinContent.h"
#include "game/skins/panels/SkinPanelsLayout.h"
#include "game/tests/PlaythroughTestSupport.h"

namespace {

using Gameplay::GameSettings;
using Gameplay::LevelsManager;
using Stage = GlobalSkinsProcessor::SkinChangeStage;

class SkinsPlaythrough : public gametest::PlaythroughTest {
protected:
    GlobalSkinsProcessor& Skins() {
        GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
        if (skins == nullptr)
            throw std::runtime_error("no skins model");
        return *skins;
    }
    std::string Environment() {
        auto* controller = engine::Object::FindObjectOfType<EnvironSkinObjectChangeController>();
        if (controller == nullptr || controller->CurrentSkinObject() == nullptr)
            return "none";
        return controller->CurrentSkinObject()->Name();
    }
    void WinAndWait() {
        PlayPerfectly();
        ASSERT_GE(events.TimeOf("successful"), 0.0);
        Step(Gameplay::GameplayController::kNextLevelDelay);
    }
};

TEST_F(SkinsPlaythrough, TwoWinsBringTheFirstTrialWithItsSkinAndLevels) {
    Start();
    const std::vector<int> begins = {0,  3,  43, 46, 72, 62, 1, 91, 4,  67,
                                     20, 23, 89, 50, 58, 21, 8, 56, 28, 33};
    ASSERT_EQ(GameSettings::LevelOrder.size(), GameSettings::DefaultLevelOrder().size() + 15);
    EXPECT_EQ(std::vector<int>(GameSettings::LevelOrder.begin(), GameSettings::LevelOrder.begin() + 20),
              begins);
    EXPECT_EQ(Environment(), "Wood");
    EXPECT_EQ(Skins().TargetSkinData()->Name(), "Cozy");

    Record();
    WinAndWait();
    EXPECT_EQ(Skins().CurrentStage(), Stage::Main);
    EXPECT_FLOAT_EQ(Skins().GetProgressOnStage(0), 0.5f);
    Settle();
    events = {};
    WinAndWait();
    // The cover fades in and the dissolve plays; the trial's skin and first level come at its end.
    Step(static_cast<double>(SkinPanels::SkinPanelsLayout::kDissolveYield +
                             SkinPanels::SkinPanelsLayout::kDissolveLength) +
         0.1);
    EXPECT_EQ(Skins().CurrentStage(), Stage::Trial);
    EXPECT_EQ(Skins().CurrentSkinData()->Name(), "Cozy");
    EXPECT_EQ(Skins().SelectedSkinData()->Name(), "Wood");
    EXPECT_EQ(Environment(), "Cozy");
    EXPECT_EQ(events.Count("started"), 1) << "one set-up after the level end";
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 43) << "the trial's first level";
    const auto& fashion = Skins().EnvironSkinsData().back();
    ASSERT_EQ(fashion->Name(), "Fashion");
    EXPECT_TRUE(fashion->IsPurchased()) << "the free skin at the second won level";
    world.Step(kFrame);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GenericSkinController>().size(), 1u);

    // A new run during the trial continues it.
    GameSettings::ResetToDefaults();
    world.Scenes().LoadScene(Gameplay::kGameSceneName);
    world.Step(kFrame);
    EXPECT_EQ(Skins().CurrentStage(), Stage::Trial);
    EXPECT_EQ(Environment(), "Cozy");
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 43);
}

TEST_F(SkinsPlaythrough, UnlockingEverythingEndsTheProgressionAtTheNextLevelEnd) {
    GameSettings::LevelOrder = {3, 0};
    Start();
    EXPECT_TRUE(DebugOptions::Current()->Invoke("UnlockAndPurchaseAll"));
    PressKey(engine::KeyCode::C);
    EXPECT_EQ(Skins().TargetSkinData(), nullptr);
    EXPECT_FALSE(Skins().IsActiveAndEnabled());
    EXPECT_EQ(Environment(), "Wood");
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 0) << "the level flow goes on";
}

}  // namespace
