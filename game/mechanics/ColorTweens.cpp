/*
 * Changes only the alpha of a sprite or material by reading the whole colour, replacing its a and
 * writing it back. The fades do this at each tween step, so rgb changes made meanwhile by other
 * code are kept.
 */
#include "game/mechanics/ColorTweens.h"

#include <utility>

namespace Gameplay {

engine::ValueTween<float> ColorTweens::FadeSprite(engine::SpriteRenderer& renderer, float alpha,
                                                  float seconds) {
    return engine::Tweens::To(
        renderer, [](engine::SpriteRenderer& r) { return r.Color().a; },
        [](engine::SpriteRenderer& r, float a) { SetSpriteAlpha(r, a); }, alpha, seconds);
}

engine::ValueTween<float> ColorTweens::FadeMaterial(std::shared_ptr<engine::Material> material,
                                                    engine::Object& owner, float alpha, float seconds) {
    auto get = [material] { return material->Color().a; };
    auto set = [material](float a) {
        engine::Color c = material->Color();
        c.a = a;
        material->SetColor(c);
    };
    // The two lambdas share ownership of the material and keep it alive while the tween holds
    // them; they name no object, so the owner is bound here.
    return engine::Tweens::To(std::move(get), std::move(set), alpha, seconds).SetTarget(owner);
}

void ColorTweens::SetSpriteAlpha(engine::SpriteRenderer& renderer, float alpha) {
    engine::Color c = renderer.Color();
    c.a = alpha;
    renderer.SetColor(c);
}

}  // namespace Gameplay
