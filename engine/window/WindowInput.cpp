/*
 * Translates SDL key codes and mouse positions into the engine's terms, and remembers what is held
 * down so that it can be released later. The two conversions are pure functions. HeldInput carries
 * state between calls: Track records each event it is given, and ReleaseAll turns that record into
 * release events and clears it. An event that never reaches Track therefore cannot be released by
 * ReleaseAll.
 */
#include "engine/window/WindowInput.h"

#include <SDL_keycode.h>

namespace engine {

KeyCode KeyCodeFromSdl(int keycode) {
    // The three range checks map by offset, so KeyCode must keep A to Z, Alpha0 to Alpha9 and F1
    // to F12 consecutive, as SDL does: SDLK_c is SDLK_a + 2 and becomes A + 2.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (keycode - SDLK_F1));
    switch (keycode) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        default:
            return KeyCode::None;
    }
}

Vector2 WindowToScreenPoint(Vector2 windowPoint, gfx::SurfaceSize windowSize, gfx::SurfaceSize drawableSize) {
    // A zero or negative window size gives scale 1 instead of a division by zero.
    const float sx = windowSize.width > 0
                         ? static_cast<float>(drawableSize.width) / static_cast<float>(windowSize.width)
                         : 1.0f;
    const float sy = windowSize.height > 0
                         ? static_cast<float>(drawableSize.height) / static_cast<float>(windowSize.height)
                         : 1.0f;
    // The y axis flips after scaling, so the subtraction is in drawable pixels.
    return {windowPoint.x * sx, static_cast<float>(drawableSize.height) - windowPoint.y * sy};
}

void HeldInput::Track(const InputEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    switch (event.type) {
        case InputEventType::PointerDown:
            pointer_ = true;
            pointerPosition_ = event.position;
            break;
        case InputEventType::PointerMove:
            pointerPosition_ = event.position;
            break;
        case InputEventType::PointerUp:
            pointer_ = false;
            pointerPosition_ = event.position;
            break;
        case InputEventType::KeyDown:
            // Slot 0 is never set, and the bound keeps a key value beyond the array from writing
            // outside it.
            if (key > 0 && key < keys_.size())
                keys_[key] = true;
            break;
        case InputEventType::KeyUp:
            if (key > 0 && key < keys_.size())
                keys_[key] = false;
            break;
    }
}

std::vector<InputEvent> HeldInput::ReleaseAll() {
    std::vector<InputEvent> releases;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i])
            releases.push_back(InputEvent::KeyUp(static_cast<KeyCode>(i)));
        keys_[i] = false;
    }
    // The flag decides whether a release is due; the position alone does not, since moves update
    // it even with the pointer up.
    if (pointer_)
        releases.push_back(InputEvent::PointerUp(pointerPosition_));
    pointer_ = false;
    return releases;
}

}  // namespace engine
