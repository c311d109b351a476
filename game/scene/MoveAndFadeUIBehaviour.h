#pragma once
// A UI element that drifts and fades out (a scene component): floating texts and the like.
//
//   created      startAlfa = the group's alpha; initialPosition = the anchored position
//   enabled      timer = 0: every enabling starts the motion and the fade over, from where it was created
//   every frame  anchored position = initialPosition + timer x motionSpeed (the timer before this frame);
//                timer += frame time; the group's alpha = startAlfa x (1 - timer / fadeDuration); when it
//                then reads 0 or less and destroyOnFadeOut is set, the object is destroyed (else it keeps
//                moving, unseen)
//
// Scene data: sbjRectTransform, motionSpeed (units a second), sbjCanvasGroup, fadeDuration,
// destroyOnFadeOut. Frame times are game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class MoveAndFadeUIBehaviour : public engine::Component {
public:
    engine::Ref<engine::RectTransform> sbjRectTransform;
    engine::Vector2 motionSpeed;
    engine::Ref<engine::CanvasGroup> sbjCanvasGroup;
    float fadeDuration = 1.0f;
    bool destroyOnFadeOut = false;

    float Timer() const { return timer_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float startAlfa_ = 1.0f;
    float timer_ = 0.0f;
    engine::Vector2 initialPosition_;
};
