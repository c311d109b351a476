#pragma once
// The pictures of the mechanics' templates and the environment, drawn in code (the same pixels every run).
//
//   Wood()                  light oak planks along x (512 x 512, tiles)
//   Backdrop()              a soft warm wall, lighter towards the top (256 x 256)
//   SoftShadow()            a dark ellipse fading out at its rim (128 x 96)
//                           these three are drawn once per process and shared (PreparedTextures.h): read-only
//   DrawWood() / DrawBackdrop() / DrawSoftShadow()   a fresh drawing of any of them
//   DashedLine()            white dashes with rounded ends on clear, along x (1024 x 16)
//   Silhouette(size, px)    a white rounded rectangle of the sponge's footprint (size.x by size.z world
//                           units, edges rounded like the sponge), `px` pixels across its longer side
//   WhiteSquare()           8 x 8 white (confetti)
//   WholeSprite(texture, pixelsPerUnit)   a sprite of the whole texture, pivot at its centre
//
// Drawing helpers for other content (the skins' environments):
//   Draw(width, height, name, shade)   a texture whose pixel (x, y) (from the bottom-left) is shade(x, y)
//   Noise(x, y, period, seed)          smooth value noise in 0..1 repeating every `period` cells, so
//                                      textures made of it tile
//   Hash(x, y, seed)                   a fixed pseudo-random value in 0..1 per cell

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Gameplay {

struct ContentTextures {
    static std::shared_ptr<engine::Texture2D> Wood();
    static std::shared_ptr<engine::Texture2D> Backdrop();
    static std::shared_ptr<engine::Texture2D> DrawWood();
    static std::shared_ptr<engine::Texture2D> DrawBackdrop();
    static std::shared_ptr<engine::Texture2D> SoftShadow();
    static std::shared_ptr<engine::Texture2D> DrawSoftShadow();
    static std::shared_ptr<engine::Texture2D> DashedLine();
    static std::shared_ptr<engine::Texture2D> Silhouette(engine::Vector3 size, float edgeRadius, int px);
    static std::shared_ptr<engine::Texture2D> WhiteSquare();
    static std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                                       float pixelsPerUnit);

    static std::shared_ptr<engine::Texture2D> Draw(int width, int height, const char* name,
                                                   const std::function<engine::Color(int x, int y)>& shade);
    static float Noise(float x, float y, int period, int seed);
    static float Hash(int x, int y, int seed);
};

}  // namespace Gameplay
