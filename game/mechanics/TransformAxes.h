#pragma once
// Turning a transform so that one of its axes points somewhere, as the bands and guide lines are laid.
//
//   SetRightAxis(transform, direction)   the world rotation whose local +x is `direction` (normalised); for a
//                                        direction off the vertical the local +y stays as close to world up
//                                        as it can (a turn about the vertical, no roll), so the later Euler x
//                                        tilt of a band rolls it about its own length. A zero direction
//                                        leaves the rotation as it is.
//   SetEulerX(transform, degrees)        the world Euler x angle becomes `degrees`, y and z kept
//   (Quaternion.h's
//                                        convention)

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Gameplay {

struct TransformAxes {
    static void SetRightAxis(engine::Transform& transform, engine::Vector3 direction);
    static void SetEulerX(engine::Transform& transform, float degrees);
};

}  // namespace Gameplay
