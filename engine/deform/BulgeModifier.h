#pragma once
// A modifier that presses a mesh in (or swells it out) along the axes of a gizmo, strongest on the
// gizmo's centre and fading away from it. A band lying across a block is one bulge: its gizmo's z axis
// along the band's line, a negative y amount pressing the top and bottom towards the middle, a negative
// z amount pulling the block's sides in along the line, and an x fall-off keeping the groove narrow.
//
// Gizmo (the modifier's own space; vertices are in the object's local space)
//   GizmoPosition / SetGizmoPosition   where the object's origin sits in modifier space
//   GizmoRotation / SetGizmoRotation   Euler angles in degrees (Quaternion.h's convention) of the
//                                      modifier's axes within the object
//   GizmoScale / SetGizmoScale         modifier units per object unit along each modifier axis
//   A vertex v maps to q = GizmoScale * (Rotation^-1 v) + GizmoPosition (per axis); the centre is q = 0.
//
// Shape
//   Falloff / SetFalloff   per modifier axis: the effect fades from full at q = 0 to none at |q| = 1 /
//   fall-off
//                          along that axis ((1 - t^2)^2 with t = fall-off |q|); 0 means no fading along the
//                          axis; only the size counts
//   Amount / SetAmount     per modifier axis, how far a vertex at full effect is pushed, in hundredths of a
//                          modifier unit: negative towards the plane q = 0 of that axis, positive away from
//                          it. The push eases in near that plane (push = A q / sqrt(q^2 + 4 A^2), A the
//                          amount in modifier units times the effect), so vertices never cross it and the
//                          mesh does not fold
//   A new bulge has amount and fall-off zero: it changes nothing. An axis of zero scale gets no push.
//
// Example: a groove across a block along the world z axis at x = 0.5 (block centred on its origin)
//   bulge->SetGizmoScale({0.1f, 0.1f, 0.1f});
//   bulge->SetGizmoPosition({-0.05f, 0, 0});   // -scale x offset: the centre plane is x = 0.5
//   bulge->SetFalloff({40, 0, 0});             // none beyond 1 / (40 x 0.1) = 0.25 object units of it
//   bulge->SetAmount({0, -4.5f, -3.0f});

#include "engine/deform/MeshModifier.h"
#include "engine/math/Vector3.h"

namespace engine {

class BulgeModifier : public MeshModifier {
public:
    Vector3 GizmoPosition() const { return gizmoPosition_; }
    void SetGizmoPosition(Vector3 position) { gizmoPosition_ = position; }
    Vector3 GizmoRotation() const { return gizmoRotation_; }
    void SetGizmoRotation(Vector3 eulerDegrees) { gizmoRotation_ = eulerDegrees; }
    Vector3 GizmoScale() const { return gizmoScale_; }
    void SetGizmoScale(Vector3 scale) { gizmoScale_ = scale; }
    Vector3 Amount() const { return amount_; }
    void SetAmount(Vector3 amount) { amount_ = amount; }
    Vector3 Falloff() const { return falloff_; }
    void SetFalloff(Vector3 falloff) { falloff_ = falloff; }

    void Modify(DeformBuffer& buffer) override;

private:
    Vector3 gizmoPosition_;
    Vector3 gizmoRotation_;
    Vector3 gizmoScale_ = Vector3::One();
    Vector3 amount_;
    Vector3 falloff_;
};

}  // namespace engine
