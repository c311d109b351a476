#pragma once
// HolmGames::UI::LoopRotationAnimation: a back-and-forth turn of a UI element.
//
//   creation     the local Euler angles now are the rest rotation
//   enable       Play(true); disable: Stop()
//   Play(shouldUseDelay = true)
//                a sequence: turn the local rotation to To (Euler degrees, the shortest way) over Duration
//                with Ease, then wait LoopDelay. With shouldUseDelay it first waits InitialDelay and repeats
//                endlessly as a yoyo (to To, wait, back, wait, ...); without, it runs once and stays at To.
//                A cycle that is already running is replaced.
//   Stop()       ends the cycle where it is and puts the rest rotation back
//
// Defaults: To (0, 0, 0), in-out-back, 0.75 s, no delays.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace HolmGames::UI {

class LoopRotationAnimation : public engine::Component {
public:
    void Play(bool shouldUseDelay = true);
    void Stop();

    engine::Vector3 To() const { return _to; }
    void SetTo(engine::Vector3 eulerDegrees) { _to = eulerDegrees; }
    engine::Ease Ease() const { return _ease; }
    void SetEase(engine::Ease ease) { _ease = ease; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float LoopDelay() const { return _loopDelay; }
    void SetLoopDelay(float seconds) { _loopDelay = seconds; }
    float InitialDelay() const { return _initialDelay; }
    void SetInitialDelay(float seconds) { _initialDelay = seconds; }
    engine::Vector3 InitialLocalRotation() const { return _initialLocalRotation; }
    const engine::Sequence& CurrentSequence() const { return _sequence; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 _to;
    engine::Ease _ease = engine::Ease::InOutBack;
    float _duration = 0.75f;
    float _loopDelay = 0.0f;
    float _initialDelay = 0.0f;
    engine::Vector3 _initialLocalRotation;
    engine::Sequence _sequence;
};

}  // namespace HolmGames::UI
