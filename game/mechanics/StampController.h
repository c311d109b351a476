#pragma once
// The stamp that comes down on the sponge of a won level and paints the level's picture into it (a scene
// component).
//
//   Initialize()       level set-up: the stamp of the last win, if any, is destroyed; its timed steps dropped
//   Activate(level)    both decal painters take the texture of the level's stamp picture as shape and
//                      picture; the second one's alpha becomes ShadowStampOpacity / 100;
//                      stampTemplates[SpongeIndex] is copied under the stamp animator's transform
//                      (CurrentStamp()); "Stamping" plays from its start; 0.9 s later the stamp sound, 1 s
//                      later Paint
//   Paint()            the stamp haptic; the sponge is made paintable (SpongeController::
//                      SetSpongeMaterialForStamp); the hit-screen component is aimed at the centre of the
//                      sponge's top as its camera sees it and fires once, so the decals paint the picture
//                      into the sponge's textures (group 0: the top's picture, group 1: its shadow map)
//
// Scene data: stampAnimator, spongeController, hitScreen, stampTemplates (template names by sponge index),
// paintDecal1 (group 0) and paintDecal2 (group 1), both painting for hitScreen. A sponge index without a
// stamp template copies no stamp (an error line); the paint still happens. Main thread only.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintFromScreen.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Stamp.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class Level;

class StampController : public engine::Component {
public:
    static constexpr float kSoundDelay = 0.9f;
    static constexpr float kPaintDelay = 1.0f;

    engine::Ref<engine::Animator> stampAnimator;
    engine::Ref<SpongeController> spongeController;
    engine::Ref<engine::PaintFromScreen> hitScreen;
    std::vector<std::string> stampTemplates;
    engine::Ref<engine::DecalPainter> paintDecal1;
    engine::Ref<engine::DecalPainter> paintDecal2;

    Stamp* CurrentStamp() const { return currentStamp_.Get(); }

    void Initialize();
    void Activate(const Level& level);
    void Paint();

private:
    void AimAtSponge();

    engine::Ref<Stamp> currentStamp_;
    TimedSteps steps_;
};

}  // namespace Gameplay
