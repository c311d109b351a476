#pragma once
// One level: the component on the root of a level template ("Levels/Level 12", see LevelTemplates.h). Its
// pegs are Node components on the root's children.
//
//   SpongeIndex          index of the sponge template and of the camera's near position
//   MoveCount            bands allowed; the level finishes when this many are placed
//   SqueezeAmount        deformation strength of this level's squeezes
//   stamp                picture stamped on the sponge at a win
//   target               figure shown in the HUD; a changed target makes the sponge fall in. Every copy of
//                        one level template shares the same sprite, so a retry keeps its target
//   spongeTop            top material of the sponge (callers copy it before changing it)
//   BandMaterial         material of this level's bands (shared by every copy of the template)
//   finalShadowColor     shadow colour used by the stamp
//   nodes                the pegs in authored order, both ends of every pair
//   ShadowStampOpacity   stamp shadow opacity in percent
//   DashedLineColor      colour of the hint's guide lines

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/mechanics/Node.h"

namespace Gameplay {

class Level : public engine::Component {
public:
    int SpongeIndex = 0;
    int MoveCount = 0;
    float SqueezeAmount = 0.8f;
    std::shared_ptr<engine::Sprite> stamp;
    std::shared_ptr<engine::Sprite> target;
    std::shared_ptr<engine::Material> spongeTop;
    std::shared_ptr<engine::Material> BandMaterial;
    engine::Color finalShadowColor;
    std::vector<engine::Ref<Node>> nodes;
    int ShadowStampOpacity = 100;
    engine::Color DashedLineColor;
};

}  // namespace Gameplay
