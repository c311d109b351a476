#pragma once
// HolmGames::UI::UiLoopAnimation: an endless scale pulse that draws the eye to a UI element.
//
//   creation     the local scale now is the rest scale
//   enable       Play(true); disable: Stop()
//   Play(shouldUseDelay = true)
//                the scale swings between the rest scale and rest x ScaleMultiplier, each half over Duration
//                with Ease, endlessly (yoyo); the first swing waits Delay when shouldUseDelay. A pulse that
//                is already running is replaced, so one Stop always ends the pulse.
//   Stop()       ends the pulse where it is and puts the rest scale back (nothing to end: only the scale)
//
// Defaults: multiplier 1.075, out-back, 0.625 s a half, 1 s delay: still for 1 s, then 1 -> 1.075 -> 1 ...

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace HolmGames::UI {

class UiLoopAnimation : public engine::Component {
public:
    void Play(bool shouldUseDelay = true);
    void Stop();

    float ScaleMultiplier() const { return _scaleMultiplier; }
    void SetScaleMultiplier(float multiplier) { _scaleMultiplier = multiplier; }
    engine::Ease Ease() const { return _ease; }
    void SetEase(engine::Ease ease) { _ease = ease; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    engine::Vector3 InitialLocalScale() const { return _initialLocalScale; }
    // The running pulse, or an empty or dead handle.
    const engine::Tween& CurrentTween() const { return _tween; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleMultiplier = 1.075f;
    engine::Ease _ease = engine::Ease::OutBack;
    float _duration = 0.625f;
    float _delay = 1.0f;
    engine::Vector3 _initialLocalScale = engine::Vector3::One();
    engine::Tween _tween;
};

}  // namespace HolmGames::UI
