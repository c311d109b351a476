#pragma once
// The behaviour on every sponge template: its fall, shake, stamp and fail animations with their sounds and
// haptics. Animator states play from their start on layer 0; delays are game time and die with the sponge.
//
//   Initialize()              enables the animator; shaking is on
//   Shake()                   while shaking is on: "shake" (a band has just been laid on it)
//   ActivateFallAnimation()   input off (GameplayEvents::IsInputOn), "Fall"; 0.3 s light haptic,
//                             0.4 s drop sound, 1 s input on again
//   ActivateStampAnimation()  shaking off, "SpongeStamp"; 1.5 s jump sound
//   FailShake()               disables the animator, kills the tweens on its transform and punches its
//                             position by (0.4, 0, 0.04) over 0.6 s (vibrato 8, elasticity 1)
//
// Template data: TopMaterialIndex (the renderer's slot of the top), BottomMaterialIndex and index (read by
// nothing), the animator. The sponge's mesh, renderer, collider (layer "Sponge") and deformation component
// sit on the same object; see game/content.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class Sponge : public engine::Component {
public:
    static constexpr float kFallHapticDelay = 0.3f;
    static constexpr float kFallSoundDelay = 0.4f;
    static constexpr float kFallInputDelay = 1.0f;
    static constexpr float kJumpSoundDelay = 1.5f;
    static constexpr float kFailPunchSeconds = 0.6f;

    int TopMaterialIndex = 0;
    int BottomMaterialIndex = 1;
    int index = 0;
    engine::Ref<engine::Animator> animator;

    bool IsShakeEnabled() const { return isShakeEnabled_; }

    void Initialize();
    void Shake();
    void ActivateFallAnimation();
    void ActivateStampAnimation();
    void FailShake();

private:
    void PlayState(const char* state);

    bool isShakeEnabled_ = false;
    TimedSteps steps_;
};

}  // namespace Gameplay
