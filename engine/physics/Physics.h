#pragma once
// The physics world: ray casts against the colliders, and the settings that trajectory and aiming helpers
// read. The engine runs no simulation; bodies are data holders.
//
// Ray casts (the current world's colliders that are enabled on active objects; see Collider.h)
//   Raycast(origin, direction, maxDistance, layerMask, hit)
//                        true when the ray meets a collider on a layer of `layerMask` within maxDistance
//                        (infinity: no limit); `hit` (may be null) gets the nearest hit, or RaycastHit{}
//                        (point at the world origin) when there is none. A zero direction hits nothing.
//                        Of hits at equal distance the collider enabled first wins.
//   Raycast(ray, maxDistance, layerMask, hit)          the same with a Ray
//   DefaultRaycastLayers  every layer but "Ignore Raycast"; AllLayers  every layer
//
// Settings
//   Gravity / SetGravity                     3D gravity, default (0, -9.81, 0)
//   Gravity2D / SetGravity2D                 2D gravity, default (0, -9.81)
//   VelocityIterations / SetVelocityIterations   sub-steps of the 2D velocity solver per physics step,
//                                            default 8, at least 1
//   FixedDeltaTime                           the physics step: the current world's Time::FixedDeltaTime()
//   ResetSettings                            back to the defaults (tests)
//
// Process-wide, main thread only.
//
// Example: where the finger meets the touch area
//   engine::RaycastHit hit;
//   if (engine::Physics::Raycast(camera->ScreenPointToRay(pointer), engine::Mathf::Infinity,
//                                engine::LayerMask::GetMask("TouchArea"), &hit)) { ... hit.point ... }

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr);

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
