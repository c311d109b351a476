#pragma once
// What opens and closes the debug console: a key, and a gesture for a touch screen (quick taps in the
// screen's top-left corner). Both work only while the trigger is enabled; it starts disabled.
//
//   Enabled / SetEnabled      disabling also forgets taps made so far
//   Key / SetKey              default F1; KeyCode::None: no key
//   GestureTaps / SetGestureTaps        taps the gesture needs, default 3; 0: no gesture
//   GestureSeconds / SetGestureSeconds  the taps must all land within this time of the first, default 1 s
//   CornerShare / SetCornerShare        the corner is a square whose side is this share of the screen's
//                                       shorter side, default 0.15 (0.05..0.5)
//   Feed(input, time, screen) one frame of input (unscaled time in seconds, screen size in pixels): true
//                             when the key went down or the gesture's last tap landed in this frame
//
// Gesture rules, tap = the pointer going down:
//   tap                                 effect
//   in the corner, none counted         counting starts: 1, window starts now
//   in the corner, window still open    count + 1; at GestureTaps: fires, count back to 0
//   in the corner, window over          counting starts again at 1 from this tap
//   outside the corner                  count back to 0

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine::console {

class ConsoleTrigger {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    KeyCode Key() const { return key_; }
    void SetKey(KeyCode key) { key_ = key; }
    int GestureTaps() const { return gestureTaps_; }
    void SetGestureTaps(int taps);
    double GestureSeconds() const { return gestureSeconds_; }
    void SetGestureSeconds(double seconds);
    float CornerShare() const { return cornerShare_; }
    void SetCornerShare(float share);

    bool Feed(const InputState& input, double unscaledTime, Vector2 screenSize);

private:
    bool InCorner(Vector2 point, Vector2 screenSize) const;

    bool enabled_ = false;
    KeyCode key_ = KeyCode::F1;
    int gestureTaps_ = 3;
    double gestureSeconds_ = 1.0;
    float cornerShare_ = 0.15f;
    int taps_ = 0;
    double firstTapTime_ = 0.0;
};

}  // namespace engine::console
