/*
 * Checks the layout arithmetic of rect transforms and of the canvases that size them. Most tests
 * hang elements under a 400 x 200 parent at the origin, so world positions can be read as
 * coordinates in the parent's space. They set anchors, pivot, position and size, then compare
 * rects, offsets, transform positions or world corners, also after a later change to the parent,
 * the transform or the screen. World corners are numbered from the bottom left clockwise: bottom
 * left, top left, top right, bottom right.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::AnchorPreset;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class RectTransforms : public UiTest {
protected:
    // A 400 x 200 parent centred on a root object at the origin: its rect runs from (-200, -100) to (200,
    // 100).
    RectTransform* parent = MakeRect("parent", nullptr, {}, {400, 200});
};

// Size is the anchors' span of the parent plus the size delta, and the rect starts at minus pivot
// times size. The local position is the point at the pivot's fraction between the anchors, plus
// the anchored position. In the last row the width is 0.5 * 400 + 20 = 220 and local x is -200 +
// 0.25 * 400 + 5 = -95.
TEST_F(RectTransforms, LayOutAgainstTheParentRect) {
    const struct {
        const char* name;
        // The expected offsets follow from these columns: the lower one is the anchored position
        // minus pivot times size delta, the upper one the lower plus the size delta. For the point
        // centre row that is 10 - 25 = -15 and -15 + 50 = 35 in x.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;      // expected, in the element's own space
        Vector2 local;  // expected Transform local x, y
        Vector2 offsetMin, offsetMax;
    } cases[] = {
        {"point centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 30},
         {-25, -15, 50, 30},
         {10, 20},
         {-15, 5},
         {35, 35}},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 20},
         {-50, -20, 50, 20},
         {190, 90},
         {-60, -30},
         {-10, -10}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0},
         {10, 20},
         {-10, -20}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {-200, 0, 400, 30},
         {0, -90},
         {0, 10},
         {0, 40}},
        {"middle half, left pivot",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0.5f},
         {5, 0},
         {20, 40},
         {0, -20, 220, 40},
         {-95, 0},
         {5, -20},
         {25, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an element of its own, so no setting carries over from the row before.
        RectTransform* rect = MakeRect(c.name, parent);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect->Rect(), c.rect);
        ExpectNear(rect->GetTransform().LocalPosition().XY(), c.local);
        ExpectNear(rect->OffsetMin(), c.offsetMin);
        ExpectNear(rect->OffsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransforms, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rect = MakeRect("title", parent);
    rect->SetAnchorPreset(AnchorPreset::StretchAll, true, true);  // fills the parent
    rect->SetOffsetMax({rect->OffsetMax().x, -30});               // the top edge 30 below the parent's
    ExpectNear(rect->OffsetMin(), {0, 0});
    ExpectNear(rect->OffsetMax(), {0, -30});
    // The rect is given around the pivot: height 200 - 30 = 170, from -85 to 85. Holding the
    // bottom edge at -100 moves the pivot down by 15, so the top lies at -15 + 85 = 70 in the
    // world.
    EXPECT_EQ(rect->Rect(), (Rect{-200, -85, 400, 170}));
    ExpectNear(rect->GetWorldCorners()[1], {-200, 70, 0});   // top-left
    ExpectNear(rect->GetWorldCorners()[3], {200, -100, 0});  // bottom-right stays put

    // The other direction: the left edge moves in to -200 + 15 = -185, and the top margin set
    // before has to survive.
    rect->SetOffsetMin({15, 0});
    ExpectNear(rect->OffsetMax(), {0, -30});
    ExpectNear(rect->GetWorldCorners()[0], {-185, -100, 0});
}

TEST_F(RectTransforms, SizeWithCurrentAnchorsIsExactWhateverTheAnchors) {
    RectTransform* stretched = MakeRect("stretched", parent);
    stretched->SetAnchorMin({0.25f, 0});
    stretched->SetAnchorMax({0.75f, 1});
    // The anchors already span 0.5 * 400 = 200 across and the full 200 upwards, so the size delta
    // must make up the difference: 300 - 200 = 100 and 50 - 200 = -150.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    ExpectNear(stretched->Rect().Size(), {300, 50});
    ExpectNear(stretched->SizeDelta(), {100, -150});

    // The size follows a parent that grows only through the anchors' span.
    parent->SetSizeDelta({800, 200});
    // The span across is now 0.5 * 800 = 400, and the size delta of 100 stays on top of it. The
    // height doesn't change because the parent's didn't.
    ExpectNear(stretched->Rect().Size(), {500, 50});
}

// With both flags set, the pivot moves to the preset's side and the element sits flush against it.
// For the top left, the pivot (0, 1) lands on (-200, 100), and a size of 60 x 40 puts the lower
// corner at (-200, 60).
TEST_F(RectTransforms, AnchorPresetsPlaceAnchorsPivotAndPosition) {
    const struct {
        AnchorPreset preset;
        Vector2 anchorMin, anchorMax, pivot;
        Rect worldRect;  // after setPivot and setPosition, with size delta (60, 40) kept where not stretched
    } cases[] = {
        {AnchorPreset::TopLeft, {0, 1}, {0, 1}, {0, 1}, {-200, 60, 60, 40}},
        {AnchorPreset::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, -20, 60, 40}},
        {AnchorPreset::BottomRight, {1, 0}, {1, 0}, {1, 0}, {140, -100, 60, 40}},
        {AnchorPreset::StretchTop, {0, 1}, {1, 1}, {0.5f, 1}, {-200, 60, 400, 40}},
        {AnchorPreset::StretchCenter, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-30, -100, 60, 200}},
        {AnchorPreset::StretchAll, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-200, -100, 400, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        // The position starts away from zero so that a preset which failed to reset it would show
        // in the corners.
        RectTransform* rect = MakeRect("preset", parent, {33, 44}, {60, 40});
        rect->SetAnchorPreset(c.preset, true, true);
        ExpectNear(rect->AnchorMin(), c.anchorMin);
        ExpectNear(rect->AnchorMax(), c.anchorMax);
        ExpectNear(rect->Pivot(), c.pivot);
        // Corners 0 and 2 are opposite each other, which is enough to fix an upright rect.
        const auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0].XY(), c.worldRect.Min());
        ExpectNear(corners[2].XY(), c.worldRect.Max());
    }

    // Without the flags only the anchors change: pivot, anchored position and size delta stay as they were.
    RectTransform* rect = MakeRect("plain", parent, {33, 44}, {60, 40});
    rect->SetAnchorPreset(AnchorPreset::TopRight);
    ExpectNear(rect->Pivot(), {0.5f, 0.5f});
    ExpectNear(rect->AnchoredPosition(), {33, 44});
    // Measured from the new anchor at the parent's top right: 200 + 33 and 100 + 44.
    ExpectNear(rect->GetTransform().LocalPosition().XY(), {233, 144});
}

TEST_F(RectTransforms, ParentChangesReachDescendantsTransforms) {
    RectTransform* panel = MakeRect("panel", parent);
    panel->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    RectTransform* corner = MakeRect("corner", panel, {-5, -5}, {10, 10});
    // Only the pivot flag is given, so the anchored position (-5, -5) stays: (200 - 5, 100 - 5) =
    // (195, 95).
    corner->SetAnchorPreset(AnchorPreset::TopRight, true);
    ExpectNear(corner->GetTransform().Position(), {195, 95, 0});

    parent->SetSizeDelta({600, 300});  // no query of the child in between
    // The parent's top right corner has moved to (300, 150), and the panel between the two has to
    // pass that on.
    ExpectNear(corner->GetTransform().Position(), {295, 145, 0});
    // Its rect then runs from (0, 0) to (600, 300), which puts the corner element at (595, 295).
    parent->SetPivot({0, 0});  // the parent's rect now starts at its position
    ExpectNear(corner->GetTransform().Position(), {595, 295, 0});
}

TEST_F(RectTransforms, MovesThroughTheTransformAreTakenIntoTheAnchoredPosition) {
    RectTransform* rect = MakeRect("knob", parent, {100, 0}, {20, 20});
    rect->SetAnchorPreset(AnchorPreset::MiddleLeft);  // anchored position kept: the knob jumps left
    ExpectNear(rect->GetTransform().LocalPosition().XY(), {-100, 0});

    rect->GetTransform().SetLocalPosition({-80, 10, 7});  // e.g. a position tween
    // The anchor is the parent's middle left at x -200, so local x -80 means an anchored x of -80
    // + 200 = 120.
    ExpectNear(rect->AnchoredPosition(), {120, 10});
    EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().z, 7);

    // Reparenting with the world pose kept, under a parent scaled by 2 and moved: the element stays put.
    RectTransform* other = MakeRect("other", nullptr, {50, 0}, {100, 100});
    other->GetTransform().SetLocalScale({2, 2, 1});
    // Kept as the reference for the move: the knob is 20 x 20 around its centre, so this corner is
    // at (-90, 0, 7).
    const Vector3 before = rect->GetWorldCorners()[0];
    rect->GetTransform().SetParent(&other->GetTransform(), true);
    ExpectNear(rect->GetWorldCorners()[0], before);
    // Local (-65, 5) = ((-80 - 50) / 2, 10 / 2), measured from the new parent's middle left at (-50, 0).
    ExpectNear(rect->AnchoredPosition(), {-15, 5});
}

TEST_F(RectTransforms, WorldCornersFollowScaleAndRotation) {
    RectTransform* rect = MakeRect("card", parent, {0, 0}, {40, 20});
    // Scale applies before rotation: the local corner (-20, -10) becomes (-40, -20), and the
    // quarter turn takes (x, y) to (-y, x), giving (20, -40).
    rect->GetTransform().SetLocalScale({2, 2, 2});
    rect->GetTransform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn: +x goes to +y
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {20, -40, 0});  // local (-20, -10)
    ExpectNear(corners[2], {-20, 40, 0});  // local (20, 10)
}

TEST_F(RectTransforms, RootCanvasIsSizedByTheScreenAndTheScaler) {
    engine::Canvas* canvas = MakeCanvas("hud");
    RectTransform& root = canvas->GetRectTransform();
    // Without a scaler, one canvas unit is one screen pixel.
    ExpectNear(root.SizeDelta(), {540, 960});

    auto* scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // The 540 x 960 screen is half the reference, so the scale factor is 0.5 and the canvas
    // measures 540 / 0.5 = 1080 units across. In the world it still covers 540 x 960, as the
    // corners below show.
    ExpectNear(root.SizeDelta(), {1080, 1920});
    ExpectNear(root.Rect().Min(), {-540, -960});

    RectTransform* fill = MakeRect("fill", &root);
    fill->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    ExpectNear(fill->GetWorldCorners()[0], {0, 0, 0});
    ExpectNear(fill->GetWorldCorners()[2], {540, 960, 0});

    // The screen turns: the canvas follows at the next query.
    engine::DeviceFacts landscape = PhoneFacts();
    landscape.screenWidth = 960;
    landscape.screenHeight = 540;
    // The new screen size holds while this object lives, so it has to stay in scope for the checks
    // that follow.
    engine::ScopedDeviceFacts turned(landscape);
    ExpectNear(fill->GetWorldCorners()[2], {960, 540, 0});
    root.SetSizeDelta({1, 1});  // refused: the canvas sizes its own rect
    ExpectNear(fill->GetWorldCorners()[2], {960, 540, 0});
}

TEST_F(RectTransforms, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    auto* eye = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // The camera is moved and turned so that the canvas has to follow its pose; at the origin,
    // looking straight ahead, a mistake there could go unnoticed.
    eye->GetTransform().SetPosition({3, 1, -5});
    eye->GetTransform().SetEulerAngles({0, 30, 0});
    engine::Canvas* canvas = MakeCanvas("world hud");
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(eye);
    canvas->SetPlaneDistance(23);

    RectTransform* fill = MakeRect("fill", &canvas->GetRectTransform());
    fill->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    RectTransform* dot = MakeRect("dot", &canvas->GetRectTransform(), {100, -200}, {10, 10});
    const auto corners = fill->GetWorldCorners();
    // Projected back through the camera, the filled rect must meet the screen's corners at a depth
    // equal to the plane distance. The tolerance is wider because the points go through the
    // camera's projection.
    ExpectNear(eye->WorldToScreenPoint(corners[0]), {0, 0, 23}, 1e-2f);
    ExpectNear(eye->WorldToScreenPoint(corners[2]), {540, 960, 23}, 1e-2f);
    // The dot's offset is counted from the screen centre: 270 + 100 = 370 and 480 - 200 = 280.
    ExpectNear(eye->WorldToScreenPoint(dot->GetTransform().Position()), {370, 280, 23}, 1e-2f);

    // Without a camera it is an overlay.
    canvas->SetWorldCamera(nullptr);
    ExpectNear(fill->GetWorldCorners()[2], {540, 960, 0});
}

// The factor is 2 to the power of the blended base-2 logarithms of the width and height ratios.
// For 1080 x 960 the ratios are 1 and 0.5, the logarithms 0 and -1, and halfway gives 2^-0.5 =
// 0.7071, where a plain average would give 0.75. A screen without width yields 1.
TEST(CanvasScalers, MatchBlendsWidthAndHeightInLogSpace) {
    const struct {
        Vector2 screen;
        float match;
        float factor;
    } cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},       {{540, 960}, 0.0f, 0.5f},  {{540, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.0f, 1.0f},        {{1080, 960}, 1.0f, 0.5f}, {{1080, 960}, 0.5f, 0.70710678f},
        {{2160, 1920}, 0.5f, 1.4142135f}, {{0, 960}, 0.5f, 1.0f},
    };
    // There is no UiTest fixture here, so the test makes a world of its own before it creates an
    // object.
    engine::World world(std::make_shared<engine::ManualClock>());
    auto* scaler = engine::GameObject::Create("scaler")->AddComponent<engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({1080, 1920}), 1.0f);  // constant pixel size by default
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.factor, 1e-5f);
    }
    engine::ScopedLogCapture log;
    scaler->SetReferenceResolution({0, 100});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "refused"));
    // A refused resolution leaves the previous one in place.
    EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{1080, 1920}));
}

}  // namespace
