#pragma once
// The skins' surfaces, drawn in code (the same pixels every run).
//
// A surface is a shade: the colour at (u, v) in 0..1 (v up).
//   Table shades are one tile of a repeating texture (they wrap at the edges); backdrop shades cover the
//   whole 70 x 36 wall and take a motif size (1 for the usual phone; below 1 for narrow screens, above
//   for wide ones), so the wall's pattern keeps a similar size on screen.
//   TableShade(look), BackdropShade(look, motif)
//   Texture(shade, width, height, name)   the shade sampled at the pixels' centres
//   Icon(look, width, height)             a picture of the look: wall above, table below, a sponge on it,
//                                         rounded corners (clear outside)

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

enum class SkinLook { Wood, Kitchen, Cozy, Fashion, Poolside, Grocery, Grid };

struct SkinTextures {
    using Shade = std::function<engine::Color(float u, float v)>;

    static Shade TableShade(SkinLook look);
    static Shade BackdropShade(SkinLook look, float motif);
    static std::shared_ptr<engine::Texture2D> Texture(const Shade& shade, int width, int height,
                                                      const char* name);
    static std::shared_ptr<engine::Texture2D> Icon(SkinLook look, int width, int height);
};
