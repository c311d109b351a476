#pragma once
// One elastic band (the component on the band template's root). It follows the finger from its touch-down
// point while it is stretched, and once released it is laid across the sponge at the sponge's measured width
// and thickness.
//
//   Initialize(point, material)   touch-down: the fixed end is `point`; the renderer draws with `material`
//   Stretch(point)                the finger is at `point`; with v = point - touch-down and s = |v|:
//                                 local +x along v; "Stretch" shown at normalised time min(s, 1) (while the
//                                 object is active);
//                                   s < 1:  Euler x 38 s,
//                                           scale (0.5 - 0.41 s^0.33, 0.7 - 0.15 s, 0.5 - 0.2 s)
//                                   s >= 1: Euler x 38 min(s, 2),
//                                           scale (s / 13, 0.55 - 0.08 min(s, 4), 0.3)
//   Attach(first, second, perfect)   lays the released band (MeasurePlacement below): scale to
//                                 (width / 11, 0.35, thickness x 1.1) in 0.065 s, then local +x along A - B
//                                 and Euler x 90; position to the target in 0.065 s; 0.03 s later the scene's
//                                 sponge shakes (Sponge::Shake). IsInitialized() is false from here on.
//   MeasurePlacement(first, second)   the ray casts of Attach against layer "Sponge", u = the unit vector
//                                 from first to second:
//                                   width chord A, B: for heights h = 1, 0.98, ... while h > 0 (51 heights,
//                                   32-bit steps) a ray from first - 1000 u along u and one from second +
//                                   1000 u along -u, both at height h; when both hit, the longest |A - B|
//                                   wins (A on the first side); the origin when no height gives two hits;
//                                   thickness E, F: 51 points from first to second, a ray straight down from
//                                   2 above each; the highest hit P wins, F = P mirrored in y = 0;
//                                   target = B - u width / 12, at height 0.
//   Enable / Disable              show or hide the band's object. Disabling or destroying it completes the
//                                 tweens on its transform at once (an attach ends at its final placement).
//   IsPerfect                     the move that placed the band snapped onto its pegs (set at release and
//                                 again when attached); the hint removes bands where it is false
//   MidPoint()                    world position of the centre marker; BandMaterial() the renderer's material
//
// The template: animator with a state "Stretch" scrubbed by normalised time (speed 0), a child marking the
// centre, a mesh renderer; see game/content.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class Band : public engine::Component {
public:
    static constexpr float kAttachSeconds = 0.065f;
    static constexpr float kShakeDelay = 0.03f;

    // Template data.
    bool IsPerfect = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> midPointTransform;
    engine::Ref<engine::Renderer> renderer;

    struct Placement {
        engine::Vector3 a;  // width chord, first side
        engine::Vector3 b;  // width chord, second side
        engine::Vector3 e;  // highest top point over the line
        engine::Vector3 f;  // e mirrored in y = 0
        float width = 0.0f;
        float thickness = 0.0f;
        engine::Vector3 target;
    };

    void Initialize(engine::Vector3 point, std::shared_ptr<engine::Material> bandMaterial);
    void Stretch(engine::Vector3 point);
    void Attach(engine::Vector3 first, engine::Vector3 second, bool isPerfect);
    static Placement MeasurePlacement(engine::Vector3 first, engine::Vector3 second);

    void Enable();
    void Disable();
    std::shared_ptr<engine::Material> BandMaterial() const;
    engine::Vector3 MidPoint() const;
    bool IsInitialized() const { return isInitialized_; }
    engine::Vector3 InitialPosition() const { return initialPosition_; }

    void OnDisable() override;

private:
    void PlayStretch(float normalizedTime);

    bool isInitialized_ = false;
    engine::Vector3 initialPosition_;
    TimedSteps steps_;  // the sponge shake after an attach dies with the band
};

}  // namespace Gameplay
