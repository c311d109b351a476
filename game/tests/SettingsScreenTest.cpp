// The settings screen and the HUD panels on their own: the switch look, the two stored switches, the
// privacy page, the hint button's slides and its video, the HUD's fades and skin colours, and the target
// shape's pop.

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "foundation/popups/AnimationStrategies.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/VibrationController.h"
#include "game/tests/SkinPanelsTestSupport.h"
#include "game/ui/HintButton.h"
#include "game/ui/IngameContent.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/TargetShapePanel.h"
#include "game/ui/ToggleController.h"
#include "platform/browser/UrlOpener.h"

namespace {

using Gameplay::GameplayEvents;
using gametest::Deref;
using gametest::SkinPanelsWorld;

// Every test here calls Build() first and then makes only the widgets it needs under the shared
// canvas. Game events, stored preferences and the scripted videos drive them, and stepped time
// lets their tweens run.
class HudPanelsTest : public SkinPanelsWorld {
protected:
    // The opener is shared by the whole process. Installing null at both ends keeps addresses
    // opened in one test out of the next, which the privacy test relies on when it expects an
    // empty list.
    HudPanelsTest() { platform::browser::UrlOpener::Install(nullptr); }
    ~HudPanelsTest() override {
        platform::browser::UrlOpener::Install(nullptr);
        // The input flag is static and one test leaves it on, so it is put back here for whatever
        // runs next.
        GameplayEvents::SetIsInputOn(false);
    }

    // The canvas pointer is used directly, so this may be called only after Build().
    engine::RectTransform* Ui(const char* name) {
        return engine::CreateUiObject(name, &canvas->GetRectTransform());
    }

    // Both states hold one constant pose, x = -40 for "Off" and x = 40 for "On", so the result
    // doesn't depend on how long a state has played. The state names are what the tests compare.
    static std::shared_ptr<engine::AnimatorController> SwitchStates() {
        auto states = std::make_shared<engine::AnimatorController>();
        states->AddState("Off", 1.0f)
            .AnimateLocalPosition("", engine::Vector3Curve::Constant({-40.0f, 0, 0}));
        states->AddState("On", 1.0f).AnimateLocalPosition("", engine::Vector3Curve::Constant({40.0f, 0, 0}));
        return states;
    }

    // A settings screen with two toggles wired as the HUD wires them; `raised` counts their events.
    UI::SettingsScreen* MakeSettings() {
        engine::RectTransform* rect = Ui("Settings Screen");
        auto* screen = rect->GetGameObject().AddComponent<UI::SettingsScreen>();
        // The toggles are siblings of the screen on the canvas, not its children, so hiding the
        // screen does not deactivate them.
        engine::Toggle* toggles[2] = {Ui("Sound")->GetGameObject().AddComponent<engine::Toggle>(),
                                      Ui("Vibration")->GetGameObject().AddComponent<engine::Toggle>()};
        screen->_soundToggle = toggles[0];
        screen->_vibrationToggle = toggles[1];
        // Each handler notes the event before passing it to the screen, so `raised` keeps the true
        // order of events. The lambdas hold plain pointers to the fixture and the screen, and both
        // must outlive any toggle event.
        toggles[0]->OnValueChanged.Subscribe([this, screen](bool on) {
            raised.push_back(std::string("sound ") + (on ? "on" : "off"));
            screen->OnSoundToggleValueChanged(on);
        });
        toggles[1]->OnValueChanged.Subscribe([this, screen](bool on) {
            raised.push_back(std::string("vibration ") + (on ? "on" : "off"));
            screen->OnVibrationToggleValueChanged(on);
        });
        return screen;
    }

    UI::HintButton* MakeHint() {
        engine::RectTransform* rect = Ui("Hint Button");
        rect->SetAnchoredPosition({0.0f, 420.0f});
        auto* pulse = rect->GetGameObject().AddComponent<HolmGames::UI::UiLoopAnimation>();
        // The object is off while the button is added and wired, so its enabling code first runs
        // with the panel, the pulse and both positions set. Wiring an active object would let it
        // run with those fields unset.
        rect->GetGameObject().SetActive(false);
        auto* hint = rect->GetGameObject().AddComponent<UI::HintButton>();
        hint->panel = rect;
        hint->loopAnimation = pulse;
        hint->passiveXPos = kPassive;
        hint->activeXPos = kActive;
        rect->GetGameObject().SetActive(true);
        pulse->Stop();  // the pulse plays whenever it is enabled; the button starts it only after a failure
        return hint;
    }
    static float X(const UI::HintButton& hint) { return Deref(hint.panel).AnchoredPosition().x; }
    // Asks the pulse's current tween rather than the button, so it shows what is really animating.
    static bool Pulsing(const UI::HintButton& hint) {
        return Deref(hint.loopAnimation).CurrentTween().IsActive();
    }

    // The two x positions lie 250 units apart, from 140 when put away to -110 when shown; y stays
    // at 420 throughout.
    static constexpr float kPassive = 140.0f;
    static constexpr float kActive = -110.0f;
    std::vector<std::string> raised;
};

TEST_F(HudPanelsTest, SwitchLookAnimatesTheFirstValueAndEveryChangeOnly) {
    Build();
    auto* object = Ui("Switch");
    auto* animator = object->GetGameObject().AddComponent<engine::Animator>();
    animator->SetController(SwitchStates());
    auto* look = object->GetGameObject().AddComponent<ToggleController>();
    look->sbjAnimator = animator;
    std::vector<bool> events;
    // The subscription comes before the first SetValue, because that first call must already raise
    // an event even though it passes false.
    look->OnValueChanged.Subscribe([&](bool on) { events.push_back(on); });

    // `events` is the whole history after the call, not just what the call added. The third row
    // therefore reads {false, true}, and a repeated value shows up as an unchanged list.
    struct Call {
        bool value;
        std::vector<bool> events;
        const char* state;
    };
    const Call calls[] = {
        {false, {false}, "Off"},  // the very first call always animates and raises
        {false, {false}, "Off"},  // the same value: nothing
        {true, {false, true}, "On"},
        {true, {false, true}, "On"},
    };
    for (const Call& s : calls) {
        look->SetValue(s.value);
        // The step gives the cross-fade time to end; the current state would otherwise still be
        // the one being left.
        world.Step(0.2);
        EXPECT_EQ(events, s.events) << s.value;
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, s.state);
    }
    // The table ends on true, so Toggle() must go to false and raise it like any other change.
    look->Toggle();
    EXPECT_FALSE(look->Value());
    EXPECT_EQ(events.back(), false);

    // Enabling shows the stored state's end pose at once.
    look->SetValue(true);
    // No time passes between SetValue(true) and the checks. A cross-fade would still be running
    // there, so "On" with no transition proves that enabling jumps straight to the pose.
    object->GetGameObject().SetActive(false);
    object->GetGameObject().SetActive(true);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "On");
}

TEST_F(HudPanelsTest, SettingsShowTheStoredSwitchesAndStoreTheirChanges) {
    Build();
    // The two stored values differ on purpose: a screen that mixed up the switches would show both
    // wrong.
    engine::Prefs::SetInt(Gameplay::SoundController::EnabledKey, 0);
    engine::Prefs::SetInt(Core::VibrationController::EnabledKey, 1);
    UI::SettingsScreen* screen = MakeSettings();
    EXPECT_NE(dynamic_cast<HolmGames::PopupSystem::Scripts::AnimationStrategy::SubtleAnimationStrategy*>(
                  screen->AnimationStrategy().get()),
              nullptr);

    // A showing by activation refreshes silently.
    screen->GetGameObject().SetActive(false);
    screen->GetGameObject().SetActive(true);
    EXPECT_FALSE(Deref(screen->_soundToggle).IsOn());
    EXPECT_TRUE(Deref(screen->_vibrationToggle).IsOn());
    EXPECT_TRUE(raised.empty());

    // Press flips the toggle, whose event reaches the screen through the fixture's handler, and
    // the screen writes the store. Sound goes from off to on and vibration from on to off.
    Deref(screen->_soundToggle).Press();
    Deref(screen->_vibrationToggle).Press();
    EXPECT_TRUE(Gameplay::SoundController::Enabled());
    EXPECT_FALSE(Core::VibrationController::Enabled());
    EXPECT_EQ(raised, (std::vector<std::string>{"sound on", "vibration off"}));

    // The popup framework's open sets the toggles from the store, raising where they differ.
    raised.clear();
    // After the presses the sound toggle is on, and this puts the store back to off behind its
    // back. Vibration is off in both places, so opening must raise one event and not two.
    engine::Prefs::SetInt(Gameplay::SoundController::EnabledKey, 0);
    screen->OnOpenBegan();
    EXPECT_EQ(raised, std::vector<std::string>{"sound off"});
    EXPECT_FALSE(Gameplay::SoundController::Enabled());

    screen->OnCloseButtonClicked();
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
}

TEST_F(HudPanelsTest, ThePrivacyButtonOpensThePolicyPage) {
    Build();
    UI::SettingsScreen* screen = MakeSettings();
    // The first press comes before the address is set and must leave the list empty. The second
    // adds exactly one entry, so the first was not merely delayed.
    screen->OnPrivacyPolicyButtonClicked();
    EXPECT_TRUE(platform::browser::UrlOpener::Current().OpenedUrls().empty()) << "no address, nothing opened";
    screen->privacyPolicyUrl = "https://privacy.example/privacy";
    screen->OnPrivacyPolicyButtonClicked();
    EXPECT_EQ(platform::browser::UrlOpener::Current().OpenedUrls(),
              std::vector<std::string>{"https://privacy.example/privacy"});
}

TEST_F(HudPanelsTest, HintButtonFollowsTheVideoAtEverySetUp) {
    Build();
    UI::HintButton* hint = MakeHint();
    EXPECT_FLOAT_EQ(X(*hint), kPassive) << "put away when enabled";
    EXPECT_FLOAT_EQ(Deref(hint->panel).AnchoredPosition().y, 420.0f);

    // The rows run in order on one button, each starting where the last one ended: 140 to -110,
    // back to 140, then to -110 again. Every row therefore has a real slide to observe.
    struct Case {
        bool loaded;
        bool active;
        float x;
    };
    for (const Case& c :
         {Case{true, true, kActive}, Case{false, false, kPassive}, Case{true, true, kActive}}) {
        videos.loaded = c.loaded;
        hint->Initialize();
        // The active flag changes at once in Initialize(), while the panel needs more than 0.25 s
        // and at most 0.55 s to arrive.
        EXPECT_EQ(hint->IsActive(), c.active);
        Step(0.25);
        EXPECT_NE(X(*hint), c.x) << "still sliding";
        Step(0.3);
        EXPECT_FLOAT_EQ(X(*hint), c.x) << "loaded " << c.loaded;
    }
}

TEST_F(HudPanelsTest, AVideoLoadedDuringTheWinWaitsForTheNextSetUp) {
    Build();
    UI::HintButton* hint = MakeHint();
    videos.loaded = false;
    hint->Initialize();
    // Input off is how the button can tell that a level is being won; the load event alone must
    // not bring it out then.
    GameplayEvents::SetIsInputOn(false);
    videos.loadedEvent.Raise();
    // 0.6 s is longer than a whole slide, so a panel still at 140 was never told to move.
    Step(0.6);
    EXPECT_FALSE(hint->IsActive());
    EXPECT_FLOAT_EQ(X(*hint), kPassive);

    GameplayEvents::SetIsInputOn(true);
    // The same event with input on shows the button without another Initialize().
    videos.loadedEvent.Raise();
    EXPECT_TRUE(hint->IsActive());
    Step(0.6);
    EXPECT_FLOAT_EQ(X(*hint), kActive);
}

TEST_F(HudPanelsTest, AFailurePulsesAShownButtonAndAWinPutsItAway) {
    Build();
    UI::HintButton* hint = MakeHint();
    GameplayEvents::OnLevelFailed.Raise();
    EXPECT_FALSE(Pulsing(*hint)) << "a hidden button does not pulse";

    hint->Initialize();
    Step(0.6);
    GameplayEvents::OnLevelFailed.Raise();
    EXPECT_TRUE(Pulsing(*hint));
    // The button stays shown here, so the pulse ends because of the set-up and not because the
    // button was hidden.
    hint->Initialize();
    EXPECT_FALSE(Pulsing(*hint)) << "the next set-up stops it";

    // The pulse is started again so that the win has something to stop.
    GameplayEvents::OnLevelFailed.Raise();
    GameplayEvents::OnLevelSuccessful.Raise();
    EXPECT_FALSE(Pulsing(*hint));
    Step(0.6);
    EXPECT_FLOAT_EQ(X(*hint), kPassive);
    // After a win the flag and the position disagree: the panel is at 140 while IsActive() is
    // still true. Only the panel's position tells whether the player can see the button.
    EXPECT_TRUE(hint->IsActive()) << "the next set-up decides";
}

TEST_F(HudPanelsTest, TheHintButtonShowsItsVideoAndGoesAfterTheReward) {
    Build();
    UI::HintButton* hint = MakeHint();
    hint->Initialize();
    Step(0.6);
    videos.reward = false;
    hint->OnHintButtonPressed();
    EXPECT_EQ(videos.placements, std::vector<std::string>{"提示"});
    EXPECT_TRUE(hint->IsActive()) << "no reward, nothing changes";
    EXPECT_FLOAT_EQ(X(*hint), kActive);

    videos.reward = true;
    // The failure starts the pulse, so the check after the reward proves that the reward stops it.
    GameplayEvents::OnLevelFailed.Raise();
    hint->OnHintButtonPressed();
    EXPECT_FALSE(hint->IsActive());
    EXPECT_FALSE(Pulsing(*hint));
    Step(0.6);
    EXPECT_FLOAT_EQ(X(*hint), kPassive);

    // A video still playing when the button is gone completes harmlessly.
    videos.holdCompletion = true;
    hint->OnHintButtonPressed();
    engine::Object::DestroyImmediate(&hint->GetGameObject());
    videos.pending(true);
}

TEST_F(HudPanelsTest, IngameContentFadesWithTheLevelAndTakesTheSkinsColours) {
    Build();
    engine::RectTransform* rect = Ui("Ingame Content");
    auto* group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::Image* icons[5] = {};
    for (engine::Image*& icon : icons)
        icon = Ui("Icon")->GetGameObject().AddComponent<engine::Image>();
    // The group and the five icons are assigned while the object is off, because enabling it
    // already colours them from the current skin.
    rect->GetGameObject().SetActive(false);
    auto* content = rect->GetGameObject().AddComponent<UI::IngameContent>();
    content->group = group;
    content->settingsIcon = icons[0];
    content->skinShopIcon = icons[1];
    content->undoIcon = icons[2];
    content->hintIconBg = icons[3];
    content->bandIconBg = icons[4];
    rect->GetGameObject().SetActive(true);

    EXPECT_EQ(icons[0]->Color(), records[0]->UIDefaultButtonColor()) << "the skin shown when it was made";
    // Another asset in the event: the colours still come from the current record.
    skins->SetCurrentSkin(records[2], false);
    // The record is changed after it became current and the event carries null, so the new colour
    // can only come from reading the current record again.
    records[2]->UIdefaultButtonColor = {0.9f, 0.8f, 0.7f, 1.0f};
    content->OnSkinChange(nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons[i]->Color(), records[2]->UIDefaultButtonColor()) << i;
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(icons[i]->Color(), records[2]->UIBackgroundColor()) << i;

    // Both values are set to the hidden state first. Input must return as soon as the level
    // starts, while alpha has up to 0.45 s to reach 1.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    GameplayEvents::OnLevelStarted.Raise();
    EXPECT_TRUE(group->Interactable());
    Step(0.45);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    GameplayEvents::OnLevelSuccessful.Raise();
    // At 1.0 s nothing has changed yet and the HUD still takes presses; by 1.45 s it is
    // transparent and no longer interactable.
    Step(1.0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the fade waits 1 s";
    EXPECT_TRUE(group->Interactable());
    Step(0.45);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
}

TEST_F(HudPanelsTest, TargetShapePopsInAtTheStartAndShrinksAfterTheWin) {
    Build();
    engine::RectTransform* rect = Ui("Target Shape Panel");
    auto* shape = rect->GetGameObject().AddComponent<UI::TargetShapePanel>();
    shape->targetShape = rect->GetGameObject().AddComponent<engine::Image>();
    // Starting from zero scale makes the pop visible: 0 to 1 within 0.45 s. After the win the
    // shape holds 1 for a second and is back at 0 by 1.45 s.
    rect->GetTransform().SetLocalScale(engine::Vector3::Zero());
    GameplayEvents::OnLevelStarted.Raise();
    Step(0.45);
    EXPECT_FLOAT_EQ(rect->GetTransform().LocalScale().x, 1.0f);
    GameplayEvents::OnLevelSuccessful.Raise();
    Step(1.0);
    EXPECT_FLOAT_EQ(rect->GetTransform().LocalScale().x, 1.0f);
    Step(0.45);
    EXPECT_FLOAT_EQ(rect->GetTransform().LocalScale().x, 0.0f);

    // Initialize() swaps the sprite even though the panel has shrunk to nothing, so a new level's
    // shape can be set before it pops in.
    shape->Initialize(SkinPanels::PanelSprites::Check());
    EXPECT_EQ(Deref(shape->targetShape).Sprite(), SkinPanels::PanelSprites::Check());
}

}  // namespace
