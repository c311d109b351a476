// The skin panels, the hint button and the settings screen in the whole game scene, played through
// injected touches: two wins bring the dissolve and the trial, three trial wins bring the offer over the
// finished level, a tap declines it; a watched video gives the hint; the settings switches store what a tap
// changes.

#include "engine/ui/Button.h"
#include "game/feedback/SoundController.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/panels/SkinPanelsLayout.h"
#include "game/tests/PlaythroughTestSupport.h"
#include "game/tests/SkinPanelsTestSupport.h"
#include "game/ui/HintButton.h"
#include "game/ui/IngameContent.h"
#include "game/ui/SettingsScreen.h"

namespace {

using Gameplay::GameplayController;
using Gameplay::LevelsManager;
using Prototypes::Kestrel::SkinMainProgressPanel;
using Prototypes::Kestrel::SkinOfferPanel;
using Prototypes::Kestrel::SkinTrialProgressPanel;
using Stage = GlobalSkinsProcessor::SkinChangeStage;

// These tests look up the scene's own objects instead of building any, then win levels or tap
// buttons and read the panels, the skins model and the stored settings.
class SkinPanelsPlaythrough : public gametest::PlaythroughTest {
protected:
    template <typename T>
    static T& Find() {
        // The `true` includes inactive objects, without which closed panels and the hidden
        // settings screen would not be found. A missing one throws, which ends the test before a
        // null is used.
        T* found = engine::Object::FindObjectOfType<T>(true);
        if (found == nullptr)
            throw std::runtime_error("not in the scene");
        return *found;
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on. On return the
    // next-level delay has just passed and nothing has settled, so callers can look at that very
    // moment.
    void Win() {
        PlayPerfectly();
        ASSERT_TRUE(flow->IsFinishing());
        Step(GameplayController::kNextLevelDelay);
    }
    // The button on `name`'s object below `root`.
    static engine::Button& ButtonNamed(const engine::Component& root, const char* name) {
        // Inactive children are searched too, and the first button with the name wins, so names
        // must be unique below `root`.
        for (engine::Button* button : root.GetGameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject().Name() == name)
                return *button;
        }
        throw std::runtime_error(std::string("no button ") + name);
    }
};

TEST_F(SkinPanelsPlaythrough, TwoWinsBringTheTrialAndItsEndTheOfferOverTheFinishedLevel) {
    Start();
    auto& skins = *GlobalSkinsProcessor::Instance();
    auto& main = Find<SkinMainProgressPanel>();
    auto& trial = Find<SkinTrialProgressPanel>();
    auto& offer = Find<SkinOfferPanel>();
    EXPECT_TRUE(main.IsOpen());

    Win();
    Settle();
    // There is no Settle() after the second win, because the cover and the waiting level can only
    // be seen before the dissolve has played.
    Win();
    EXPECT_TRUE(Find<Gameplay::ToTrialPanel>().GetGameObject().ActiveSelf()) << "the cover is up";
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 3) << "the won level waits under the cover";
    // The dissolve ends about 2 s after the level end, so 2.1 s lands just after the switch to the
    // trial skin and its first level, 43.
    Step(2.1);
    EXPECT_TRUE(trial.IsOpen());
    EXPECT_FALSE(main.IsOpen());
    EXPECT_EQ(skins.CurrentSkinData()->Name(), "Cozy");
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 43);
    Step(1.0);
    EXPECT_FALSE(Find<Gameplay::ToTrialPanel>().GetGameObject().ActiveSelf());

    // Settle() comes before each win and not after the last one, so the loop stops with the offer
    // just opened.
    for (int i = 0; i < 3; ++i) {
        Settle();
        Win();
    }
    ASSERT_TRUE(offer.IsOpen());
    EXPECT_EQ(skins.CurrentStage(), Stage::Main);
    // The level is noted before the wait; 2 s more would be ample for a next level to replace it.
    const int finished = LevelsManager::CurrentLevelID();
    Step(2.0);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), finished) << "the finished level stays behind the offer";
    EXPECT_FALSE(Gameplay::GameplayEvents::IsInputOn());

    Tap(ButtonNamed(offer, "Decline Button"));
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_TRUE(main.IsOpen());
    EXPECT_NE(LevelsManager::CurrentLevelID(), finished) << "the next level is built";
    EXPECT_EQ(skins.CurrentSkinData()->Name(), "Wood");
    const auto& cozy = skins.EnvironSkinsData()[1];
    ASSERT_EQ(cozy->Name(), "Cozy");
    // The trial unlocked the skin, but declining means it is not owned, and the skin in use falls
    // back to "Wood".
    EXPECT_FALSE(cozy->IsLocked());
    EXPECT_FALSE(cozy->IsPurchased());
    Settle();
}

TEST_F(SkinPanelsPlaythrough, AWatchedVideoGivesTheHint) {
    Start();
    // The videos are installed after Start(), so the first set-up found none. Restarting the level
    // runs a new set-up, which finds one and shows the button.
    gametest::FakeVideos videos;
    videos.Install();
    auto& hint = Find<UI::HintButton>();
    EXPECT_FALSE(hint.IsActive()) << "no video at the first set-up";
    hub->OnRestartButtonPressed();
    Settle();
    ASSERT_TRUE(hint.IsActive());
    // The slide must end first, so that the tap meets the button at its resting place.
    Step(0.6);
    Tap(hint);
    EXPECT_EQ(videos.placements, std::vector<std::string>{"提示"});
    EXPECT_TRUE(flow->IsDashedLineShouldEnabled()) << "the guide lines are drawn";
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(SkinPanelsPlaythrough, SettingsOpenFromTheHudAndStoreTheSwitches) {
    Start();
    auto& screen = Find<UI::SettingsScreen>();
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Gameplay::SoundController::Enabled());

    // This lookup leaves out inactive objects, so it also requires the HUD to be showing; the
    // settings screen above is found although it is closed.
    auto* root = engine::Object::FindObjectOfType<UI::IngameContent>();
    ASSERT_NE(root, nullptr);
    Tap(ButtonNamed(*root, "Settings Button"));
    ASSERT_TRUE(screen.GetGameObject().ActiveSelf());
    Tap(gametest::Deref(screen._soundToggle));
    EXPECT_FALSE(Gameplay::SoundController::Enabled());
    Tap(ButtonNamed(screen, "Close Button"));
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    // Opening a second time proves that the toggle follows the store, which the first tap set to
    // off.
    Tap(ButtonNamed(*root, "Settings Button"));
    EXPECT_FALSE(gametest::Deref(screen._soundToggle).IsOn()) << "shown again as stored";
}

}  // namespace
