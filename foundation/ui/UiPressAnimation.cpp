/*
 * Scales an element down on press and back on release, sharing its scale with an optional pulse.
 * Press stops the pulse before its own tween starts, and the release tween's completion starts it
 * again. One tween handle serves both directions, so each event replaces the other's tween.
 */
#include "foundation/ui/UiPressAnimation.h"

#include "engine/core/Transform.h"
#include "foundation/ui/UiLoopAnimation.h"

namespace HolmGames::UI {

void UiPressAnimation::Awake() {
    _initialLocalScale = GetTransform().LocalScale();
    _loopAnimation = GetComponent<UiLoopAnimation>();
}

void UiPressAnimation::OnDisable() {
    GetTransform().SetLocalScale(_initialLocalScale);
}

void UiPressAnimation::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    if (UiLoopAnimation* loop = _loopAnimation.Get())
        loop->Stop();
    // Also drops a pending release with its completion callback, so the pulse does not restart
    // while the pointer is down.
    _tween.Kill(false);
    _tween = engine::Tweens::Scale(GetTransform(), _initialLocalScale * _downScaleMultiplier, _downDuration)
                 .SetEase(_downEase);
}

void UiPressAnimation::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    _tween.Kill(false);
    // The callback captures a copy of the reference, so it never touches this component.
    _tween = engine::Tweens::Scale(GetTransform(), _initialLocalScale, _upDuration)
                 .SetEase(_upEase)
                 .OnComplete([loopAnimation = _loopAnimation] {
                     if (UiLoopAnimation* loop = loopAnimation.Get())
                         loop->Play(false);
                 });
}

}  // namespace HolmGames::UI
