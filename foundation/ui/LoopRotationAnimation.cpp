#include "foundation/ui/LoopRotationAnimation.h"

#include "engine/core/Transform.h"

namespace HolmGames::UI {

void LoopRotationAnimation::Awake() {
    _initialLocalRotation = GetTransform().LocalEulerAngles();
}

void LoopRotationAnimation::OnEnable() {
    Play(true);
}

void LoopRotationAnimation::OnDisable() {
    Stop();
}

void LoopRotationAnimation::Play(bool shouldUseDelay) {
    _sequence.Kill(false);  // two cycles on one rotation would fight, and Stop could end only one
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(*this);  // an endless cycle must not outlive its element
    _sequence.Append(engine::Tweens::RotateLocal(GetTransform(), _to, _duration).SetEase(_ease))
        .AppendInterval(_loopDelay);
    if (shouldUseDelay)
        _sequence.SetDelay(_initialDelay).SetLoops(-1, engine::LoopType::Yoyo);
    _sequence.Play();
}

void LoopRotationAnimation::Stop() {
    _sequence.Kill(false);
    GetTransform().SetLocalEulerAngles(_initialLocalRotation);
}

}  // namespace HolmGames::UI
