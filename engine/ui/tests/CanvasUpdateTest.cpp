// The renderer's per-frame canvas update lays a root canvas out again only when its layout may have changed.
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::AnchorPreset;
using engine::Canvas;
using engine::RectTransform;

namespace {

class CanvasUpdates : public UiTest {
protected:
    CanvasUpdates() {
        eye = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        eye->GetTransform().SetPosition({0, 0, -10});
        overlay = MakeCanvas("overlay");
        fill = MakeRect("fill", &overlay->GetRectTransform());
        fill->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
        inCamera = MakeCanvas("in camera");
        inCamera->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        inCamera->SetWorldCamera(eye);
        Canvas::UpdateCanvases();
    }

    // Which of the two canvases the next update lays out.
    std::pair<bool, bool> Update() {
        const auto overlayBefore = overlay->LayoutCount();
        const auto cameraBefore = inCamera->LayoutCount();
        Canvas::UpdateCanvases();
        return {overlay->LayoutCount() != overlayBefore, inCamera->LayoutCount() != cameraBefore};
    }

    engine::Camera* eye = nullptr;
    Canvas* overlay = nullptr;
    RectTransform* fill = nullptr;
    Canvas* inCamera = nullptr;
};

TEST_F(CanvasUpdates, AnUnchangedCanvasIsNotLaidOutAgain) {
    EXPECT_EQ(Update(), std::make_pair(false, false));
    // Frames that change nothing, and setters that lay their own subtree out, need no update.
    Frame();
    Frame();
    fill->SetSizeDelta({-20, -20});
    EXPECT_EQ(Update(), std::make_pair(false, false));
    ExpectNear(fill->GetWorldCorners()[2], {530, 950, 0});
}

TEST_F(CanvasUpdates, ACanvasIsLaidOutAgainWhenItsPlacementOrTreeChanged) {
    // The camera moves: only the canvas in front of it.
    eye->GetTransform().SetPosition({0, 2, -10});
    EXPECT_EQ(Update(), std::make_pair(false, true));
    EXPECT_EQ(Update(), std::make_pair(false, false));

    // A new screen: both, and the stretched element reaches its new corners.
    {
        engine::DeviceFacts wide = PhoneFacts();
        wide.screenWidth = 960;
        wide.screenHeight = 540;
        const engine::ScopedDeviceFacts rotated(wide);
        EXPECT_EQ(Update(), std::make_pair(true, true));
        EXPECT_EQ(fill->GetTransform().Position(), (engine::Vector3{480, 270, 0}));
    }
    EXPECT_EQ(Update(), std::make_pair(true, true));

    // An element made with no layout of its own is put on its anchors by the update.
    RectTransform* holder = MakeRect("holder", fill);
    holder->SetPivot({0, 0});
    Update();
    RectTransform* made = engine::CreateUiObject("made", holder);
    EXPECT_EQ(Update().first, true);
    ExpectNear(made->GetTransform().LocalPosition(), {50, 50, 0});
    EXPECT_EQ(Update(), std::make_pair(false, false));

    // Moved to another parent keeping its local pose: the update puts it on its new parent's anchors.
    fill->SetSizeDelta({-40, -40});
    RectTransform* corner = MakeRect("corner", fill);
    corner->SetAnchorPreset(AnchorPreset::TopRight);
    Update();
    ExpectNear(corner->GetTransform().LocalPosition(), {250, 460, 0});
    corner->GetTransform().SetParent(&overlay->GetRectTransform().GetTransform(), false);
    EXPECT_EQ(Update().first, true);
    ExpectNear(corner->GetTransform().LocalPosition(), {270, 480, 0});
    EXPECT_EQ(Update(), std::make_pair(false, false));
}

}  // namespace
