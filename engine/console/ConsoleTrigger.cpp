/*
 * Decides, one input frame at a time, whether the console should be toggled, by a key press or by
 * counted corner taps. The count and the time of the first tap carry over between calls to Feed,
 * and changing the enabled state or the number of taps resets the count.
 */
#include "engine/console/ConsoleTrigger.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine::console {

void ConsoleTrigger::SetEnabled(bool enabled) {
    enabled_ = enabled;
    taps_ = 0;
}

void ConsoleTrigger::SetGestureTaps(int taps) {
    gestureTaps_ = std::max(0, taps);
    taps_ = 0;
}

void ConsoleTrigger::SetGestureSeconds(double seconds) {
    gestureSeconds_ = std::max(0.0, seconds);
}

void ConsoleTrigger::SetCornerShare(float share) {
    cornerShare_ = Mathf::Clamp(share, 0.05f, 0.5f);
}

bool ConsoleTrigger::InCorner(Vector2 point, Vector2 screenSize) const {
    const float side = std::min(screenSize.x, screenSize.y) * cornerShare_;
    // The y axis points up, so the top edge is screenSize.y. On a 1000 x 500 screen with share
    // 0.15 the side is 75: x in 0..75 and y above 425.
    return point.x >= 0.0f && point.x < side && point.y <= screenSize.y && point.y > screenSize.y - side;
}

bool ConsoleTrigger::Feed(const InputState& input, double unscaledTime, Vector2 screenSize) {
    if (!enabled_)
        return false;
    bool fired = key_ != KeyCode::None && input.KeyDownThisFrame(key_);
    if (gestureTaps_ > 0 && input.PointerPressedThisFrame()) {
        if (!InCorner(input.PointerPosition(), screenSize)) {
            taps_ = 0;
        } else {
            // The window runs from the first tap, not the previous one: with 1 second, taps at 0,
            // 0.6 and 1.2 do not fire, and the third starts a new count.
            if (taps_ == 0 || unscaledTime - firstTapTime_ > gestureSeconds_) {
                taps_ = 0;
                firstTapTime_ = unscaledTime;
            }
            if (++taps_ >= gestureTaps_) {
                taps_ = 0;
                fired = true;
            }
        }
    }
    return fired;
}

}  // namespace engine::console
