/*
 * Scales the target picture in at a level start and out after a win, while Initialize just swaps
 * the sprite. Both scalings act on this component's own transform, so each kills the running tween
 * before it starts its own.
 */
#include "game/ui/TargetShapePanel.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameplayEvents.h"

namespace UI {

using Gameplay::GameplayEvents;

void TargetShapePanel::OnEnable() {
    started_ = GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
}

void TargetShapePanel::OnDisable() {
    GameplayEvents::OnLevelStarted.Unsubscribe(started_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
}

void TargetShapePanel::OnLevelStarted() {
    // A win's shrink still inside its 1 s delay would otherwise scale the new level's picture to
    // 0.
    steps_.CancelAll();
    engine::Tweens::Kill(GetTransform());
    engine::Tweens::Scale(GetTransform(), 1.0f, kScaleDuration).SetEase(engine::Ease::OutBack);
}

void TargetShapePanel::OnLevelSuccessful() {
    steps_.After(kShrinkDelay, [this] {
        // Killed when the delay ends, not when the win is reported, so a pop-in still running can
        // finish in between.
        engine::Tweens::Kill(GetTransform());
        engine::Tweens::Scale(GetTransform(), 0.0f, kScaleDuration).SetEase(engine::Ease::InBack);
    });
}

void TargetShapePanel::Initialize(const std::shared_ptr<engine::Sprite>& newTargetShapeImage) {
    if (engine::Image* image = targetShape.Get())
        image->SetSprite(newTargetShapeImage);
}

}  // namespace UI
