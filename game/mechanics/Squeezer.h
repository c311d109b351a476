#pragma once
// Turns every released band into one bulge of the sponge's mesh, and takes the bulges away again on undo,
// hint, failure and reset (a scene component). Every change re-applies the mesh through SqueezeMesh; a
// removal re-applies a frame later, once the destroyed modifiers have left the object.
//
//   Initialize(level)            the current sponge (SpongeController::CurrentSponge) and its deformation
//                                component; both lists cleared, the pending bulge forgotten, the level's
//                                SqueezeAmount kept, timed steps of the last attempt dropped
//   AddNewBulge()                touch-down: when no bulge of this sponge is pending, a new bulge (which
//                                changes nothing yet) is added to the sponge's object and kept as pending
//   Squeeze(first, second, perfect)   valid release: the pending bulge (a new one when none is) is laid
//                                along the band (BulgeFor), appended with `perfect`, and the mesh applied
//   CalculateLength(a, b)        the sponge's chord along the line through a and b at height 0, measured from
//                                outside on both sides (rays from 1000 beyond each end at y = 0, layer
//                                "Sponge"; a miss counts as the world origin)
//   RemoveLastSqueeze()          undo: the newest squeeze goes
//   RemoveAllSqueezeInOrder()    failure: with n squeezes, at 0, 0.15, ... (n - 1) x 0.15 s the then-newest
//                                bulge goes (the perfect flags stay until the reset)
//   RemoveAllSqueezeInstantly()  reset: every squeeze goes now
//   RemoveNonPerfectSqueezes()   hint: every squeeze whose flag is false goes, the others keep their order
//   CorrectSqueezeValues()       success: with the new squeeze system and a player level index above 0 (read
//                                now), 0.9 s later every bulge gets the old system's shape (amount z / 2.2)
//   ActivateSpherifyAnimation()  a spherify modifier pulses by `curve` over 1 s and is removed
//
// Laying a bulge (BulgeFor), with P, Q the band's ends: end = the one with the larger x (Q on a tie), start =
// the other, both at y = 0; length = CalculateLength(end, start); angle = the signed angle about +y from +z
// to start - end; foot = the point of their line nearest the origin, offset = |foot| x 0.1; side: for an
// angle within 0.0001 of +-90, +1 when (foot.z >= 0 and angle >= 0) or (foot.z < 0 and angle < 0), else -1;
// otherwise (foot.x < 0 ? +1 : -1) x (|angle| > 90 ? -1 : +1). Gizmo position (offset x side, 0, 0), rotation
// (0, angle, 0); by GameSettings::UseNewSqueezeSystem (read now), with A the squeeze amount:
//   new: amount (0, -9, -2.2 x length x A), fall-off (40, 0, 0), gizmo scale (0.1, 0.5, 0.1)
//   old: amount (0, -4.5, -length x A),     fall-off (40, 0, 0), gizmo scale (0.1, 0.1, 0.1)
// A band exactly along z that runs towards +z has the angle 180: it is the same line as the one towards -z
// (angle -180) and is laid on the same side.
//
// Timed steps belong to one attempt: Initialize and RemoveAllSqueezeInstantly drop those not yet run.
// Main thread only.

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/deform/BulgeModifier.h"
#include "engine/deform/DeformedObject.h"
#include "engine/math/Vector3.h"
#include "game/mechanics/Sponge.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class Level;

class Squeezer : public engine::Component {
public:
    static constexpr float kInOrderStep = 0.15f;
    static constexpr float kCorrectionDelay = 0.9f;
    static constexpr float kSpherifySeconds = 1.0f;

    // Editor data: spherify progress 0..1 to its percentage.
    engine::AnimationCurve curve =
        engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.5f, 20.0f}, {1.0f, 0.0f}});

    struct BulgeSettings {
        engine::Vector3 gizmoPosition;
        engine::Vector3 gizmoRotation;
        engine::Vector3 gizmoScale;
        engine::Vector3 amount;
        engine::Vector3 falloff;
        float length = 0.0f;
        float angle = 0.0f;
    };

    void Initialize(const Level& level);
    void AddNewBulge();
    void Squeeze(engine::Vector3 firstPos, engine::Vector3 secondPos, bool isPerfect);
    static float CalculateLength(engine::Vector3 firstPos, engine::Vector3 secPos);
    void RemoveLastSqueeze();
    void RemoveAllSqueezeInOrder();
    void RemoveAllSqueezeInstantly();
    void RemoveNonPerfectSqueezes();
    void CorrectSqueezeValues();
    void ActivateSpherifyAnimation();

    // What Squeeze writes for a band from P to Q, with this level's squeeze amount.
    BulgeSettings BulgeFor(engine::Vector3 firstPos, engine::Vector3 secondPos) const;
    // Degrees in -180..180 from `from` to `to` about +y; the sign of (from x to).y, positive when it is 0.
    static float SignedAngleAboutY(engine::Vector3 from, engine::Vector3 to);

    Sponge* CurrentSponge() const { return sponge_.Get(); }
    std::vector<engine::BulgeModifier*> PreviousBulges() const;
    const std::vector<bool>& IsPerfectSqueezes() const { return isPerfectSqueezes_; }
    engine::BulgeModifier* EmptyBulge() const { return emptyBulge_.Get(); }
    bool IsEmptyBulgeAvailable() const { return isEmptyBulgeAvailable_; }
    float SqueezeAmount() const { return squeezeAmount_; }

private:
    bool HasPendingBulge() const;
    void DestroyBulgeAt(std::size_t index);
    void ReapplyAfterNextFrame() const;
    void SqueezeNow() const;

    engine::Ref<Sponge> sponge_;
    std::vector<engine::Ref<engine::BulgeModifier>> previousBulges_;
    std::vector<bool> isPerfectSqueezes_;
    float squeezeAmount_ = 0.8f;
    engine::Ref<engine::DeformedObject> modifyObject_;
    engine::Ref<engine::BulgeModifier> emptyBulge_;
    bool isEmptyBulgeAvailable_ = false;
    TimedSteps steps_;
};

}  // namespace Gameplay
