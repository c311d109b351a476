/*
 * Checks the window's input conversions and held-input bookkeeping without opening a window. Two
 * tests run tables of inputs and expected results through the pure functions; the third feeds a
 * HeldInput a sequence of events and inspects what ReleaseAll returns.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/window/WindowInput.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;
using engine::Vector2;

// The table takes both ends of each mapped range, where an offset error would show. F13 lies just
// past the last mapped function key, and SDLK_KP_1 shows that keypad digits are not treated as the
// digit row.
TEST(WindowInputTest, SdlKeysMapToTheEngineKeysAndOthersToNone) {
    const std::vector<std::pair<int, KeyCode>> table = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_F13, KeyCode::None},
        {SDLK_LSHIFT, KeyCode::None},
        {SDLK_KP_1, KeyCode::None},
    };
    // The streamed key code tells which row failed, as all rows share this one expectation.
    for (const auto& [sdl, engineKey] : table)
        EXPECT_EQ(engine::KeyCodeFromSdl(sdl), engineKey) << "SDL key " << sdl;
}

TEST(WindowInputTest, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        Vector2 windowPoint;
        engine::gfx::SurfaceSize window;
        engine::gfx::SurfaceSize drawable;
        Vector2 screen;
    };
    // In the high-dpi row both scales are 2, so x is 100 * 2 = 200 and y is 1920 - 200 * 2 = 1520.
    // In the last row the scale falls back to 1, giving y = 960 - 10 = 950.
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 960}},           // top-left corner
        {{270, 480}, {540, 960}, {540, 960}, {270, 480}},     // centre
        {{540, 960}, {540, 960}, {540, 960}, {540, 0}},       // bottom-right corner
        {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}},  // a high-dpi screen: 2 pixels a point
        {{10, 10}, {0, 0}, {540, 960}, {10, 950}},            // a window without a size yet
    };
    for (const Case& c : cases) {
        const Vector2 p = engine::WindowToScreenPoint(c.windowPoint, c.window, c.drawable);
        EXPECT_FLOAT_EQ(p.x, c.screen.x);
        EXPECT_FLOAT_EQ(p.y, c.screen.y);
    }
}

TEST(WindowInputTest, ReleasingEverythingHeldReleasesKeysThenThePointerOnce) {
    engine::HeldInput held;
    held.Track(InputEvent::KeyDown(KeyCode::Z));
    held.Track(InputEvent::KeyDown(KeyCode::C));
    // C goes up again before the release, so only Z and the pointer remain held.
    held.Track(InputEvent::KeyUp(KeyCode::C));
    held.Track(InputEvent::PointerDown({10, 20}));
    held.Track(InputEvent::PointerMove({30, 40}));

    const std::vector<InputEvent> releases = held.ReleaseAll();
    // A wrong count ends the test here, before the lines below index two elements.
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[0].type, InputEventType::KeyUp);
    EXPECT_EQ(releases[0].key, KeyCode::Z);
    EXPECT_EQ(releases[1].type, InputEventType::PointerUp);
    EXPECT_EQ(releases[1].position, (Vector2{30, 40}));  // where the pointer last was
    EXPECT_TRUE(held.ReleaseAll().empty());

    // A pointer that went up normally leaves nothing to release.
    held.Track(InputEvent::PointerDown({1, 1}));
    held.Track(InputEvent::PointerUp({2, 2}));
    EXPECT_TRUE(held.ReleaseAll().empty());
}

}  // namespace
