#pragma once
// HolmGames::UI::UIShinePlayer: a shine that sweeps across a graphic again and again.
//
//   creation     Play() when PlayOnAwake
//   Play()       waits DelayBetweenLoop, then moves the shine's effect factor from 1 to 0 over LoopDuration
//                (linear), then plays again: pause, sweep, pause, sweep, ... A cycle that is already running
//                is replaced, so Stop always ends the shine.
//   Stop()       ends the cycle (TweenExtensionMethods::SafeKill); the factor stays where it is
//   destruction  Stop(); disabling does not stop it
//
// A zero-length sweep restarts once a frame, never inside the frame's own tween step (the tweening kit
// starts every tween in a later step). The shine reference and the timings are set by the scene.

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/uifx/Shine.h"

namespace HolmGames::UI {

class UIShinePlayer : public engine::Component {
public:
    void Play();
    void Stop();

    engine::uifx::Shine* Shine() const { return _shine.Get(); }
    void SetShine(engine::uifx::Shine* shine) { _shine = shine; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float LoopDuration() const { return _loopDuration; }
    void SetLoopDuration(float seconds) { _loopDuration = seconds; }
    float DelayBetweenLoop() const { return _delayBetweenLoop; }
    void SetDelayBetweenLoop(float seconds) { _delayBetweenLoop = seconds; }
    const engine::Tween& CurrentTween() const { return _playTweener; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::uifx::Shine> _shine;
    bool _playOnAwake = false;
    float _loopDuration = 0.0f;
    float _delayBetweenLoop = 0.0f;
    engine::Tween _playTweener;
};

}  // namespace HolmGames::UI
