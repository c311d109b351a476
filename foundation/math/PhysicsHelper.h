#pragma once
// HolmGames::Utilities::PhysicsHelper: where bodies will go, for aiming aids and trajectory previews. Reads
// the physics settings (gravity, fixed step, 2D velocity iterations) at each call; 32-bit floats throughout.
//
//   GetBoxColliderVertexPoints(box)       the 8 world corners: the lower face (-y) first, then the upper one,
//                                         each as (-,-), (+,-), (+,+), (-,+) in (x, z)
//   GetTrajectoryPoints(start, velocity, stepCount, timeBetweenSteps)
//                                         stepCount ballistic points at t = 0, dt, 2 dt ... under the
//                                         vertical component of the 3D gravity; none for a count of 0 or less
//   GetTravelVelocity(start, end, degree) launch velocity at `degree` elevation that lands on end; its
//                                         components are NaN or infinite for a target out of reach
//   Plot(body, position, velocity, steps) steps points of the 2D solver's own sub-steps (physics step /
//                                         velocity iterations), with the body's gravity scale and drag

#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody2D.h"

namespace HolmGames::Utilities {

struct PhysicsHelper {
    static std::array<engine::Vector3, 8> GetBoxColliderVertexPoints(const engine::BoxCollider& boxCollider);
    static std::vector<engine::Vector2> GetTrajectoryPoints(engine::Vector2 startPosition,
                                                            engine::Vector2 velocity, int stepCount,
                                                            float timeBetweenSteps);
    static engine::Vector3 GetTravelVelocity(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                             float degree);
    static std::vector<engine::Vector2> Plot(const engine::Rigidbody2D& rigidbody, engine::Vector2 position,
                                             engine::Vector2 velocity, int steps);
};

}  // namespace HolmGames::Utilities
