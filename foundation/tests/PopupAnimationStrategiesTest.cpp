/*
 * Runs the popup animation strategies on a single popup and reads scale, alpha and anchored
 * position after each manual clock step. Opening and closing a strategy puts its start values in
 * place inside the call, then tweens advance with world.Step, and the end action writes the
 * current time into a field that the tests compare with the expected duration. The last two tests
 * cover which strategy a popup gets from Init and how a background holds its close request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/Popups.h"
#include "foundation/tests/ManualWorldTest.h"

namespace Scripts = HolmGames::PopupSystem::Scripts;
namespace Strategies = Scripts::AnimationStrategy;

namespace {

class PlainPopup final : public Scripts::Popup<PlainPopup> {};

// A popup on its own, at anchored position (0, 40), and the time its strategy's end action ran.
class StrategyTest : public foundationtest::ManualWorldTest {
protected:
    // The base class has already built the world when this body runs, which is what lets it create
    // objects here.
    StrategyTest() {
        rect = engine::CreateUiObject("popup");
        rect->SetAnchoredPosition({0, 40});
        group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
        popup = rect->GetGameObject().AddComponent<PlainPopup>();
    }

    // Stores the absolute unscaled time, and a later animation overwrites an earlier one. The
    // second check in a test is therefore the sum of both durations, such as 0.25 + 0.5 = 0.75.
    std::function<void()> RecordEnd() {
        return [this] { ended = world.GetTime().UnscaledTime(); };
    }
    float Scale() const { return rect->GetTransform().LocalScale().x; }

    engine::RectTransform* rect;
    engine::CanvasGroup* group;
    PlainPopup* popup;
    std::optional<double> ended;
};

// Both directions ease out quadratically: halfway through, 1 - 0.5² = 0.75 of the change is done,
// so the scale stands at 0.75 when opening and 0.25 when closing. The durations are exact in
// binary, which allows the end times to be compared without a tolerance.
TEST_F(StrategyTest, DefaultScalesFromZeroToOneAndBackOverItsDurations) {
    Strategies::DefaultAnimationStrategy strategy(0.25f, 0.5f);
    strategy.PerformOpenAnimation(*popup, RecordEnd());
    EXPECT_EQ(Scale(), 0.0f);
    world.Step(0.125);
    EXPECT_NEAR(Scale(), 0.75f, 1e-5f);
    world.Step(0.125);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(ended, 0.25);

    strategy.PerformCloseAnimation(*popup, RecordEnd());
    world.Step(0.25);
    EXPECT_NEAR(Scale(), 0.25f, 1e-5f);
    world.Step(0.25);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(ended, 0.75);
}

TEST_F(StrategyTest, FadeGoesBetweenItsFromAlphaAndOne) {
    Strategies::FadeAnimationStrategy strategy(0.25f, 0.25f, 0.2f);
    strategy.PerformOpenAnimation(*popup, RecordEnd());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    world.Step(0.25);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(ended, 0.25);
    strategy.PerformCloseAnimation(*popup, RecordEnd());
    world.Step(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    EXPECT_EQ(ended, 0.5);
    EXPECT_EQ(Scale(), 1.0f);  // a fade does not scale
}

TEST_F(StrategyTest, SubtleFadesInAndRisesIntoPlaceWithAnOvershootAndFadesOutWithoutMoving) {
    Strategies::SubtleAnimationStrategy strategy(0.25f, 0.1f, 1.0f);
    strategy.PerformOpenAnimation(*popup, RecordEnd());
    EXPECT_EQ(group->Alpha(), 0.0f);
    // The popup starts 150 below its place, so the place itself must be read before the animation
    // moves it.
    EXPECT_EQ(rect->AnchoredPosition().y, 40.0f - 150.0f);
    float highest = -1000.0f;
    // Eight steps of 1/32 s fill the 0.25 s exactly; smaller steps are needed because the
    // overshoot lies between start and end and a single step would miss it.
    for (int i = 0; i < 8; ++i) {
        world.Step(0.03125);
        highest = std::max(highest, rect->AnchoredPosition().y);
        EXPECT_EQ(Scale(), 1.0f);  // destination scale 1: the scale never changes
    }
    EXPECT_GT(highest, 40.5f);  // out-back passes the place before settling
    EXPECT_NEAR(rect->AnchoredPosition().y, 40.0f, 1e-4f);
    EXPECT_EQ(rect->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(ended, 0.25);

    strategy.PerformCloseAnimation(*popup, RecordEnd());
    world.Step(0.05);
    EXPECT_GT(group->Alpha(), 0.0f);
    world.Step(0.05);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 40.0f, 1e-4f);
    ASSERT_TRUE(ended.has_value());
    // 0.1 has no exact binary form, so the time 0.25 + 0.1 is compared with a tolerance.
    EXPECT_NEAR(*ended, 0.35, 1e-9);
}

// Scale 0.8 is set at once on opening and grows to 1, and closing shrinks it back to 0.8, not to
// 0. The popup vanishes through its alpha, so its scale has to be reset by the next opening.
TEST_F(StrategyTest, SubtleWithAnotherDestinationScaleJumpsThereAndGrowsBack) {
    Strategies::SubtleAnimationStrategy strategy(0.25f, 0.25f, 0.8f);
    strategy.PerformOpenAnimation(*popup, nullptr);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    world.Step(0.25);
    EXPECT_EQ(Scale(), 1.0f);
    strategy.PerformCloseAnimation(*popup, RecordEnd());
    world.Step(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_EQ(ended, 0.5);
}

TEST_F(StrategyTest, InstantEndsInsideTheCallAndToleratesNoEndAction) {
    Strategies::InstantPopupAnimation strategy;
    strategy.PerformOpenAnimation(*popup, RecordEnd());
    // The clock has not moved, and an empty optional does not equal 0.0, so this shows that the
    // action ran during the call.
    EXPECT_EQ(ended, 0.0);
    strategy.PerformOpenAnimation(*popup, nullptr);
    strategy.PerformCloseAnimation(*popup, nullptr);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    EXPECT_EQ(Scale(), 1.0f);
}

// Init replaces a strategy that was set before it, so a popup that needs another one has to
// receive it after Init.
TEST_F(StrategyTest, InitInstallsTheDefaultStrategyInPlaceOfAnyOther) {
    popup->SetAnimationStrategy(std::make_shared<Strategies::InstantPopupAnimation>());
    popup->Init();
    ASSERT_NE(dynamic_cast<Strategies::DefaultAnimationStrategy*>(popup->AnimationStrategy().get()), nullptr);
    popup->AnimateIn(RecordEnd());
    world.Step(0.25);
    EXPECT_EQ(ended, 0.25);
}

TEST_F(StrategyTest, ABackgroundClickInvokesOnlyTheCloseRequestItKeeps) {
    auto* image = engine::CreateUiObject("dim")->GetGameObject().AddComponent<engine::Image>();
    auto* background = image->GetGameObject().AddComponent<Scripts::Background::DefaultBackground>();
    background->SetBackgroundImage(image);
    background->OnPointerClick({});  // not open: nothing kept, nothing happens

    int requests = 0;
    // The request can be clicked while the fade-in is still running; no step is needed between the
    // two calls.
    background->Open([&requests] { ++requests; }, nullptr);
    background->OnPointerClick({});
    EXPECT_EQ(requests, 1);
    background->Close(nullptr);
    world.Step(0.25);
    background->OnPointerClick({});  // cleared at the end of the close
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(image->Color().a, 0.0f);
}

}  // namespace
