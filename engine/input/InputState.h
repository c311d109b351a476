#pragma once
// The input of the current frame, built from the events applied since BeginFrame.
//
// Edge rules (one row each in InputStateTest):
//   event                 when                   effect
//   pointer down          not held               pressed this frame, held, position set
//   pointer down          held                   position set only (no second press)
//   pointer up            held                   released this frame, not held, position set
//   pointer up            not held               ignored (a release without a press)
//   pointer move          any                    position set
//   key down              not held               down this frame, held
//   key down              held                   ignored (key repeat does not re-report)
//   key up                held                   up this frame, not held
//   key up                not held               ignored
// Press and release in one frame both report: pressed and released are true, held is false.

#include <array>

#include "engine/input/InputEvent.h"

namespace engine {

class InputState {
public:
    // Clears the this-frame flags; held keys and the pointer stay as they are.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Releases everything and forgets the frame, without reporting releases.
    void Reset();

    bool PointerPressedThisFrame() const { return pointerPressed_; }
    bool PointerReleasedThisFrame() const { return pointerReleased_; }
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    int TouchCount() const { return pointerHeld_ ? 1 : 0; }

    bool KeyDownThisFrame(KeyCode key) const { return Flag(keyDown_, key); }
    bool KeyUpThisFrame(KeyCode key) const { return Flag(keyUp_, key); }
    bool KeyHeld(KeyCode key) const { return Flag(keyHeld_, key); }

private:
    using KeyFlags = std::array<bool, kKeyCodeCount>;
    static bool Flag(const KeyFlags& flags, KeyCode key);
    static bool Valid(KeyCode key);

    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_{};
    KeyFlags keyDown_{};
    KeyFlags keyUp_{};
    KeyFlags keyHeld_{};
};

}  // namespace engine
