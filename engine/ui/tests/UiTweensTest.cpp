/*
 * Checks the UI tweens by stepping a manual clock and comparing properties with values worked out
 * by hand. Each tween runs from the property's current value to the given target, and the tests
 * also check that finished tweens and those of a destroyed object leave the active list.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::Ease;
using engine::UiTweens;
using engine::Vector2;

namespace {

class UiTweening : public UiTest {
protected:
    // The initialisers depend on each other, so the declaration order must stay: canvas, then
    // image, then its rect.
    engine::Canvas* canvas = MakeCanvas("canvas");
    engine::Image* image = MakeImage("image", &canvas->GetRectTransform(), {-100, 40}, {50, 50});
    engine::RectTransform& rect = image->GetRectTransform();
};

TEST_F(UiTweening, ValuesAtSampleTimes) {
    auto* group = image->GetGameObject().AddComponent<engine::CanvasGroup>();
    UiTweens::AnchorPosX(rect, 100, 1).SetEase(Ease::Linear);
    UiTweens::SizeDelta(rect, {150, 250}, 1).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0, 0.5f).SetEase(Ease::Linear);
    UiTweens::Color(*image, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    auto* bar = MakeImage("bar", &canvas->GetRectTransform());
    bar->SetFillAmount(0);
    UiTweens::FillAmount(*bar, 1, 1);  // default ease: out-quad

    // A quarter of the way: x is -100 + 200 * 0.25 = -50 and the size (50 + 25, 50 + 50). The fade
    // lasts only half a second, so it is halfway. Out-quad gives 1 - 0.75 * 0.75 = 0.4375.
    world.Step(0.25);
    ExpectNear(rect.AnchoredPosition(), {-50, 40});  // y untouched
    ExpectNear(rect.SizeDelta(), {75, 100});
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(image->Color().r, 0.75f, 1e-5f);
    EXPECT_NEAR(bar->FillAmount(), 1 - 0.75f * 0.75f, 1e-5f);
    for (int i = 0; i < 3; ++i)
        world.Step(0.25);  // frames longer than 1/3 s would be cut short
    ExpectNear(rect.AnchoredPosition(), {100, 40});
    ExpectNear(rect.SizeDelta(), {150, 250});
    // Compared exactly: a finished tween must land on its target, not near it.
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(image->Color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(UiTweening, AnchoredMovesAndFadesTogetherAndDieWithTheirTarget) {
    UiTweens::AnchorPos(rect, {0, 0}, 1).SetEase(Ease::Linear);
    UiTweens::Fade(*image, 0.5f, 1).SetEase(Ease::Linear);
    world.Step(0.25);
    world.Step(0.25);
    ExpectNear(rect.AnchoredPosition(), {-50, 20});
    EXPECT_NEAR(image->Color().a, 0.75f, 1e-5f);
    EXPECT_EQ(image->Color().r, 1.0f);  // only alpha moves

    // Started while the first two are unfinished, so three tweens lose their target at once.
    // `rect` dangles after the next line and must not be read again.
    const auto tween = UiTweens::AnchorPosX(rect, 300, 1);
    engine::Object::DestroyImmediate(&image->GetGameObject());
    world.Step(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

}  // namespace
