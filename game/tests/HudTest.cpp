// The HUD in a running game scene: the band counter's timings, the captions before and after a win, the
// failure texts in turn, the results of an old attempt never shown over a new one, the settings toggle, the
// debug arrows and console actions, and the first session's tutorial.

#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/tests/PlaythroughTestSupport.h"
#include "game/ui/BandsPanel.h"
#include "game/ui/LevelCompleteArea.h"
#include "game/ui/LevelFailArea.h"
#include "game/ui/LevelTextArea.h"
#include "game/ui/ResultsPanel.h"
#include "game/ui/TutorialCanvas.h"

namespace {

using engine::KeyCode;
using Gameplay::GameplayEvents;
using Gameplay::GameSettings;
using Gameplay::LevelsManager;

class Hud : public gametest::PlaythroughTest {
protected:
    UI::BandsPanel& Counter() const { return *hub->bandsPanel; }
    std::string CounterText() const { return Counter().bandsText->GetText(); }
    float CounterX() const { return Counter().panel->AnchoredPosition().x; }
};

TEST_F(Hud, BandCounterCountsDownAndSlidesOutAfterTheLastBand) {
    GameSettings::LevelOrder = {0};
    Start();
    EXPECT_EQ(CounterText(), "2");
    EXPECT_NEAR(CounterX(), Counter().initialXPos, 1e-3f) << "slid in during the fall (0.7 s)";
    const std::vector<gametest::Pair> pairs = Pairs();

    DragAlong(pairs[0]);  // the release is the drag's last frame
    EXPECT_EQ(Counter().RemainingBandAmount(), 1);
    EXPECT_EQ(CounterText(), "2") << "the text follows 0.1 s later";
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(CounterText(), "1");
    world.Step(kFrame);
    EXPECT_GT(Counter().panel->GetTransform().LocalScale().x, 1.0f) << "a punch";
    Step(0.5);
    EXPECT_NEAR(Counter().panel->GetTransform().LocalScale().x, 1.0f, 1e-5f) << "and back";

    DragAlong(pairs[1]);
    EXPECT_EQ(Counter().RemainingBandAmount(), 0);
    Step(0.1);
    EXPECT_EQ(CounterText(), "0");
    EXPECT_NEAR(CounterX(), Counter().initialXPos, 1e-3f) << "the slide-out starts at 0.1 s";
    Step(0.55);
    EXPECT_GT(std::abs(CounterX() - Counter().levelEndXPos), 1e-3f);
    Step(0.05);
    EXPECT_NEAR(CounterX(), Counter().levelEndXPos, 1e-3f) << "and takes 0.6 s";
}

TEST_F(Hud, CaptionsShowTheLevelNumberDuringPlayAndAfterTheWin) {
    GameSettings::LevelOrder = {3, 0};
    Start(4);
    EXPECT_EQ(hub->levelTextArea->levelText->GetText(), "关卡5");
    Record();
    PlayPerfectly();
    Step(2.0);
    LevelCompleteArea& passed = *hub->resultsPanel->levelCompleteArea;
    EXPECT_TRUE(hub->resultsPanel->IsOpen());
    EXPECT_TRUE(passed.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(hub->resultsPanel->levelFailArea->GetGameObject().ActiveSelf());
    EXPECT_EQ(passed.textArea->GetText(), "关卡5 通过") << "the number of the level just won";
    EXPECT_LT(passed.canvasGroup->Alpha(), 1.0f) << "fading in";
    Step(0.6);
    EXPECT_NEAR(passed.canvasGroup->Alpha(), 1.0f, 1e-5f);
    EXPECT_TRUE(passed.shine->IsPlaying() || passed.shine->EffectFactor() > 0.0f);
    Step(1.0);
    EXPECT_EQ(hub->levelTextArea->levelText->GetText(), "关卡6");
    Step(0.5);
    EXPECT_FALSE(hub->resultsPanel->IsOpen()) << "the next set-up closes it";
}

TEST_F(Hud, TheCaptionOfTheLastStoredIndexDoesNotOverflow) {
    GameSettings::LevelOrder = {0};
    Start();
    engine::Prefs::SetInt(LevelsManager::kPlayerLevelIndexKey, std::numeric_limits<int>::max());
    hub->levelTextArea->Initialize();
    EXPECT_EQ(hub->levelTextArea->levelText->GetText(), "关卡2147483648");
}

TEST_F(Hud, FailureTextsComeInTurn) {
    GameSettings::LevelOrder = {3};
    Start();
    UI::LevelFailArea& fail = *hub->resultsPanel->levelFailArea;
    ASSERT_EQ(fail.failTexts.size(), 3u);
    const gametest::Pair pair = Pairs()[0];
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        DragBeside(pair, 1.2f);
        Step(0.4);
        EXPECT_TRUE(hub->resultsPanel->IsOpen());
        EXPECT_TRUE(fail.GetGameObject().ActiveSelf());
        EXPECT_FALSE(hub->resultsPanel->levelCompleteArea->GetGameObject().ActiveSelf());
        shown.push_back(fail.failText->GetText());
        Step(1.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{fail.failTexts[0], fail.failTexts[1], fail.failTexts[2],
                                               fail.failTexts[0]}));
}

TEST_F(Hud, ResultsOfAnOldAttemptNeverOpenOverANewOne) {
    GameSettings::LevelOrder = {3};
    Start();
    GameplayEvents::OnLevelSuccessful.Raise();
    GameplayEvents::OnLevelFailed.Raise();
    Step(0.2);
    GameplayEvents::OnLevelStarted.Raise();
    Step(2.5);
    EXPECT_FALSE(hub->resultsPanel->IsOpen());
}

TEST_F(Hud, SettingsButtonTogglesTheScreen) {
    GameSettings::LevelOrder = {3};
    Start();
    auto* screen = engine::GameObject::Create("Settings Screen");
    hub->settingsScreen = screen;
    hub->SetEnabled(false);
    hub->SetEnabled(true);
    EXPECT_FALSE(screen->ActiveSelf()) << "hidden when the hub is enabled";
    hub->OnSettingsButtonPressed();
    EXPECT_TRUE(screen->ActiveSelf());
    hub->OnSettingsButtonPressed();
    EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(Hud, ArrowKeysAndConsoleActionsMoveThroughTheLevels) {
    GameSettings::LevelOrder = {0, 1, 3};
    Start(1);
    ASSERT_EQ(LevelsManager::CurrentLevelID(), 1);
    PressKey(KeyCode::RightArrow);
    EXPECT_FALSE(GameplayEvents::IsInputOn()) << "a new target falls in";
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 2);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 3);
    PressKey(KeyCode::RightArrow);  // while input is off: the arrows do not wait for it
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 0) << "index 3 wraps to the first id";
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0) << "never below 0";
    Settle();
    DragAlong(Pairs()[0]);
    Record();
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(events.names, (std::vector<std::string>{"started"}));
    EXPECT_EQ(bands->BandCount(), 0);

    const auto& options = DebugOptions::Current();
    EXPECT_TRUE(options->Invoke("NextLevel"));
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 1);
    EXPECT_TRUE(options->Invoke("PreviousLevel"));
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0);
    hub->SetEnabled(false);
    options->NextLevel();
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0) << "no hub enabled: nothing happens";
    EXPECT_TRUE(options->SetSwitch("DontEnd", true));
    EXPECT_TRUE(DebugOptions::DontEnd);
}

// While a finish runs the level steps are refused whole, as restart is: the index stays, and the finish's
// own reset builds the level it was going to build.
TEST_F(Hud, LevelStepsAreRefusedWhileAFinishRuns) {
    GameSettings::LevelOrder = {3, 0, 20, 62};
    Start();
    const auto& options = DebugOptions::Current();
    const auto tryEveryStep = [&] {
        PressKey(KeyCode::RightArrow);
        PressKey(KeyCode::LeftArrow);
        EXPECT_TRUE(options->Invoke("NextLevel"));
        EXPECT_TRUE(options->Invoke("PreviousLevel"));
    };
    struct Finish {
        const char* name;
        bool won;
        double seconds;  // until the sequence's own reset
        int nextLevelId;
    };
    // The win moves on to the second level; failing it keeps the player there.
    const Finish finishes[] = {{"a win", true, 3.5, 0}, {"a failure", false, 1.2, 0}};
    for (const Finish& finish : finishes) {
        SCOPED_TRACE(finish.name);
        if (finish.won) {
            PlayPerfectly();
        } else {
            for (const gametest::Pair& pair : Pairs())
                DragBeside(pair, 1.2f);
        }
        ASSERT_TRUE(flow->IsFinishing());
        ASSERT_EQ(LevelsManager::PlayerLevelIndex(), 1);
        tryEveryStep();
        EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 1) << "refused";
        Step(finish.seconds);
        Settle();
        EXPECT_EQ(LevelsManager::CurrentLevelID(), finish.nextLevelId) << "no level skipped";
    }
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 2) << "outside a finish the steps work";
}

TEST_F(Hud, GameRootShowsTheGamesOptionsInTheConsole) {
    GameSettings::LevelOrder = {3};
    Start();
    engine::console::DebugConsole* console = engine::console::DebugConsole::Current();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->Trigger().Enabled());
    const auto containers = console->Options().Containers();
    EXPECT_NE(std::find(containers.begin(), containers.end(), DebugOptions::Current()), containers.end());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Time::RunInBackground());
}

TEST_F(Hud, FirstSessionTutorialFollowsTwoBandsAndGoes) {
    UI::UIController::SetFirstSessionSource([] { return true; });
    GameSettings::LevelOrder = {0};
    Start();
    auto* tutorial = engine::Object::FindObjectOfType<UI::TutorialCanvas>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->ActionIndex(), 0);
    EXPECT_TRUE(tutorial->hand->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->mask_hor->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutorial->mask_ver->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial->canvas->RenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(tutorial->canvas->WorldCamera(), engine::Camera::Main());

    const std::vector<gametest::Pair> pairs = Pairs();
    // A touch-down hides the hand; a give-up shows it again.
    engine::InputScript hold;
    hold.AtFrame(world.GetTime().FrameCount() + 1, engine::InputEvent::PointerDown(Screen(pairs[0].a)));
    engine::Input::SetScript(std::move(hold));
    world.Step(kFrame);
    EXPECT_FALSE(tutorial->hand->GetGameObject().ActiveSelf());
    engine::InputScript release;
    release.AtFrame(world.GetTime().FrameCount() + 1, engine::InputEvent::PointerUp(Screen(pairs[0].a)));
    engine::Input::SetScript(std::move(release));
    world.Step(kFrame);
    EXPECT_TRUE(tutorial->hand->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial->ActionIndex(), 0);

    DragAlong(pairs[0]);
    EXPECT_EQ(tutorial->ActionIndex(), 1);
    EXPECT_FALSE(tutorial->mask_hor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->mask_ver->GetGameObject().ActiveSelf());
    Drag(pairs[1].a, pairs[1].a + engine::Vector3{0.3f, 0.0f, 0.0f});  // a give-up in between
    EXPECT_EQ(tutorial->ActionIndex(), 1);
    DragAlong(pairs[1]);
    world.Step(kFrame);
    EXPECT_EQ(engine::Object::FindObjectOfType<UI::TutorialCanvas>(true), nullptr);
}

// On a level of one band (first in an order other than the built-in one) no second band is left to guide,
// so its band ends the tutorial instead of leaving the second step over the win.
TEST_F(Hud, OnALevelOfOneBandTheTutorialEndsWithIt) {
    UI::UIController::SetFirstSessionSource([] { return true; });
    GameSettings::LevelOrder = {3, 0};
    Start();
    ASSERT_NE(engine::Object::FindObjectOfType<UI::TutorialCanvas>(), nullptr);
    DragAlong(Pairs()[0]);
    world.Step(kFrame);
    EXPECT_EQ(engine::Object::FindObjectOfType<UI::TutorialCanvas>(true), nullptr);
}

// A first session on the built-in order: the first level's first band lies in the horizontal guide, its
// second in the vertical one, and the tutorial shows both steps before it goes.
TEST_F(Hud, AFirstSessionOnTheBuiltInOrderShowsBothTutorialSteps) {
    UI::UIController::SetFirstSessionSource([] { return true; });
    GameSettings::LevelOrder = GameSettings::DefaultLevelOrder();
    Start();
    ASSERT_EQ(LevelsManager::CurrentLevelID(), GameSettings::DefaultLevelOrder().front());
    auto* tutorial = engine::Object::FindObjectOfType<UI::TutorialCanvas>();
    ASSERT_NE(tutorial, nullptr);
    const std::vector<gametest::Pair> pairs = Pairs();
    ASSERT_EQ(pairs.size(), 2u) << "the tutorial guides two bands";
    const engine::Camera* camera = tutorial->canvas->WorldCamera();
    // Every point of the band's drag, seen on screen, inside the guide's area.
    const auto insideGuide = [&](const gametest::Pair& pair, const engine::SpriteMask& mask) {
        const auto& area = *mask.GetGameObject().GetComponent<engine::RectTransform>();
        for (int i = 0; i <= 4; ++i) {
            const engine::Vector3 point = pair.a + (pair.b - pair.a) * (static_cast<float>(i) / 4.0f);
            if (!engine::RectTransformUtility::RectangleContainsScreenPoint(area, Screen(point), camera))
                return false;
        }
        return true;
    };

    EXPECT_EQ(tutorial->ActionIndex(), 0);
    EXPECT_TRUE(tutorial->mask_hor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(insideGuide(pairs[0], *tutorial->mask_hor));
    DragAlong(pairs[0]);
    EXPECT_EQ(tutorial->ActionIndex(), 1) << "the second step, the vertical guide";
    EXPECT_FALSE(tutorial->mask_hor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->mask_ver->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->hand->GetGameObject().ActiveSelf());
    EXPECT_TRUE(insideGuide(pairs[1], *tutorial->mask_ver));
    Record();
    DragAlong(pairs[1]);
    world.Step(kFrame);
    EXPECT_EQ(engine::Object::FindObjectOfType<UI::TutorialCanvas>(true), nullptr);
    EXPECT_EQ(events.Count("successful"), 1) << "the two guided bands win the level";
}

TEST_F(Hud, NoTutorialWithoutTheFirstSessionFlag) {
    GameSettings::LevelOrder = {3};
    Start();
    EXPECT_EQ(engine::Object::FindObjectOfType<UI::TutorialCanvas>(true), nullptr);
}

}  // namespace
