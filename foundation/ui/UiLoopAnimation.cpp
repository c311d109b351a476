#include "foundation/ui/UiLoopAnimation.h"

#include "engine/core/Transform.h"

namespace HolmGames::UI {

void UiLoopAnimation::Awake() {
    _initialLocalScale = GetTransform().LocalScale();
}

void UiLoopAnimation::OnEnable() {
    Play(true);
}

void UiLoopAnimation::OnDisable() {
    Stop();
}

void UiLoopAnimation::Play(bool shouldUseDelay) {
    // A second pulse on the same scale would fight the first and outlive Stop.
    _tween.Kill(false);
    auto pulse = engine::Tweens::Scale(GetTransform(), _initialLocalScale * _scaleMultiplier, _duration)
                     .SetEase(_ease)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    if (shouldUseDelay)
        pulse.SetDelay(_delay);
    _tween = pulse;
}

void UiLoopAnimation::Stop() {
    _tween.Kill(false);
    GetTransform().SetLocalScale(_initialLocalScale);
}

}  // namespace HolmGames::UI
