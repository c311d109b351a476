/*
 * Takes the start alpha and position once, then computes each frame from them and the timer, so
 * rounding does not build up.
 */
#include "game/scene/MoveAndFadeUIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MoveAndFadeUIBehaviour::Awake() {
    if (const engine::CanvasGroup* group = sbjCanvasGroup.Get())
        startAlfa_ = group->Alpha();
    if (const engine::RectTransform* rect = sbjRectTransform.Get())
        initialPosition_ = rect->AnchoredPosition();
}

void MoveAndFadeUIBehaviour::OnEnable() {
    timer_ = 0.0f;
}

void MoveAndFadeUIBehaviour::Update() {
    if (engine::RectTransform* rect = sbjRectTransform.Get())
        rect->SetAnchoredPosition(initialPosition_ + motionSpeed * timer_);
    timer_ += engine::Time::DeltaTime();
    engine::CanvasGroup* group = sbjCanvasGroup.Get();
    // Without a group there is no fade and no destruction; the motion above still goes on.
    if (group == nullptr)
        return;
    // With a start alpha of 0.8, a duration of 2 and the timer at 0.5 this gives 0.8 x 0.75 = 0.6.
    group->SetAlpha(startAlfa_ * (1.0f - timer_ / fadeDuration));
    if (group->Alpha() <= 0.0f && destroyOnFadeOut)
        Destroy(&GetGameObject());
}
