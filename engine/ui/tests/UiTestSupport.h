#pragma once
// Shared by the UI tests: a world on a manual clock with a 540 x 960 screen, input fed into every frame,
// and small builders for canvases and elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/runtime/StandardServices.h"
#include "engine/ui/Ui.h"

namespace uitest {

inline engine::DeviceFacts PhoneFacts() {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = 540;
    facts.screenHeight = 960;
    return facts;
}

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { engine::Input::Reset(); }
    ~UiTest() override { engine::Input::Reset(); }

    engine::Canvas* MakeCanvas(const std::string& name) {
        return engine::CreateUiObject(name)->GetGameObject().AddComponent<engine::Canvas>();
    }

    // An element of `size` at `position` from the centre of its parent (point anchors, centred pivot).
    engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform* parent,
                                    engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        engine::RectTransform* rect = engine::CreateUiObject(name, parent);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    engine::Image* MakeImage(const std::string& name, engine::RectTransform* parent,
                             engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, position, size)->GetGameObject().AddComponent<engine::Image>();
    }

    // One frame with these pointer events applied at its start.
    void Frame(std::vector<engine::InputEvent> events = {}) {
        for (const engine::InputEvent& e : events)
            engine::Input::Queue(e);
        world.Step(1.0 / 60.0);
    }
    void Down(engine::Vector2 at) { Frame({engine::InputEvent::PointerDown(at)}); }
    void Up(engine::Vector2 at) {
        Frame({engine::InputEvent::PointerMove(at), engine::InputEvent::PointerUp(at)});
    }
    void Tap(engine::Vector2 at) {
        Frame({engine::InputEvent::PointerDown(at), engine::InputEvent::PointerUp(at)});
    }

    engine::ScopedDeviceFacts screen{PhoneFacts()};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::StandardServices services{world};  // input reaches every frame
};

// The screen centre of an element on an overlay canvas.
inline engine::Vector2 CenterOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
}

}  // namespace uitest
