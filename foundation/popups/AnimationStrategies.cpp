#include "foundation/popups/AnimationStrategies.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/popups/Popup.h"

namespace HolmGames::PopupSystem::Scripts::AnimationStrategy {

namespace {

void EndNow(const std::function<void()>& onEnded) {
    if (onEnded)
        onEnded();
}

}  // namespace

void DefaultAnimationStrategy::PerformOpenAnimation(Popup<void>& popup,
                                                    std::function<void()> onOpenAnimationEnded) {
    popup.GetTransform().SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(popup.GetTransform(), 1.0f, _openAnimDuration)
        .OnComplete(std::move(onOpenAnimationEnded));
}

void DefaultAnimationStrategy::PerformCloseAnimation(Popup<void>& popup,
                                                     std::function<void()> onCloseAnimationEnded) {
    engine::Tweens::Scale(popup.GetTransform(), 0.0f, _closeAnimDuration)
        .OnComplete(std::move(onCloseAnimationEnded));
}

void FadeAnimationStrategy::PerformOpenAnimation(Popup<void>& popup,
                                                 std::function<void()> onOpenAnimationEnded) {
    engine::CanvasGroup* group = popup.CanvasGroup();
    if (group == nullptr) {
        EndNow(onOpenAnimationEnded);
        return;
    }
    group->SetAlpha(_fromAlpha);
    engine::UiTweens::Fade(*group, 1.0f, _openAnimDuration).OnComplete(std::move(onOpenAnimationEnded));
}

void FadeAnimationStrategy::PerformCloseAnimation(Popup<void>& popup,
                                                  std::function<void()> onCloseAnimationEnded) {
    engine::CanvasGroup* group = popup.CanvasGroup();
    if (group == nullptr) {
        EndNow(onCloseAnimationEnded);
        return;
    }
    engine::UiTweens::Fade(*group, _fromAlpha, _closeAnimDuration)
        .OnComplete(std::move(onCloseAnimationEnded));
}

void SubtleAnimationStrategy::PerformOpenAnimation(Popup<void>& popup,
                                                   std::function<void()> onOpenAnimationEnded) {
    if (engine::CanvasGroup* group = popup.CanvasGroup()) {
        group->SetAlpha(0.0f);
        engine::UiTweens::Fade(*group, 1.0f, _openAnimDuration);
    }
    popup.GetTransform().SetLocalScale(engine::Vector3::One());
    auto scale = engine::Tweens::ScaleFrom(popup.GetTransform(), _destinationScale, _openAnimDuration);
    engine::RectTransform* rect = popup.Rect();
    if (rect == nullptr) {
        scale.OnComplete(std::move(onOpenAnimationEnded));
        return;
    }
    const engine::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({place.x, place.y - kRise});
    engine::UiTweens::AnchorPos(*rect, place, _openAnimDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(std::move(onOpenAnimationEnded));
}

void SubtleAnimationStrategy::PerformCloseAnimation(Popup<void>& popup,
                                                    std::function<void()> onCloseAnimationEnded) {
    if (engine::CanvasGroup* group = popup.CanvasGroup())
        engine::UiTweens::Fade(*group, 0.0f, _closeAnimDuration);
    engine::Tweens::Scale(popup.GetTransform(), _destinationScale, _closeAnimDuration)
        .OnComplete(std::move(onCloseAnimationEnded));
}

void InstantPopupAnimation::PerformOpenAnimation(Popup<void>& /*popup*/,
                                                 std::function<void()> onOpenAnimationEnded) {
    EndNow(onOpenAnimationEnded);
}

void InstantPopupAnimation::PerformCloseAnimation(Popup<void>& /*popup*/,
                                                  std::function<void()> onCloseAnimationEnded) {
    EndNow(onCloseAnimationEnded);
}

}  // namespace HolmGames::PopupSystem::Scripts::AnimationStrategy
