/*
 * Fades a guide line in and then lets it pulse without end. Enable starts the fade, whose
 * completion calls FadeAnimate, and that hands the sprite to the pulse. All tweens are bound to
 * the sprite renderer, so killing by sprite stops whichever phase is running.
 */
#include "game/mechanics/DashedLine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/mechanics/ColorTweens.h"

namespace Gameplay {

engine::Tween SpritePulse::FadeIn(engine::SpriteRenderer& sprite, std::function<void()> onFadedIn) {
    ColorTweens::SetSpriteAlpha(sprite, 0.0f);
    return ColorTweens::FadeSprite(sprite, 0.5f, DashedLine::kFadeInSeconds)
        .SetDelay(DashedLine::kFadeInDelay)
        .OnComplete(std::move(onFadedIn));
}

void SpritePulse::Pulse(engine::SpriteRenderer& sprite) {
    // A fade still running would write the same alpha as the pulse, so it goes first.
    engine::Tweens::Kill(sprite);
    ColorTweens::SetSpriteAlpha(sprite, 0.5f);
    // Yoyo returns to the alpha set above, so a full 0.5 to 1 to 0.5 cycle takes 2.2 s.
    ColorTweens::FadeSprite(sprite, 1.0f, DashedLine::kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

void DashedLine::Enable(engine::Color lineColor) {
    GetGameObject().SetActive(true);
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (sprite == nullptr)
        return;
    // Only the rgb of lineColor lasts: FadeIn sets the alpha to 0 straight away.
    sprite->SetColor(lineColor);
    const engine::Ref<DashedLine> self(this);
    SpritePulse::FadeIn(*sprite, [self] {
        if (DashedLine* line = self.Get())
            line->FadeAnimate();
    });
}

void DashedLine::FadeAnimate() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        SpritePulse::Pulse(*sprite);
}

void DashedLine::Disable() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        engine::Tweens::Kill(*sprite);
    GetGameObject().SetActive(false);
}

void DashedLine::OnDestroy() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        engine::Tweens::Kill(*sprite);
}

}  // namespace Gameplay
