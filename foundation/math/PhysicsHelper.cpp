/*
 * Finds the corners of a box collider and predicts flight without moving a body.
 * GetTrajectoryPoints evaluates the formula for constant gravity directly, GetTravelVelocity
 * solves such a flight for its launch speed, and Plot instead repeats a small step with gravity
 * and drag, each step building on the last.
 */
#include "foundation/math/PhysicsHelper.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "foundation/math/MathfHelper.h"

namespace HolmGames::Utilities {

using engine::Mathf;
using engine::Physics;
using engine::Vector2;
using engine::Vector3;

std::array<Vector3, 8> PhysicsHelper::GetBoxColliderVertexPoints(const engine::BoxCollider& boxCollider) {
    static constexpr float kSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                                           {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
    const engine::Transform& transform = boxCollider.GetTransform();
    const Vector3 center = boxCollider.Center();
    // Corners lie half a size from the centre, so a size of 2 around centre 0 runs from -1 to 1 on
    // each axis.
    const Vector3 half = boxCollider.Size() * 0.5f;
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 local{center.x + kSigns[i][0] * half.x, center.y + kSigns[i][1] * half.y,
                            center.z + kSigns[i][2] * half.z};
        // Corners are built in local space and converted last, so they follow the object's
        // rotation and scale.
        corners[i] = transform.TransformPoint(local);
    }
    return corners;
}

std::vector<Vector2> PhysicsHelper::GetTrajectoryPoints(Vector2 startPosition, Vector2 velocity,
                                                        int stepCount, float timeBetweenSteps) {
    std::vector<Vector2> points;
    if (stepCount <= 0)
        return points;
    const float gravityY = Physics::Gravity().y;
    points.reserve(static_cast<std::size_t>(stepCount));
    for (int i = 0; i < stepCount; ++i) {
        // Time comes from the index rather than a running sum, so rounding errors do not build up;
        // point 0 is the start itself.
        const float t = static_cast<float>(i) * timeBetweenSteps;
        points.push_back(
            {startPosition.x + velocity.x * t, startPosition.y + velocity.y * t + 0.5f * gravityY * t * t});
    }
    return points;
}

Vector3 PhysicsHelper::GetTravelVelocity(Vector3 startPoint, Vector3 endPoint, float degree) {
    const float gravity = Physics::Gravity().Magnitude();
    const float distance = Vector3::Distance(startPoint, endPoint);
    const float elevation = degree * Mathf::Deg2Rad;
    // Positive when the target is lower than the start, which lowers the speed needed.
    const float drop = startPoint.y - endPoint.y;
    // The flight equation solved for speed: at 45 degrees, distance 10, gravity 10 and no drop,
    // sqrt(500 / 10) / cos(45) is 10.
    const float speed =
        1.0f / std::cos(elevation) *
        std::sqrt(0.5f * gravity * distance * distance / (distance * std::tan(elevation) + drop));
    // Aimed along +z first; the rotation about the up axis at the end turns it sideways and leaves
    // the elevation alone.
    const Vector3 local{0.0f, speed * std::sin(elevation), speed * std::cos(elevation)};

    // The forward unit vector is passed as a start point, not as a direction, as the aim has always done.
    const float yaw = std::fabs(MathfHelper::Angle(Vector3::Forward(), endPoint - startPoint));
    // The yaw has lost its sign, so the target's side on x decides which way to turn.
    const float signedYaw = endPoint.x > startPoint.x ? yaw : -yaw;
    return engine::Quaternion::AngleAxis(signedYaw, Vector3::Up()) * local;
}

std::vector<Vector2> PhysicsHelper::Plot(const engine::Rigidbody2D& rigidbody, Vector2 position,
                                         Vector2 velocity, int steps) {
    std::vector<Vector2> points;
    if (steps <= 0)
        return points;
    const float subStep = Physics::FixedDeltaTime() / static_cast<float>(Physics::VelocityIterations());
    // A displacement, not a velocity: one factor of subStep gives the gain in speed, the second
    // the distance it covers in a sub-step.
    const Vector2 gravityStep = Physics::Gravity2D() * rigidbody.GravityScale() * subStep * subStep;
    const float dragFactor = 1.0f - subStep * rigidbody.Drag();
    Vector2 move = velocity * subStep;
    points.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // Gravity joins before drag, and the position moves before it is stored, so the first
        // point is already one sub-step past the start.
        move = (move + gravityStep) * dragFactor;
        position += move;
        points.push_back(position);
    }
    return points;
}

}  // namespace HolmGames::Utilities
