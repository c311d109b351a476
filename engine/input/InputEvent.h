#pragma once
// One raw input event: the primary pointer going down, moving or going up at a screen position, or a key
// going down or up. Positions are screen pixels with the origin at the bottom-left corner, y upwards.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 position{};           // pointer events only
    KeyCode key = KeyCode::None;  // key events only

    static InputEvent PointerDown(Vector2 at) { return {InputEventType::PointerDown, at, KeyCode::None}; }
    static InputEvent PointerMove(Vector2 to) { return {InputEventType::PointerMove, to, KeyCode::None}; }
    static InputEvent PointerUp(Vector2 at) { return {InputEventType::PointerUp, at, KeyCode::None}; }
    static InputEvent KeyDown(KeyCode key) { return {InputEventType::KeyDown, {}, key}; }
    static InputEvent KeyUp(KeyCode key) { return {InputEventType::KeyUp, {}, key}; }
};

}  // namespace engine
