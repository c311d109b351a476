#pragma once
// The silhouette's pulse (a scene component on a sprite; the scene decides who enables it).
//
//   Enable()        shows the object; the sprite's alpha goes to 0 (colour kept), then fades to 0.5 over
//                   0.5 s after 0.5 s (the fade-in), then FadeAnimate
//   FadeAnimate()   the endless 0.5 <-> 1 pulse of the guide lines (1.1 s a way, yoyo, sine in-out)
//   Disable()       kills the fade-in and the sprite's tweens and hides the object
// Disabling or destroying the component kills them too.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Gameplay {

class Siluet : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Enable();
    void Disable();
    void FadeAnimate();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillTweens();

    engine::Tween fadeTween_;
};

}  // namespace Gameplay
