#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/StandardServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/uifx/Shine.h"
#include "foundation/tests/ManualWorldTest.h"
#include "foundation/ui/LoopRotationAnimation.h"
#include "foundation/ui/ToggleChangeAnimation.h"
#include "foundation/ui/UIShinePlayer.h"
#include "foundation/ui/UiLoopAnimation.h"
#include "foundation/ui/UiPressAnimation.h"

using HolmGames::UI::LoopRotationAnimation;
using HolmGames::UI::ToggleChangeAnimation;
using HolmGames::UI::UiLoopAnimation;
using HolmGames::UI::UiPressAnimation;
using HolmGames::UI::UIShinePlayer;

namespace {

class UiAnimationTest : public foundationtest::ManualWorldTest {
protected:
    // An inactive UI element, so a test can set fields before the behaviours wake; Activate() wakes them.
    engine::GameObject& Element(const char* name = "element") {
        engine::GameObject& object = engine::CreateUiObject(name)->GetGameObject();
        object.SetActive(false);
        return object;
    }
    static float ScaleOf(const engine::GameObject& object) { return object.GetTransform().LocalScale().x; }
    // Frames of `seconds` until `until` seconds have passed since the world began.
    void StepTo(double until, double seconds = 0.125) {
        while (world.GetTime().UnscaledTime() + seconds <= until + 1e-9)
            world.Step(seconds);
    }
};

TEST_F(UiAnimationTest, ALoopHoldsStillForItsDelayThenSwingsBetweenRestAndPeak) {
    engine::GameObject& button = Element();
    button.GetTransform().SetLocalScale({2, 2, 2});
    auto* loop = button.AddComponent<UiLoopAnimation>();
    button.SetActive(true);  // wakes: rest scale 2, then the pulse with its 1 s delay

    StepTo(1.0);
    EXPECT_EQ(ScaleOf(button), 2.0f);
    StepTo(1.625);
    EXPECT_NEAR(ScaleOf(button), 2.0f * 1.075f, 1e-5f);  // the peak after one half
    StepTo(2.25);
    EXPECT_NEAR(ScaleOf(button), 2.0f, 1e-5f);  // and back
    StepTo(2.875);
    EXPECT_NEAR(ScaleOf(button), 2.0f * 1.075f, 1e-5f);
    EXPECT_TRUE(std::isinf(loop->CurrentTween().FullDuration()));

    world.Step(0.0625);
    loop->Stop();
    EXPECT_EQ(ScaleOf(button), 2.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UiAnimationTest, PlayingALoopAgainReplacesItSoStopEndsEveryPulse) {
    engine::GameObject& button = Element();
    auto* loop = button.AddComponent<UiLoopAnimation>();
    button.SetActive(true);
    loop->Play(false);
    loop->Play(false);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1u);
    world.Step(0.25);
    EXPECT_GT(ScaleOf(button), 1.0f);  // without its delay it starts at once
    loop->Stop();
    world.Step(0.25);
    EXPECT_EQ(ScaleOf(button), 1.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UiAnimationTest, DisablingALoopRestoresTheRestScaleAndEnablingRestartsItWithItsDelay) {
    engine::GameObject& button = Element();
    button.AddComponent<UiLoopAnimation>();
    button.SetActive(true);
    StepTo(1.5);
    ASSERT_GT(ScaleOf(button), 1.0f);
    button.SetActive(false);
    EXPECT_EQ(ScaleOf(button), 1.0f);
    button.SetActive(true);
    StepTo(2.5);
    EXPECT_EQ(ScaleOf(button), 1.0f);
    StepTo(3.125);
    EXPECT_NEAR(ScaleOf(button), 1.075f, 1e-5f);
}

TEST_F(UiAnimationTest, APressStopsThePulseShrinksAndTheReleaseSpringsBackAndRestartsThePulseAtOnce) {
    engine::GameObject& button = Element();
    auto* loop = button.AddComponent<UiLoopAnimation>();
    auto* press = button.AddComponent<UiPressAnimation>();
    button.SetActive(true);
    StepTo(1.5);
    ASSERT_GT(ScaleOf(button), 1.0f);

    press->OnPointerDown({});
    EXPECT_EQ(ScaleOf(button), 1.0f);  // the pulse stopped at its rest scale
    EXPECT_FALSE(loop->CurrentTween().IsActive());
    world.Step(0.05);
    EXPECT_LT(ScaleOf(button), 1.0f);
    world.Step(0.05);
    world.Step(0.05);
    EXPECT_NEAR(ScaleOf(button), 0.85f, 1e-5f);
    world.Step(0.25);
    EXPECT_NEAR(ScaleOf(button), 0.85f, 1e-5f);  // held while pressed

    press->OnPointerUp({});
    float highest = 0.0f;
    for (int i = 0; i < 6; ++i) {
        world.Step(0.05);
        highest = std::max(highest, ScaleOf(button));
    }
    EXPECT_GT(highest, 1.0f);  // out-back overshoots
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-5f);
    EXPECT_TRUE(loop->CurrentTween().IsActive());  // restarted by the release's end, with no delay
    world.Step(0.05);
    EXPECT_GT(ScaleOf(button), 1.0f);
}

TEST_F(UiAnimationTest, AReleaseWithoutAPressStillSpringsAndRestartsThePulse) {
    engine::GameObject& button = Element();
    auto* loop = button.AddComponent<UiLoopAnimation>();
    auto* press = button.AddComponent<UiPressAnimation>();
    button.SetActive(true);
    loop->Stop();
    press->OnPointerUp({});
    world.Step(0.3);
    EXPECT_TRUE(loop->CurrentTween().IsActive());
    world.Step(0.05);
    EXPECT_GT(ScaleOf(button), 1.0f);
}

TEST_F(UiAnimationTest, APressWithoutAPulseOnlyShrinksAndSpringsBack) {
    engine::GameObject& button = Element();
    auto* press = button.AddComponent<UiPressAnimation>();
    button.SetActive(true);
    press->OnPointerDown({});
    world.Step(0.15);
    EXPECT_NEAR(ScaleOf(button), 0.85f, 1e-5f);
    press->OnPointerUp({});
    world.Step(0.3);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-5f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UiAnimationTest, ARealPointerPressReachesThePressAnimationThroughTheEventSystem) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = 540;
    facts.screenHeight = 960;
    const engine::ScopedDeviceFacts screen(facts);
    engine::Input::Reset();
    const engine::StandardServices services(world);
    engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::CreateUiObject("canvas")->GetGameObject().AddComponent<engine::Canvas>();
    engine::RectTransform* rect = engine::CreateUiObject("button", &canvas->GetRectTransform());
    rect->SetSizeDelta({200, 200});
    rect->GetGameObject().AddComponent<engine::Image>();
    rect->GetGameObject().AddComponent<UiPressAnimation>();

    engine::Input::Queue(engine::InputEvent::PointerDown({270, 480}));
    world.Step(0.15);
    world.Step(0.15);
    EXPECT_NEAR(ScaleOf(rect->GetGameObject()), 0.85f, 1e-5f);
    engine::Input::Queue(engine::InputEvent::PointerMove({270, 480}));
    engine::Input::Queue(engine::InputEvent::PointerUp({270, 480}));
    world.Step(0.3);
    world.Step(0.3);
    EXPECT_NEAR(ScaleOf(rect->GetGameObject()), 1.0f, 1e-5f);
    engine::Input::Reset();
}

// A toggle with its knob and background, on by default.
class ToggleAnimationTest : public UiAnimationTest {
protected:
    ToggleAnimationTest() {
        engine::RectTransform* root = engine::CreateUiObject("toggle");
        engine::GameObject& object = root->GetGameObject();
        object.SetActive(false);
        toggle = object.AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(true);
        knob = engine::CreateUiObject("knob", root)->GetGameObject().AddComponent<engine::Image>();
        background =
            engine::CreateUiObject("background", root)->GetGameObject().AddComponent<engine::Image>();
        animation = object.AddComponent<ToggleChangeAnimation>();
        animation->SetCheckmarkImage(knob);
        animation->SetToggleBackground(background);
        object.SetActive(true);
    }
    engine::Vector2 Knob() const { return knob->GetRectTransform().AnchoredPosition(); }

    engine::Toggle* toggle;
    engine::Image* knob;
    engine::Image* background;
    ToggleChangeAnimation* animation;
};

TEST_F(ToggleAnimationTest, ShowsTheStateAtCreationWithoutAnimation) {
    EXPECT_EQ(Knob(), (engine::Vector2{100, 0}));
    EXPECT_EQ(background->Color(), engine::Color::Green());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    EXPECT_EQ(animation->Toggle(), toggle);
}

TEST_F(ToggleAnimationTest, SwitchingOffSlidesTheKnobAndFadesToRedTogether) {
    toggle->SetIsOn(false);
    world.Step(0.125);
    EXPECT_NEAR(Knob().x, 100.0f - 200.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(background->Color().r, 0.75f, 1e-5f);
    EXPECT_NEAR(background->Color().g, 0.25f, 1e-5f);
    world.Step(0.125);
    EXPECT_EQ(Knob(), (engine::Vector2{-100, 0}));
    EXPECT_EQ(background->Color(), engine::Color::Red());
}

TEST_F(ToggleAnimationTest, SwitchingBackMidwayAnimatesFromWhereTheKnobStands) {
    toggle->SetIsOn(false);
    world.Step(0.125);
    const float midway = Knob().x;  // -50
    toggle->SetIsOn(true);
    world.Step(0.125);
    EXPECT_NEAR(Knob().x, midway + (100.0f - midway) * 0.75f, 1e-4f);
    world.Step(0.125);
    EXPECT_EQ(Knob(), (engine::Vector2{100, 0}));
    EXPECT_EQ(background->Color(), engine::Color::Green());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(ToggleAnimationTest, ShowingAStateAtOnceSetsBothAndTheDestroyedAnimationStopsListening) {
    animation->ToggleOperations(false, false);
    EXPECT_EQ(Knob(), (engine::Vector2{-100, 0}));
    EXPECT_EQ(background->Color(), engine::Color::Red());
    engine::Object::DestroyImmediate(animation);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    world.Step(0.25);
    EXPECT_EQ(Knob(), (engine::Vector2{-100, 0}));
}

float AngleTo(const engine::GameObject& object, engine::Vector3 euler) {
    return engine::Quaternion::Angle(object.GetTransform().LocalRotation(), engine::Quaternion::Euler(euler));
}

TEST_F(UiAnimationTest, ARotationLoopTurnsWaitsTurnsBackAndWaitsForever) {
    engine::GameObject& icon = Element();
    auto* rotation = icon.AddComponent<LoopRotationAnimation>();
    rotation->SetTo({0, 0, 90});
    rotation->SetLoopDelay(0.5f);
    rotation->SetInitialDelay(0.25f);
    icon.SetActive(true);

    StepTo(0.25);
    EXPECT_LT(AngleTo(icon, {0, 0, 0}), 1e-3f);
    StepTo(1.0);
    EXPECT_LT(AngleTo(icon, {0, 0, 90}), 1e-3f);
    StepTo(2.0);  // its wait, then the wait of the pass going back
    EXPECT_LT(AngleTo(icon, {0, 0, 90}), 1e-3f);
    StepTo(2.75);
    EXPECT_LT(AngleTo(icon, {0, 0, 0}), 1e-3f);
    StepTo(4.5);
    EXPECT_LT(AngleTo(icon, {0, 0, 90}), 1e-3f);

    icon.SetActive(false);
    EXPECT_LT(AngleTo(icon, {0, 0, 0}), 1e-3f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UiAnimationTest, ARotationPlayedWithoutDelayTurnsOnceAndStays) {
    engine::GameObject& icon = Element();
    auto* rotation = icon.AddComponent<LoopRotationAnimation>();
    rotation->SetTo({0, 0, 90});
    rotation->SetInitialDelay(5.0f);
    icon.SetActive(true);
    rotation->Play(false);  // replaces the delayed cycle
    StepTo(0.75);
    EXPECT_LT(AngleTo(icon, {0, 0, 90}), 1e-3f);
    StepTo(3.0);
    EXPECT_LT(AngleTo(icon, {0, 0, 90}), 1e-3f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

class ShineTest : public UiAnimationTest {
protected:
    ShineTest() {
        engine::GameObject& object = Element("shiny");
        shine = object.AddComponent<engine::uifx::Shine>();
        player = object.AddComponent<UIShinePlayer>();
        player->SetShine(shine);
        player->SetLoopDuration(1.0f);
        player->SetDelayBetweenLoop(0.5f);
        player->SetPlayOnAwake(true);
        shine->SetEffectFactor(0.25f);
        object.SetActive(true);
    }
    engine::uifx::Shine* shine;
    UIShinePlayer* player;
};

TEST_F(ShineTest, PausesThenSweepsFromOneToZeroAgainAndAgain) {
    StepTo(0.375);
    EXPECT_EQ(shine->EffectFactor(), 0.25f);  // untouched during the pause
    StepTo(0.5);
    EXPECT_EQ(shine->EffectFactor(), 1.0f);  // the sweep begins
    StepTo(1.0);
    EXPECT_NEAR(shine->EffectFactor(), 0.5f, 1e-5f);
    StepTo(1.5);
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
    StepTo(1.875);
    EXPECT_EQ(shine->EffectFactor(), 0.0f);  // the next pause
    StepTo(2.5);
    EXPECT_NEAR(shine->EffectFactor(), 0.5f, 1e-5f);
    StepTo(3.0);
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
}

TEST_F(ShineTest, PlayingAgainReplacesTheCycleAndStopOrDestructionEndsIt) {
    player->Play();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1u);
    player->Stop();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    player->Play();
    engine::Object::DestroyImmediate(&player->GetGameObject());
    world.Step(0.125);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(ShineTest, AZeroLengthSweepRestartsOnceAFrameWithoutRecursing) {
    player->SetLoopDuration(0.0f);
    player->SetDelayBetweenLoop(0.0f);
    player->Play();
    for (int i = 0; i < 5; ++i) {
        world.Step(0.125);
        EXPECT_EQ(shine->EffectFactor(), 0.0f);
        EXPECT_EQ(engine::Tweens::ActiveCount(), 1u);
    }
}

}  // namespace
