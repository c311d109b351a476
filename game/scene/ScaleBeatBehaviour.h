#pragma once
// A beat of the local scale along a curve (a scene component).
//
//   started      startLocalScale = the local scale now
//   every frame  timer = (timer + frame time) modulo loopDuration; local scale = startLocalScale x
//                scaleMultiplierCurve(timer / loopDuration) on all three axes (a 2 s loop evaluates the
//                curve at 0.5 one second after the start). The phase is kept across disabling. A loop that is
//                not longer than 0 has no beat: the scale is left alone
//
// Scene data: scaleMultiplierCurve, loopDuration. Frame times are game time. Main thread only.

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class ScaleBeatBehaviour : public engine::Component {
public:
    engine::AnimationCurve scaleMultiplierCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float loopDuration = 1.0f;

    engine::Vector3 StartLocalScale() const { return startLocalScale_; }
    float Timer() const { return timer_; }

    void Start() override;
    void Update() override;

private:
    engine::Vector3 startLocalScale_ = engine::Vector3::One();
    float timer_ = 0.0f;
};
