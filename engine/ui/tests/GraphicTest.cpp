/*
 * Checks what decides how a graphic looks and whether it is drawn: canvas group alpha and
 * switches, sprite size, fill settings, materials and enabled canvases. The graphic tests build
 * images under a fresh canvas, change one setting after another and read the result back, so later
 * expectations depend on the state left by earlier lines. The animation curve tests at the end
 * need no canvas and check the curve's arithmetic and key order directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::CanvasGroup;
using engine::Color;
using engine::Image;

namespace {

class Graphics : public UiTest {
protected:
    engine::Canvas* canvas = MakeCanvas("canvas");
};

TEST_F(Graphics, NestedGroupsMultiplyAlphaAndAndTheirSwitches) {
    engine::RectTransform* outer = MakeRect("outer", &canvas->GetRectTransform());
    engine::RectTransform* inner = MakeRect("inner", outer);
    Image* image = MakeImage("image", inner);
    // The image's own alpha is multiplied by that of both groups: 0.8 * 0.5 * 0.5 = 0.2.
    image->SetColor({1, 1, 1, 0.8f});
    auto* button = image->GetGameObject().AddComponent<engine::Button>();
    auto* outerGroup = outer->GetGameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner->GetGameObject().AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.2f);

    // One group saying no is enough, whether it is the outer or the inner one. Interactable and
    // raycast switches are set alike, so one column serves both checks.
    const struct {
        bool outer, inner, allowed;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << c.inner);
        outerGroup->SetInteractable(c.outer);
        innerGroup->SetInteractable(c.inner);
        outerGroup->SetBlocksRaycasts(c.outer);
        innerGroup->SetBlocksRaycasts(c.inner);
        EXPECT_EQ(button->IsInteractable(), c.allowed);
        EXPECT_EQ(CanvasGroup::AllowsRaycasts(image->GetGameObject()), c.allowed);
    }

    // A disabled group counts as absent.
    outerGroup->SetEnabled(false);
    // With the outer group left out, only the inner 0.5 remains. The image's own 0.8 is not part
    // of this value.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->GetGameObject()), 0.5f);
    // The last row of the table left both groups switched off, and only the outer one has been
    // disabled since.
    EXPECT_FALSE(button->IsInteractable());  // the inner group still says no
    // Alpha above 1 is clamped when it is set.
    innerGroup->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(innerGroup->Alpha(), 1.0f);
}

TEST_F(Graphics, NativeSizeFollowsTheSpritesPixelsPerUnit) {
    Image* image = MakeImage("icon", &canvas->GetRectTransform());
    // Starting from a stretched rect of 540 x 960 shows both that a call without a sprite leaves
    // the size alone and that a later one gives up the stretching.
    image->GetRectTransform().SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(image->GetRectTransform().Rect().Size(), (engine::Vector2{540, 960}));

    auto texture = std::make_shared<engine::Texture2D>(256, 256);
    image->SetSprite(engine::Sprite::Create(texture, {0, 0, 64, 32}));
    image->SetNativeSize();
    // The anchors are brought together, because between spread anchors the size would still follow
    // the parent.
    EXPECT_EQ(image->GetRectTransform().AnchorMax(), image->GetRectTransform().AnchorMin());
    EXPECT_EQ(image->GetRectTransform().Rect().Size(), (engine::Vector2{64, 32}));
    // The same 64 x 32 pixels at 200 pixels per unit come out half as large as with the default.
    image->SetSprite(engine::Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 200));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().Rect().Size(), (engine::Vector2{32, 16}));
}

TEST_F(Graphics, FillSettingsAreCheckedAndKept) {
    Image* bar = MakeImage("bar", &canvas->GetRectTransform());
    bar->SetType(Image::ImageType::Filled);
    // Amounts outside 0 to 1 are clamped without complaint, while an origin that doesn't fit is
    // refused with an error and the old one kept.
    bar->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    bar->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);

    engine::ScopedLogCapture log;
    bar->SetFillOrigin(3);  // only radial fills have four origins
    EXPECT_EQ(bar->FillOrigin(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "fill origin 3"));
    // The origin is checked against the fill method in force at the time of the call, so the
    // method has to be set first; the same 3 is now accepted.
    bar->SetFillMethod(Image::FillMethodKind::Radial360);
    bar->SetFillOrigin(3);
    EXPECT_EQ(bar->FillOrigin(), 3);
}

TEST_F(Graphics, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<engine::Material>("UI/Dissolve");
    shared->SetName("dissolve");
    Image* a = MakeImage("a", &canvas->GetRectTransform());
    Image* b = MakeImage("b", &canvas->GetRectTransform());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to Material() makes a copy for this image alone, and later calls return that
    // copy.
    const auto own = a->Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "dissolve (Instance)");
    EXPECT_EQ(a->Material(), own);  // the same copy again
    own->SetFloat("_Radius", 0.25f);
    // Once the copy exists, SharedMaterial() of this image returns it too, which is why the value
    // set on the copy shows up here.
    EXPECT_FLOAT_EQ(a->SharedMaterial()->GetFloat("_Radius"), 0.25f);
    EXPECT_FALSE(shared->HasProperty("_Radius"));
    EXPECT_EQ(b->SharedMaterial(), shared);

    // Without a material the copy starts from the default UI material.
    Image* c = MakeImage("c", &canvas->GetRectTransform());
    EXPECT_EQ(c->SharedMaterial(), nullptr);
    EXPECT_EQ(c->Material()->ShaderName(), "UI/Default");
    // Assigning a material drops the copy.
    a->SetMaterial(shared);
    // The variable own still keeps the old copy alive, so a new material can't happen to get the
    // same address.
    EXPECT_NE(a->Material(), own);
}

TEST_F(Graphics, DrawnOnlyUnderEnabledCanvases) {
    Image* image = MakeImage("image", &canvas->GetRectTransform());
    EXPECT_TRUE(image->IsDrawn());
    canvas->SetEnabled(false);
    EXPECT_FALSE(image->IsDrawn());
    // The canvas is switched back on first, so that the next false comes from the image alone.
    canvas->SetEnabled(true);
    image->SetEnabled(false);
    EXPECT_FALSE(image->IsDrawn());
    Image* loose = MakeImage("loose", nullptr);  // under no canvas
    EXPECT_FALSE(loose->IsDrawn());
}

TEST(AnimationCurves, EvaluateBetweenAndBeyondTheKeys) {
    // Slope 2 from (0, 0) to (2, 4). Outside the keys the curve holds its end values: 0 at time
    // -1, 4 at time 3.
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 2, 4);
    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Out of 0 with slope 3 to a peak of 1.1 at 0.7 (flat), then down to 1.
    const engine::AnimationCurve overshoot({{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
    // An infinite slope out of the first key holds its value 1 until the next key's time is
    // reached, where it jumps to 5.
    const engine::AnimationCurve stepped({{0, 1, 0, engine::Mathf::Infinity}, {1, 5, 0, 0}});
    const struct {
        const char* name;
        const engine::AnimationCurve& curve;
        float t, value;
    } cases[] = {
        {"linear inside", linear, 0.5f, 1.0f},
        {"linear before", linear, -1.0f, 0.0f},
        {"linear after", linear, 3.0f, 4.0f},
        {"ease in-out midpoint", ease, 0.5f, 0.5f},
        {"ease in-out quarter", ease, 0.25f, 0.15625f},  // 3t^2 - 2t^3
        {"overshoot at its peak", overshoot, 0.7f, 1.1f},
        // s = 0.5 of the first segment: 0.5 * 1.1 + 0.125 * 0.7 * 3
        {"overshoot on the way up", overshoot, 0.35f, 0.8125f},
        {"overshoot settles", overshoot, 1.0f, 1.0f},
        {"stepped holds", stepped, 0.99f, 1.0f},
        {"stepped lands", stepped, 1.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f);
    }
    // A curve without keys evaluates to 0.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurves, KeysStaySortedAndATimeIsReplaced) {
    engine::AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0u);
    EXPECT_EQ(curve.AddKey(0, 0), 0u);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1u);
    EXPECT_EQ(curve.AddKey(0.5f, 7), 1u);
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 7.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 7.0f);
}

}  // namespace
