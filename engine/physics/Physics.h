#pragma once
// Settings of the physics: what trajectory and aiming helpers read. The engine runs no simulation; bodies
// and colliders are data holders.
//
//   Gravity / SetGravity                     3D gravity, default (0, -9.81, 0)
//   Gravity2D / SetGravity2D                 2D gravity, default (0, -9.81)
//   VelocityIterations / SetVelocityIterations   sub-steps of the 2D velocity solver per physics step,
//                                            default 8, at least 1
//   FixedDeltaTime                           the physics step: the current world's Time::FixedDeltaTime()
//   ResetSettings                            back to the defaults (tests)
//
// Process-wide, main thread only.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Physics {
public:
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    static Vector2 Gravity2D();
    static void SetGravity2D(Vector2 gravity);
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);  // values below 1 become 1
    static float FixedDeltaTime();
    static void ResetSettings();
};

}  // namespace engine
