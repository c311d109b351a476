/*
 * Plays the sponge's animator states and schedules the sounds, haptics and input lock that go with
 * them. Initialize switches shaking on and the stamp switches it off, so a later Shake cannot
 * interrupt the stamp.
 */
#include "game/mechanics/Sponge.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameplayEvents.h"
#include "game/mechanics/MechanicsFeedback.h"

namespace Gameplay {

void Sponge::Initialize() {
    if (engine::Animator* a = animator.Get())
        a->SetEnabled(true);
    isShakeEnabled_ = true;
}

void Sponge::Shake() {
    if (isShakeEnabled_)
        PlayState("shake");
}

void Sponge::ActivateFallAnimation() {
    GameplayEvents::SetIsInputOn(false);
    PlayState("Fall");
    // All three delays count from this call, not from one another, so input returns last.
    steps_.After(kFallHapticDelay, [] { MechanicsFeedback::Current().LightVibrate(); });
    steps_.After(kFallSoundDelay, [] { MechanicsFeedback::Current().PlaySpongeDropSound(); });
    steps_.After(kFallInputDelay, [] { GameplayEvents::SetIsInputOn(true); });
}

void Sponge::ActivateStampAnimation() {
    isShakeEnabled_ = false;
    PlayState("SpongeStamp");
    steps_.After(kJumpSoundDelay, [] { MechanicsFeedback::Current().PlaySpongeJumpSound(); });
}

void Sponge::FailShake() {
    // An enabled animator could keep writing the transform and hide the punch, so it is switched
    // off first.
    if (engine::Animator* a = animator.Get())
        a->SetEnabled(false);
    engine::Tweens::Kill(GetTransform());
    engine::Tweens::PunchPosition(GetTransform(), {0.4f, 0.0f, 0.04f}, kFailPunchSeconds, 8, 1.0f);
}

void Sponge::PlayState(const char* state) {
    if (engine::Animator* a = animator.Get())
        a->Play(state, 0, 0.0f);
}

}  // namespace Gameplay
