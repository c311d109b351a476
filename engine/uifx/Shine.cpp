/*
 * Moves the shine's factor towards 1 a little each frame while playing. The setters limit their
 * input, so Update can rely on a duration that is never negative.
 */
#include "engine/uifx/Shine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine::uifx {

void Shine::SetEffectFactor(float factor) {
    effectFactor_ = Mathf::Clamp01(factor);
}

void Shine::SetWidth(float width) {
    width_ = Mathf::Clamp01(width);
}

void Shine::SetSoftness(float softness) {
    softness_ = Mathf::Clamp01(softness);
}

void Shine::SetBrightness(float brightness) {
    brightness_ = Mathf::Clamp01(brightness);
}

void Shine::SetDuration(float seconds) {
    duration_ = std::max(seconds, 0.0f);
}

void Shine::Play(bool fromStart) {
    if (fromStart)
        effectFactor_ = 0.0f;
    // At factor 1 nothing is left to sweep, so Play(false) does not start.
    playing_ = effectFactor_ < 1.0f;
}

// A duration of zero takes a full step of 1, which avoids the division and finishes in one frame.
void Shine::Update() {
    if (!playing_)
        return;
    // The factor moves at 1 / Duration a second, so a sweep resumed halfway takes half the time.
    const float step = duration_ > 0.0f ? Time::DeltaTime() / duration_ : 1.0f;
    effectFactor_ = std::min(effectFactor_ + step, 1.0f);
    if (effectFactor_ >= 1.0f)
        playing_ = false;
}

}  // namespace engine::uifx
