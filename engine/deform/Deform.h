#pragma once
// Mesh deformation kit: modifier components stacked on an object and applied to its mesh on demand.
//
//   DeformedObject     (DeformedObject.h)   the object's undeformed and deformed mesh; ApplyModifiers
//   MeshModifier       (MeshModifier.h)     base of the modifiers; derive and override Modify
//   BulgeModifier      (BulgeModifier.h)    presses or swells along a gizmo's axes, fading with fall-off
//   SpherifyModifier   (SpherifyModifier.h) rounds the mesh towards a sphere by a percentage
//   DeformBuffer       (DeformBuffer.h)     what a modifier works on during an apply
//
// A modifier's settings take effect at the next ApplyModifiers; removing a modifier and re-applying
// removes its effect, since every apply starts from the undeformed mesh.

#include "engine/deform/BulgeModifier.h"
#include "engine/deform/DeformBuffer.h"
#include "engine/deform/DeformedObject.h"
#include "engine/deform/MeshModifier.h"
#include "engine/deform/SpherifyModifier.h"
