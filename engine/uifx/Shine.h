#pragma once
// A band of light across a UI graphic, for the renderer's shine effect.
//
//   EffectFactor / SetEffectFactor   where the band is, clamped to 0..1: 0 just before the graphic's
//                                    leading edge, 1 just past its far edge (the band is off the graphic at
//                                    both ends, so a sweep starts and ends invisible)
//   Width                            the band's width as a share of the graphic, 0..1 (default 0.25)
//   Softness                         how gradually the band's edges fade, 0..1 (default 1)
//   Brightness                       how much light the band adds, 0..1 (default 1)
//   Rotation                         the band's angle in degrees, counterclockwise from vertical
//                                    (default 135)
//   Duration                         seconds a Play sweep takes (default 1, at least 0)
//   Play(fromStart)                  sweep the factor to 1 over the rest of Duration in scaled time (from 0
//                                    when fromStart, else from where it is); IsPlaying until it gets there
//   Stop                             the band stays where it is
//
// Drivers other than Play (a tween of the factor) simply set the factor; Play and a driver should not run
// at once.

#include "engine/core/Component.h"

namespace engine::uifx {

class Shine : public Component {
public:
    float EffectFactor() const { return effectFactor_; }
    void SetEffectFactor(float factor);
    float Width() const { return width_; }
    void SetWidth(float width);
    float Softness() const { return softness_; }
    void SetSoftness(float softness);
    float Brightness() const { return brightness_; }
    void SetBrightness(float brightness);
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds);

    void Play(bool fromStart = true);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    void Update() override;

private:
    float effectFactor_ = 0.0f;
    float width_ = 0.25f;
    float softness_ = 1.0f;
    float brightness_ = 1.0f;
    float rotation_ = 135.0f;
    float duration_ = 1.0f;
    bool playing_ = false;
};

}  // namespace engine::uifx
