#pragma once
// The level's sponge (a scene component): creates it from its template at every set-up with a fresh copy of
// the level's top material, and makes it paintable at the stamp's moment.
//
//   GenerateSponge(level)        the previous sponge's object is destroyed (its modifiers and paint go with
//                                it); spongeTemplates[level.SpongeIndex] is copied and becomes
//                                CurrentSponge(); it gets a spherify modifier (0 %) and its collider follows
//                                every applied deformation; its renderer gets a new material list as long as
//                                the old one with a fresh copy of the level's spongeTop at the sponge's
//                                TopMaterialIndex and no other slot filled; Sponge::Initialize; when the
//                                level's target picture is not the one of the level generated last (always at
//                                the first), the sponge falls in. A sponge index without a template logs an
//                                error and leaves no sponge.
//   SetSpongeMaterialForStamp()  the top slot gets a fresh white copy of spongeTop; the renderer's first
//                                material gets "_SColor" = the level's finalShadowColor; then a Paintable, a
//                                MaterialCloner for the top slot and two paintable textures: (top slot,
//                                "_MainTex", group 0, starting as spongeTop's colour) and (slot 0,
//                                "_ShadowBaseMap", group 1); the stamp's decals paint into them by group
//   OnLevelSuccessful()          the sponge's stamp animation
//   OnLevelFail()                the sponge's fail shake (the level flow calls it 0.4 s after a failure)
//   ClearPaint()                 nothing
//   CurrentSponge() / SetCurrentSponge(sponge)
//   SColor()                     the property id of "_SColor"
//
// Scene data: spongeTemplates, the sponge template names by sponge index. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/mechanics/Sponge.h"

namespace Gameplay {

class Level;

class SpongeController : public engine::Component {
public:
    std::vector<std::string> spongeTemplates;

    Sponge* CurrentSponge() const { return currentSponge_.Get(); }
    void SetCurrentSponge(Sponge* sponge) { currentSponge_ = sponge; }
    static int SColor();

    void GenerateSponge(const Level& level);
    void SetSpongeMaterialForStamp();
    void OnLevelSuccessful();
    void OnLevelFail();
    void ClearPaint() {}

    const std::shared_ptr<engine::Material>& SpongeTopMaterial() const { return spongeTopMaterial_; }
    engine::Color FinalShadowColor() const { return finalShadowColor_; }

private:
    engine::Ref<Sponge> currentSponge_;
    std::shared_ptr<engine::Sprite> previousLevelTarget_;
    std::shared_ptr<engine::Material> spongeTopMaterial_;
    engine::Color finalShadowColor_;
};

}  // namespace Gameplay
