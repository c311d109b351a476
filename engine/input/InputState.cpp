/*
 * Turns raw events into held flags and this-frame edge flags. A press or release edge is set only
 * when the held flag changes, so the held flag is what filters out repeats and stray releases.
 */
#include "engine/input/InputState.h"

namespace engine {

// None and Count bound the real keys and are both rejected; this check keeps every array index in
// range.
bool InputState::Valid(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

bool InputState::Flag(const KeyFlags& flags, KeyCode key) {
    return Valid(key) && flags[static_cast<std::size_t>(key)];
}

// Held flags survive on purpose: Apply needs them to tell a new press from a repeat.
void InputState::BeginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    keyDown_.fill(false);
    keyUp_.fill(false);
}

void InputState::Reset() {
    *this = InputState{};
}

void InputState::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
            pointerPosition_ = event.position;
            if (!pointerHeld_) {
                pointerHeld_ = true;
                pointerPressed_ = true;
            }
            return;
        case InputEventType::PointerMove:
            pointerPosition_ = event.position;
            return;
        case InputEventType::PointerUp:
            if (pointerHeld_) {
                // The position changes only inside this branch, so a release without a press does
                // not move the pointer.
                pointerPosition_ = event.position;
                pointerHeld_ = false;
                pointerReleased_ = true;
            }
            return;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            // Key events leave the switch for the shared code below, while pointer events have
            // already returned.
            break;
    }
    if (!Valid(event.key)) {
        return;
    }
    const auto index = static_cast<std::size_t>(event.key);
    if (event.type == InputEventType::KeyDown && !keyHeld_[index]) {
        keyHeld_[index] = true;
        keyDown_[index] = true;
    } else if (event.type == InputEventType::KeyUp && keyHeld_[index]) {
        keyHeld_[index] = false;
        keyUp_[index] = true;
    }
}

}  // namespace engine
