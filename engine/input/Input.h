#pragma once
// The current frame's input, for the game (main thread).
//
// Driving (the frame loop's input stage, the window and tests):
//   Input::BeginFrame(frame, time)  start a frame: clear the this-frame flags, then apply the script's events
//                                   due now and every queued event, in that order. `time` is the clock's
//                                   unscaled time in seconds.
//   Input::Queue(event)             hand in an event (the window's SDL events); applied by the next
//   BeginFrame Input::SetScript(script)        replace the scripted events; Input::Reset() drops script,
//   queue and state
//
// Reading (rules in InputState.h):
//   GetPointerDown / GetPointerUp   the primary pointer went down / up this frame
//   GetPointer                      the primary pointer is held
//   PointerPosition                 screen pixels, origin bottom-left, y upwards
//   TouchCount                      1 while the pointer is held, else 0
//   GetKeyDown / GetKeyUp / GetKey  the same for a key
//
// Example: a tap in frame 1
//   engine::InputScript script;
//   script.Tap(1, {270, 480});
//   engine::Input::SetScript(std::move(script));
//   engine::Input::BeginFrame(1, 0.0);   // GetPointerDown() is true

#include <cstdint>

#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace engine {

class Input {
public:
    static void BeginFrame(std::int64_t frame, double time);
    static void Queue(const InputEvent& event);
    static void SetScript(InputScript script);
    static void Reset();

    static bool GetPointerDown() { return State().PointerPressedThisFrame(); }
    static bool GetPointerUp() { return State().PointerReleasedThisFrame(); }
    static bool GetPointer() { return State().PointerHeld(); }
    static Vector2 PointerPosition() { return State().PointerPosition(); }
    static int TouchCount() { return State().TouchCount(); }

    static bool GetKeyDown(KeyCode key) { return State().KeyDownThisFrame(key); }
    static bool GetKeyUp(KeyCode key) { return State().KeyUpThisFrame(key); }
    static bool GetKey(KeyCode key) { return State().KeyHeld(key); }

    static const InputState& State();
};

}  // namespace engine
