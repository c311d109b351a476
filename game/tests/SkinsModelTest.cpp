// The skins model on its own: the ordered list, start-up and restarts, the roles, the target choice, and
// the Main and Trial stages driven by level ends. Skins here are small records whose assets name empty
// templates; the level flow is the scene's bare GameplayController, whose reset flag shows what was asked.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/core/GameplayController.h"
#include "game/debug/DebugOptions.h"
#include "game/level/LevelsManager.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/tests/GameTestSupport.h"

namespace {

using Gameplay::GameplayController;
using Gameplay::GameSettings;
using Stage = GlobalSkinsProcessor::SkinChangeStage;
using Skin = std::shared_ptr<EnvironSkinData>;

class SkinsModelTest : public gametest::GameWorldTest {
protected:
    SkinsModelTest() {
        resources_ = std::make_shared<EnvironSkinResources>();
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
            const std::string templateName = std::string("Env/") + name;
            world.Templates().Register(templateName, [](engine::GameObject&) {});
            resources_->Register(std::string("Skins/") + name,
                                 std::make_shared<const EnvironSkinAssetData>(templateName));
        }
        GameSettings::SkinsOrderNumbered.clear();  // the authored order unless a test sets one
    }

    static Skin Record(const std::string& name, const std::string& asset = "") {
        auto skin = std::make_shared<EnvironSkinData>();
        skin->name = name;
        skin->assetPath = "Skins/" + (asset.empty() ? name : asset);
        return skin;
    }
    static std::vector<Skin> Records(const std::vector<std::string>& names) {
        std::vector<Skin> skins;
        for (const std::string& name : names)
            skins.push_back(Record(name));
        return skins;
    }

    // The model as a scene makes it: configured first, created (start-up) when its object activates.
    GlobalSkinsProcessor* Make(std::vector<Skin> skins, Skin freeSkin = nullptr, bool withPanel = false) {
        if (model_ != nullptr)
            engine::Object::DestroyImmediate(&model_->GetGameObject());
        shown.clear();
        progress.clear();
        stages.clear();
        auto* object = engine::GameObject::Create("Skins");
        object->SetActive(false);
        model_ = object->AddComponent<GlobalSkinsProcessor>();
        model_->SetEnvironSkinsData(std::move(skins));
        model_->FreeSkinData = std::move(freeSkin);
        model_->resources = resources_;
        if (withPanel) {
            panel = engine::GameObject::Create("To Trial Panel");
            panel->SetActive(false);
            model_->toTrialPanel = panel;
        }
        model_->OnSkinChange.Subscribe([this](const GlobalSkinsProcessor::SkinAsset& asset) {
            shown.push_back(asset ? asset->SkinTemplate() : "none");
        });
        model_->OnStageProgressStep.Subscribe([this](float p) { progress.push_back(p); });
        model_->OnStageChanged.Subscribe([this](Stage s) { stages.push_back(s); });
        object->SetActive(true);
        return model_;
    }
    // A restart: a new model made from fresh records of the same names.
    GlobalSkinsProcessor* Restart(const std::vector<std::string>& names) { return Make(Records(names)); }

    static void LevelEnd(int times = 1) {
        for (int i = 0; i < times; ++i)
            Gameplay::GameplayEvents::OnLevelEndAnimationsCompleted.Raise();
    }
    static bool& ResetSkipped() { return GameplayController::Instance().SkipLevelResetOnce; }
    static std::string Name(const Skin& skin) { return skin ? skin->Name() : "none"; }
    static std::vector<std::string> Names(const std::vector<Skin>& skins) {
        std::vector<std::string> names;
        for (const Skin& skin : skins)
            names.push_back(Name(skin));
        return names;
    }

    std::vector<std::string> shown;  // templates of the OnSkinChange raises
    std::vector<float> progress;
    std::vector<Stage> stages;
    engine::GameObject* panel = nullptr;

private:
    std::shared_ptr<EnvironSkinResources> resources_;
    GlobalSkinsProcessor* model_ = nullptr;
};

TEST_F(SkinsModelTest, TheOrderedListFollowsTheSettings) {
    struct Case {
        std::vector<int> order;
        int authored;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{2, 5, 4, 1, 3}, 6, {"A", "C", "F", "E", "B", "D"}},
        {{2, 2, 3}, 4, {"A", "C", "D"}},
        {{}, 3, {"A", "B", "C"}},
        {{0, -1, 9, 1}, 3, {"A", "B"}},
    };
    const std::vector<std::string> all = {"A", "B", "C", "D", "E", "F"};
    for (const Case& c : cases) {
        GameSettings::SkinsOrderNumbered = c.order;
        GlobalSkinsProcessor* model = Make(Records({all.begin(), all.begin() + c.authored}));
        EXPECT_EQ(Names(model->EnvironSkinsData()), c.expected) << c.authored << " authored";
    }

    // Levels to unlock: skin i + 1 takes entry i; the first skin and skins past the entries keep theirs.
    GameSettings::SkinsOrderNumbered.clear();
    GameSettings::LevelToUnlockSkin = {5, 7};
    std::vector<Skin> skins = Records({"A", "B", "C", "D"});
    skins[0]->LevelsAmountToUnlock = 4;
    const std::vector<Skin>& list = Make(skins)->EnvironSkinsData();
    std::vector<int> levels;
    for (const Skin& skin : list)
        levels.push_back(skin->LevelsAmountToUnlock);
    EXPECT_EQ(levels, (std::vector<int>{4, 5, 7, EnvironSkinData::kDefaultLevelsAmountToUnlock}));
}

TEST_F(SkinsModelTest, LockLastSkinRelocksTheLastSkinOnce) {
    Skin last = Record("C");
    last->SetIsPurchased(true);
    last->SetIsLocked(false);
    engine::Prefs::SetInt(GlobalSkinsProcessor::kLockLastSkinKey, 1);
    Make({Record("A"), Record("B"), last});
    EXPECT_TRUE(last->IsLocked());
    EXPECT_FALSE(last->IsPurchased());
    EXPECT_EQ(engine::Prefs::GetInt(GlobalSkinsProcessor::kLockLastSkinKey, -1), 0);

    last->SetIsLocked(false);
    Restart({"A", "B", "C"});
    EXPECT_FALSE(last->IsLocked()) << "only once";
}

TEST_F(SkinsModelTest, FirstRunShowsTheFirstSkinAndTargetsTheFirstLockedOne) {
    GameSettings::SkinsOrderNumbered = {2, 1};
    const std::vector<Skin> skins = Records({"A", "B", "C"});
    GlobalSkinsProcessor* model = Make(skins);
    EXPECT_EQ(model->CurrentSkinData(), skins[0]);
    EXPECT_EQ(model->SelectedSkinData(), skins[0]);
    EXPECT_TRUE(skins[0]->IsPurchased());
    EXPECT_FALSE(skins[0]->IsLocked());
    EXPECT_FALSE(skins[0]->NeverSelected());
    EXPECT_EQ(model->TargetSkinData(), skins[2]) << "the first locked skin of the ordered list";
    EXPECT_EQ(model->CurrentStage(), Stage::Main);
    EXPECT_EQ(model->LevelsCompletedOnStage(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Env/A"}));
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kSelectedSkinNameKey), "A");
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kCurrentSkinNameKey), "A");
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kTargetSkinNameKey), "C");
    EXPECT_EQ(Gameplay::LevelsManager::SkinCount(), 3) << "the level order plans the trials of these skins";
    EXPECT_FALSE(model->SomeUnlockedSkinWasNeverSelected());
}

TEST_F(SkinsModelTest, MainStageThenTrialStageThroughTheDissolvePanel) {
    GameSettings::LevelToUnlockSkin = {2, 2, 2};
    const std::vector<Skin> skins = Records({"A", "B", "C", "D"});
    GlobalSkinsProcessor* model = Make(skins, nullptr, true);
    ASSERT_EQ(model->TargetSkinData(), skins[1]);
    EXPECT_EQ(model->GetMainStageLengh(), 2);

    LevelEnd();
    EXPECT_EQ(progress, (std::vector<float>{0.5f}));
    EXPECT_EQ(model->CurrentStage(), Stage::Main);
    EXPECT_FALSE(ResetSkipped());
    LevelEnd();
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Trial}));
    EXPECT_EQ(model->CurrentStage(), Stage::Trial);
    EXPECT_EQ(model->LevelsCompletedOnStage(), 0);
    EXPECT_TRUE(ResetSkipped()) << "the won level stays on screen";
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(model->ChangeToTrialProcess().IsActive()) << "the panel starts it after its fade-in";
    EXPECT_EQ(model->CurrentSkinData(), skins[0]);

    // The dissolve: the process's operation, completed when the animation ends.
    ObservableProcess::CompletionCallback dissolved;
    model->ChangeToTrialProcess().RegisterOperation(
        [&](ObservableProcess::CompletionCallback done) { dissolved = std::move(done); });
    model->StartChangeToTrialProcess();
    EXPECT_TRUE(model->ChangeToTrialProcess().IsExecuting());
    EXPECT_EQ(model->CurrentSkinData(), skins[0]);
    dissolved();
    EXPECT_EQ(model->CurrentSkinData(), skins[1]) << "the trial skin is shown";
    EXPECT_EQ(model->SelectedSkinData(), skins[0]) << "the selection stays";
    EXPECT_EQ(shown, (std::vector<std::string>{"Env/A", "Env/B"}));
    EXPECT_FALSE(ResetSkipped()) << "the model's reset came (a skipped one clears the flag)";

    progress.clear();
    LevelEnd(3);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Trial, Stage::Main}));
    EXPECT_EQ(model->CurrentStage(), Stage::Main);
    EXPECT_EQ(model->LevelsCompletedOnStage(), 0);
    EXPECT_FALSE(ResetSkipped()) << "the offer panel skips that reset, not the model";

    // What the offer does before the next Main stage: the trial skin unlocked, the next target.
    skins[1]->SetIsLocked(false);
    model->IncrementTargetSkinIndex();
    EXPECT_EQ(model->TargetSkinData(), skins[2]);
}

TEST_F(SkinsModelTest, WithoutADissolvePanelTheChangeToTrialStartsAtOnce) {
    GameSettings::LevelToUnlockSkin = {1};
    const std::vector<Skin> skins = Records({"A", "B"});
    Make(skins);
    GlobalSkinsProcessor* model = Make(skins);  // a second scene start: the roles come from the store
    ObservableProcess::CompletionCallback dissolved;
    model->ChangeToTrialProcess().RegisterOperation(
        [&](ObservableProcess::CompletionCallback done) { dissolved = std::move(done); });
    LevelEnd();
    EXPECT_EQ(model->CurrentStage(), Stage::Trial);
    EXPECT_TRUE(model->ChangeToTrialProcess().IsExecuting());
    ASSERT_TRUE(dissolved);
    dissolved();
    EXPECT_EQ(model->CurrentSkinData(), skins[1]);
}

TEST_F(SkinsModelTest, TheFreeSkinComesAtItsLevelWhateverTheStage) {
    GameSettings::FreeSkinLevel = 3;
    GameSettings::LevelToUnlockSkin = {1};
    Skin free = Record("F");
    GlobalSkinsProcessor* model = Make(Records({"A", "B"}), free);
    engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 2);
    LevelEnd();
    EXPECT_TRUE(free->IsLocked());
    ASSERT_EQ(model->CurrentStage(), Stage::Trial);
    engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 3);
    LevelEnd();
    EXPECT_FALSE(free->IsLocked());
    EXPECT_TRUE(free->IsPurchased());
    EXPECT_FALSE(model->AllRewardedSkinsUnlocked()) << "the free skin is not one of the list";
    EXPECT_TRUE(model->SomeUnlockedSkinWasNeverSelected()) << "but its badge counts";

    // A free skin bearing a listed skin's name takes that skin's roles at start-up.
    Skin namesake = Record("A");
    model = Make(Records({"A", "B"}), namesake);
    EXPECT_EQ(model->SelectedSkinData(), namesake);
}

TEST_F(SkinsModelTest, AfterTheLastTrialTheModelStopsForGood) {
    GameSettings::LevelToUnlockSkin = {2};
    const std::vector<Skin> skins = Records({"A", "B"});
    GlobalSkinsProcessor* model = Make(skins);
    LevelEnd(2);
    ASSERT_EQ(model->CurrentSkinData(), skins[1]) << "no panel: the trial skin at once";
    LevelEnd(3);
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Trial, Stage::Main}))
        << "B is still locked: the offer opens";
    EXPECT_TRUE(model->IsActiveAndEnabled());

    skins[1]->SetIsLocked(false);  // the offer
    model->IncrementTargetSkinIndex();
    EXPECT_EQ(model->TargetSkinData(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kTargetSkinNameKey), "B")
        << "kept until the end";
    EXPECT_FLOAT_EQ(model->GetProgressOnStage(0), 0.0f) << "no target";

    progress.clear();
    LevelEnd();
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kTargetSkinNameKey), "");
    EXPECT_FALSE(model->IsActiveAndEnabled());
    const int counted = model->LevelsCompletedOnStage();
    LevelEnd();
    EXPECT_EQ(model->LevelsCompletedOnStage(), counted) << "nothing counted any more";

    // The next start finds every skin unlocked: the model stays off.
    model = Restart({"A", "B"});
    EXPECT_FALSE(model->IsActiveAndEnabled());
    LevelEnd();
    EXPECT_EQ(model->LevelsCompletedOnStage(), counted);
    EXPECT_EQ(Name(model->CurrentSkinData()), "A") << "the selected skin is still shown";
}

TEST_F(SkinsModelTest, RestartsFindTheRolesAgain) {
    GameSettings::LevelToUnlockSkin = {1, 1};
    const std::vector<std::string> names = {"A", "B", "C"};
    Make(Records(names));
    LevelEnd();  // Main ends: B's trial, shown at once (no panel)

    // During the trial the unkept trial skin is shown again.
    GlobalSkinsProcessor* model = Restart(names);
    EXPECT_EQ(model->CurrentStage(), Stage::Trial);
    EXPECT_EQ(Name(model->CurrentSkinData()), "B");
    EXPECT_EQ(Name(model->TargetSkinData()), "B");
    EXPECT_EQ(Name(model->SelectedSkinData()), "A");

    // Killed while the offer was open (trial over, B unlocked and not kept): the selected skin.
    LevelEnd(3);
    ASSERT_EQ(model->CurrentStage(), Stage::Main);
    model->EnvironSkinsData()[1]->SetIsLocked(false);
    model = Restart(names);
    EXPECT_EQ(Name(model->CurrentSkinData()), "A");
    EXPECT_EQ(Name(model->TargetSkinData()), "B") << "the offer had not chosen the next one";

    // The selected skin's name no longer matches a skin: the starting skin is shown and selected.
    engine::Prefs::SetString(GlobalSkinsProcessor::kCurrentSkinNameKey, "B");
    engine::Prefs::SetString(GlobalSkinsProcessor::kSelectedSkinNameKey, "Gone");
    model = Restart(names);
    EXPECT_EQ(Name(model->CurrentSkinData()), "A");
    EXPECT_EQ(Name(model->SelectedSkinData()), "A");

    // A current name that matches no skin takes the first-run path.
    engine::Prefs::SetString(GlobalSkinsProcessor::kCurrentSkinNameKey, "Gone");
    model = Restart(names);
    EXPECT_EQ(shown, (std::vector<std::string>{"Env/A"}));
    EXPECT_EQ(Name(model->SelectedSkinData()), "A");

    // No skins at all: nothing.
    model = Make({});
    EXPECT_EQ(model->CurrentSkinData(), nullptr);
    EXPECT_EQ(model->TargetSkinData(), nullptr);
    EXPECT_EQ(model->GetPrevTargetSkinData(), nullptr);
    EXPECT_EQ(Gameplay::LevelsManager::SkinCount(), 1);
}

TEST_F(SkinsModelTest, SettingSkins) {
    std::vector<Skin> skins = Records({"A", "B", "C"});
    skins.push_back(Record("A2", "A"));  // shares A's asset
    skins.push_back(Record("X", "Missing"));
    GlobalSkinsProcessor* model = Make(skins);
    shown.clear();

    model->SetCurrentSkin(skins[3], false);
    EXPECT_EQ(model->CurrentSkinData(), skins[0]) << "the asset already shown: nothing changes";
    EXPECT_EQ(engine::Prefs::GetString(GlobalSkinsProcessor::kCurrentSkinNameKey), "A");
    model->SetCurrentSkin(skins[4], true);
    EXPECT_EQ(model->CurrentSkinData(), skins[0]) << "no asset: not shown";
    EXPECT_EQ(model->SelectedSkinData(), skins[0]) << "and not selected either";
    EXPECT_TRUE(shown.empty());

    // A shop selection during a trial changes only the selection; declining the offer then shows it.
    engine::Prefs::SetInt(GlobalSkinsProcessor::kCurrentStageKey, static_cast<int>(Stage::Trial));
    model->SetCurrentSkin(skins[1], false);
    skins[2]->SetIsPurchased(true);
    skins[2]->SetIsLocked(false);
    EXPECT_TRUE(model->SomeUnlockedSkinWasNeverSelected());
    model->SetSelectedSkin(skins[2]);
    EXPECT_FALSE(skins[2]->NeverSelected());
    EXPECT_FALSE(model->SomeUnlockedSkinWasNeverSelected());
    EXPECT_EQ(model->CurrentSkinData(), skins[1]);
    model->RevertCurrentSkinToSelected();
    EXPECT_EQ(model->CurrentSkinData(), skins[2]);
    EXPECT_EQ(shown, (std::vector<std::string>{"Env/B", "Env/C"}));

    EXPECT_TRUE(DebugOptions::Current()->Invoke("UnlockAndPurchaseAll"));
    for (const Skin& skin : model->EnvironSkinsData()) {
        EXPECT_TRUE(skin->IsPurchased()) << skin->Name();
        EXPECT_FALSE(skin->IsLocked()) << skin->Name();
    }
    EXPECT_TRUE(model->AllRewardedSkinsUnlocked());
}

TEST_F(SkinsModelTest, TheTargetIsTheNextLockedSkin) {
    const std::vector<Skin> skins = Records({"A", "B", "C", "D"});
    GlobalSkinsProcessor* model = Make(skins);
    struct Case {
        const char* stored;
        const char* next;
    };
    for (const Case c : {Case{"B", "C"}, Case{"D", "B"}, Case{"Gone", "B"}, Case{"A", "B"}}) {
        engine::Prefs::SetString(GlobalSkinsProcessor::kTargetSkinNameKey, c.stored);
        model->IncrementTargetSkinIndex();
        EXPECT_EQ(Name(model->TargetSkinData()), c.next) << "after " << c.stored;
    }
    EXPECT_EQ(Name(model->GetPrevTargetSkinData()), "A");
    model->IncrementTargetSkinIndex();  // C
    EXPECT_EQ(Name(model->GetPrevTargetSkinData()), "B");
}

TEST_F(SkinsModelTest, StageProgressEdges) {
    // A target of 0 levels: infinite progress, so the first counted level ends the Main stage.
    GameSettings::LevelToUnlockSkin = {0};
    GlobalSkinsProcessor* model = Make(Records({"A", "B"}));
    LevelEnd();
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_TRUE(std::isinf(progress[0]));
    EXPECT_EQ(model->CurrentStage(), Stage::Trial);

    // A stored stage that is neither Main nor Trial is damage: it starts at Main, so the progression goes on
    // (here the first counted level ends the Main stage again) instead of staying at 0 for ever.
    for (const int damaged : {7, 0, -1}) {
        SCOPED_TRACE(damaged);
        engine::Prefs::SetInt(GlobalSkinsProcessor::kCurrentStageKey, damaged);
        model = Make(Records({"A", "B"}));
        LevelEnd();
        EXPECT_TRUE(std::isinf(progress.at(0)));
        EXPECT_EQ(stages, (std::vector<Stage>{Stage::Trial}));
        EXPECT_EQ(model->LevelsCompletedOnStage(), 0);
    }
    engine::Prefs::SetInt(GlobalSkinsProcessor::kCurrentStageKey, 7);
    EXPECT_EQ(model->CurrentStage(), Stage::Main);
    EXPECT_EQ(engine::Prefs::GetInt(GlobalSkinsProcessor::kCurrentStageKey), static_cast<int>(Stage::Main));

    // The one-shot skip: that level end is not counted.
    model->SkipLevelCompleteAsProgressStepOnce = true;
    LevelEnd();
    EXPECT_FALSE(model->SkipLevelCompleteAsProgressStepOnce);
    EXPECT_EQ(model->LevelsCompletedOnStage(), 0);

    // A disabled model does not listen; enabled again it does (the Main stage of 0 levels ends at once).
    model->SetEnabled(false);
    LevelEnd();
    EXPECT_EQ(model->CurrentStage(), Stage::Main);
    model->SetEnabled(true);
    LevelEnd();
    EXPECT_EQ(model->CurrentStage(), Stage::Trial);
}

}  // namespace
