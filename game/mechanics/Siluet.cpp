/*
 * Shows a sprite with a fade-in that hands over to a pulse, and stops both when hidden, disabled
 * or destroyed. The fade-in has its own handle while the pulse is reached through the sprite, so
 * KillTweens deals with both.
 */
#include "game/mechanics/Siluet.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/mechanics/DashedLine.h"

namespace Gameplay {

void Siluet::Enable() {
    GetGameObject().SetActive(true);
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (sprite == nullptr)
        return;
    // The callback goes through a ref, so a completion after the component is gone does nothing.
    const engine::Ref<Siluet> self(this);
    fadeTween_ = SpritePulse::FadeIn(*sprite, [self] {
        if (Siluet* siluet = self.Get())
            siluet->FadeAnimate();
    });
}

void Siluet::FadeAnimate() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        SpritePulse::Pulse(*sprite);
}

void Siluet::Disable() {
    KillTweens();
    GetGameObject().SetActive(false);
}

void Siluet::OnDisable() {
    KillTweens();
}

void Siluet::OnDestroy() {
    KillTweens();
}

void Siluet::KillTweens() {
    fadeTween_.Kill();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        engine::Tweens::Kill(*sprite);
}

}  // namespace Gameplay
