// The hand cursor: it sits where the pointer is, in canvas units from the canvas centre, and shows a smaller
// pressed hand while the button is held, growing back from wherever a release finds it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/StandardServices.h"
#include "engine/ui/Canvas.h"
#include "sdk/ui/cursor/HandCursorView.h"

namespace {

using engine::Vector2;
using NUBO::HandCursor::HandCursorView;

// Durations in these tests are counted in frames of this length, so changing it changes what every
// frame count below means.
constexpr double kFrame = 0.05;  // 0.2 s is four frames

// The sprite covers the whole 4 x 4 texture. Each call builds a new one, so the tests can tell the
// normal hand from the pressed one by comparing sprites.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetName(name);
    return engine::Sprite::Create(texture, {0, 0, 4, 4});
}

// Members are initialised in declaration order before the constructor body runs, so the world, the
// services and both sprites exist by the time objects are created and wired. Keep the world ahead
// of the services, which take it by reference.
class HandCursorViewTest : public ::testing::Test {
protected:
    HandCursorViewTest() {
        // Input is reached through static calls, so it is reset here and again in the destructor
        // to keep a pointer or script from passing between tests.
        engine::Input::Reset();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        auto* canvas = engine::CreateUiObject("Canvas")->GetGameObject().AddComponent<engine::Canvas>();
        engine::RectTransform* area = engine::CreateUiObject("Area", &canvas->GetRectTransform());
        area->SetSizeDelta({1080.0f, 1920.0f});
        engine::RectTransform* hand = engine::CreateUiObject("Hand", area);
        image = hand->GetGameObject().AddComponent<engine::Image>();
        view = hand->GetGameObject().AddComponent<HandCursorView>();
        view->_handImage = image;
        view->_handNormalSprite = normal;
        view->_handPressSprite = pressed;
        view->_gameCamera = camera;
        view->_parentCanvasRect = area;
        image->SetSprite(normal);
    }
    ~HandCursorViewTest() override { engine::Input::Reset(); }

    // Events are keyed to the frame that the first step runs, so they land in that frame and the
    // remaining ones pass without new input. The count includes the event frame: three frames
    // cover 0.15 s.
    void Play(const std::vector<engine::InputEvent>& atNextFrame, int frames = 1) {
        engine::InputScript script;
        for (const engine::InputEvent& event : atNextFrame)
            script.AtFrame(world.GetTime().FrameCount() + 1, event);
        engine::Input::SetScript(std::move(script));
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    float Scale() const { return image->GetTransform().LocalScale().x; }

    engine::World world{std::make_shared<engine::ManualClock>()};
    engine::StandardServices services{world};
    std::shared_ptr<engine::Sprite> normal = Picture("hand");
    std::shared_ptr<engine::Sprite> pressed = Picture("hand pressed");
    engine::Camera* camera = nullptr;
    engine::Image* image = nullptr;
    HandCursorView* view = nullptr;
};

TEST_F(HandCursorViewTest, TheHandSitsAtThePointersOffsetFromTheCanvasCentre) {
    // The screen is 540 x 960 pixels; the area is 1080 x 1920 canvas units.
    struct Case {
        Vector2 pointer;
        Vector2 expected;
    };
    // The pointer's share of the screen, less one half, is scaled to the area. For the last row,
    // 405 / 540 = 0.75 gives 0.25 * 1080 = 270, and 240 / 960 = 0.25 gives -0.25 * 1920 = -480.
    const std::vector<Case> cases = {
        {{270.0f, 480.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {-540.0f, -960.0f}},
        {{540.0f, 960.0f}, {540.0f, 960.0f}},
        {{405.0f, 240.0f}, {270.0f, -480.0f}},
    };
    for (const Case& c : cases) {
        Play({engine::InputEvent::PointerMove(c.pointer)});
        EXPECT_NEAR(view->RectTransform()->AnchoredPosition().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(view->RectTransform()->AnchoredPosition().y, c.expected.y, 1e-3f);
        EXPECT_EQ(view->GetAnchoredMousePosition().z, 0.0f);
    }
}

TEST_F(HandCursorViewTest, APressShrinksTheHandAndAReleaseGrowsItBackFromWhereItStands) {
    Play({engine::InputEvent::PointerDown({100.0f, 100.0f})});
    EXPECT_EQ(image->Sprite(), pressed);
    Play({}, 4);  // 0.2 s
    EXPECT_FLOAT_EQ(Scale(), 0.75f);

    Play({engine::InputEvent::PointerUp({100.0f, 100.0f})});
    EXPECT_EQ(image->Sprite(), normal);
    Play({}, 4);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Released halfway: the shrink stops where it is and the hand grows back to 1 from there in 0.2 s.
    Play({engine::InputEvent::PointerDown({100.0f, 100.0f})}, 3);
    // The press frame and two more make at most 0.15 s of the 0.2 s shrink, so the scale has to
    // lie strictly between both ends.
    const float halfway = Scale();
    EXPECT_GT(halfway, 0.75f);
    EXPECT_LT(halfway, 1.0f);
    Play({engine::InputEvent::PointerUp({100.0f, 100.0f})});
    EXPECT_GE(Scale(), halfway) << "no longer shrinking";
    Play({}, 2);
    EXPECT_LT(Scale(), 1.0f);
    Play({}, 2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(HandCursorViewTest, APressAndAReleaseInOneFrameEndReleased) {
    // Five frames outlast a full shrink, so one left running by the press would show in the scale.
    Play({engine::InputEvent::PointerDown({10.0f, 10.0f}), engine::InputEvent::PointerUp({10.0f, 10.0f})}, 5);
    EXPECT_EQ(image->Sprite(), normal);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
