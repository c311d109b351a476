#pragma once
// The templates the mechanics are built from, registered by name, and the scene data that goes with them.
//
//   MechanicsContent::Register(registry, content)   registers everything below for the sponge shapes of the
//                                level content and returns the catalogue
//
// Templates (roots named after the last segment unless said):
//   Sponges/Sponge <i>, Stamps/Stamp <i>   per sponge shape (SpongeContent.h)
//   Prefabs/Band               Band: root with the Band component and an animator ("Stretch", speed 0,
//                              scrubbed by normalised time: a small ring at 0, the stretched loop at 1);
//                              child "Loop" draws the band (a loop 13 units long along +x whose middle is
//                              the "Mid Point" child at x = 55/12, so a band laid at Band::Attach's target
//                              and scale is centred on the sponge's chord)
//   Prefabs/Band Cutting       BandCutting: the two halves of a cut band spring apart ("Cut", 0.6 s)
//   Prefabs/Dashed Line        DashedLine: a dashed sprite 16 units long, 0.1 wide, along local x
//   Prefabs/Guide Lines        DashedLineController (line = the dashed line, spongeBlacks = the silhouettes)
//                              with its mask child "Mask" lying on the sponge's top; nodeController is the
//                              scene's to wire
//   Prefabs/Boxcutter          Boxcutter, inactive: a handle and a blade pointing down at the band
//   Prefabs/Stamp Rig          StampController (stampTemplates, hitScreen and both decals wired;
//                              spongeController is the scene's): child "Rig" with the animator ("Idle",
//                              "Stamping" 1.8 s: the stamp comes down from 16 up, out of sight, presses the
//                              sponge at 1 s and goes back up), child "Hit Screen" (PaintFromScreen on layer
//                              "Sponge", decals "Picture" group 0 and "Shadow" group 1, both
//                              kStampDecalSize)
//   Prefabs/Level End Confetti LevelEndConfetti over six particle bursts either side of the sponge
//   Prefabs/Touch Area         a flat collider of 40 x 40 on layer "TouchArea" (the level flow sets its
//                              height)
//   Environment/Default        the default environment: a wooden table under the sponge, a wall behind it
//                              (BuildEnvironment with WoodLook())
//
// Environments of other looks (the skins): BuildEnvironment(root, look) fills a root with child "Table"
// (a rounded box whose top carries the sponge, look.table) and child "Wall" (a 70 x 36 quad behind it,
// look.backdrop, one material slot), all on layer "Default".
//
// Layers: the sponge and everything on it (bands, cuts, stamp, cutter, guide lines, shadow) are on "Sponge",
// which the gameplay camera draws; confetti on "TransparentFX" (the gameplay camera too); the environment on
// "Default", which the environment camera draws behind. Only the sponge has a collider on "Sponge".
//
// Example (a scene builder):
//   auto catalogue = Gameplay::MechanicsContent::Register(world.Templates(), *content);
//   sponges->spongeTemplates = catalogue.SpongeTemplates();
//   cameras->gameplayCameraNearPositionList = catalogue.GameplayCameraNearPositions();

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/level/LevelData.h"

namespace Gameplay {

// What one sponge index brings along; an index the content has no shape for has empty names.
struct SpongeSetup {
    int index = 0;
    std::string spongeTemplate;
    std::string stampTemplate;
    std::shared_ptr<engine::Sprite> silhouette;
    engine::Vector3 gameplayCameraNearPosition;
};

// An environment's two surfaces: the table under the sponge (lit, its texture tiling as the material says)
// and the wall behind it (unlit).
struct EnvironmentLook {
    std::shared_ptr<engine::Material> table;
    std::shared_ptr<engine::Material> backdrop;
};

struct MechanicsCatalogue {
    std::vector<SpongeSetup> sponges;  // by sponge index
    std::string bandTemplate;
    std::string bandCuttingTemplate;
    std::string dashedLineTemplate;
    std::string guideLinesTemplate;
    std::string boxcutterTemplate;
    std::string stampRigTemplate;
    std::string confettiTemplate;
    std::string touchAreaTemplate;
    std::string environmentTemplate;
    // Both cameras' rotation, and the environment camera's positions (far = kAwayFactor x near).
    engine::Vector3 cameraEuler;
    float cameraFieldOfView = 0.0f;
    engine::Vector3 environmentCameraNearPosition;
    engine::Vector3 environmentCameraFarPosition;

    std::vector<std::string> SpongeTemplates() const;
    std::vector<std::string> StampTemplates() const;
    std::vector<std::shared_ptr<engine::Sprite>> Silhouettes() const;
    std::vector<engine::Vector3> GameplayCameraNearPositions() const;
};

class MechanicsContent {
public:
    static constexpr float kAwayFactor = 1.7f;
    static constexpr engine::Vector2 kStampDecalSize{0.55f, 0.55f};

    static MechanicsCatalogue Register(engine::TemplateRegistry& registry, const LevelContent& content);

    static void BuildEnvironment(engine::GameObject& root, const EnvironmentLook& look);
    // The default environment's look (made once; shared).
    static const EnvironmentLook& WoodLook();
};

}  // namespace Gameplay
