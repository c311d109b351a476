#pragma once
// The pictures of a level, drawn from its figure (the lines between twin pegs) so that no image files are
// needed. The same level always gives the same pixels; different figures give different pictures.
//
//   DrawFigure(level, style)   a square RGBA texture: every pair's line as an anti-aliased stroke with round
//                              pegs at its ends, in `style.ink` on a clear background, the figure seen from
//                              above (+x to the right, +z up) and centred with style.padding on every side
//   MakeTarget(level)          the HUD's target figure: kTargetStyle, as a sprite "Target <id> (<figure>)"
//   MakeStamp(level)           the stamp's picture: kStampStyle in the level's stamp colour, as a sprite
//                              "Stamp <id> (<figure>)"
//
// Each call draws anew; LevelTemplates draws each level's pictures once and shares them between copies.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/level/LevelData.h"

namespace Gameplay {

struct FigureStyle {
    int size = 128;            // texture width and height in pixels
    float strokeWidth = 6.0f;  // pixels
    float pegRadius = 5.0f;    // pixels
    float padding = 0.12f;     // share of the size left clear on each side
    engine::Color ink = engine::Color::FromBytes(0x2B, 0x2B, 0x2B);
};

class LevelPictures {
public:
    static constexpr FigureStyle kTargetStyle{};
    static constexpr FigureStyle kStampStyle{256, 16.0f, 11.0f, 0.1f, engine::Color::Black()};

    static std::shared_ptr<engine::Texture2D> DrawFigure(const LevelData& level, const FigureStyle& style);
    static std::shared_ptr<engine::Sprite> MakeTarget(const LevelData& level);
    static std::shared_ptr<engine::Sprite> MakeStamp(const LevelData& level);
};

}  // namespace Gameplay
