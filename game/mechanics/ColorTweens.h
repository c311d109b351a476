#pragma once
// Alpha fades of the game's sprites and materials, bound to the object they belong to (they die with it).
//
//   FadeSprite(renderer, alpha, seconds)        the sprite renderer's colour alpha, rgb kept
//   FadeMaterial(material, owner, alpha, seconds)   a material's main colour alpha, rgb kept; bound to
//                                               `owner` (the renderer the material belongs to)
//   SetSpriteAlpha(renderer, alpha)             at once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Gameplay {

struct ColorTweens {
    static engine::ValueTween<float> FadeSprite(engine::SpriteRenderer& renderer, float alpha, float seconds);
    static engine::ValueTween<float> FadeMaterial(std::shared_ptr<engine::Material> material,
                                                  engine::Object& owner, float alpha, float seconds);
    static void SetSpriteAlpha(engine::SpriteRenderer& renderer, float alpha);
};

}  // namespace Gameplay
