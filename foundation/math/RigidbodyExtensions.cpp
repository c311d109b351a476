/*
 * Predicts the path of a 3D body and the times at which it reaches a target, leaving the body
 * itself untouched. One CalculateMovement reads the body's state and passes it to the overload
 * taking plain values, which feeds each result of CalculateNewPos into the next call.
 * CalculateTime simulates nothing: it solves each axis by formula, without drag. In both, an added
 * force acts for one fixed physics step only.
 */
#include "foundation/math/RigidbodyExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Mathf;
using engine::Physics;
using engine::Vector3;

// The trajectory predictions divide by zero on purpose (no gravity on an axis, no speed): IEEE results.
static_assert(std::numeric_limits<float>::is_iec559);

namespace {

// Whole steps i >= 0 with i < count: count rounded up, none for NaN or count <= 0, and at most INT_MAX so an
// infinite count cannot loop for ever.
int StepsFor(float count) {
    // Negated so that NaN, for which every comparison is false, also ends here.
    if (!(count > 0.0f))
        return 0;
    // A count of 2.1 gives 3 steps, because i = 2 is still below it.
    return Mathf::ToIntSaturated(std::ceil(static_cast<double>(count)));
}

// The force becomes a change of speed: 10 on a mass of 2 over a 0.02 step adds 0.1.
Vector3 StartVelocity(const engine::Rigidbody& body, Vector3 addedSpeed, Vector3 addedForce) {
    return body.Velocity() + addedSpeed + addedForce / body.Mass() * Physics::FixedDeltaTime();
}

}  // namespace

std::vector<Vector3> RigidbodyExtensions::CalculateMovement(const engine::Rigidbody& that, int stepCount,
                                                            float timeBeteenStep, Vector3 addedSpeed,
                                                            Vector3 addedForce) {
    return CalculateMovement(that.GetTransform().Position(), that.Velocity(), Physics::Gravity(), stepCount,
                             timeBeteenStep, addedSpeed, addedForce, that.Mass(), that.Drag());
}

std::vector<Vector3> RigidbodyExtensions::CalculateMovement(Vector3 position, Vector3 velocity, Vector3 acc,
                                                            int stepCount, float timeBeteenStep,
                                                            Vector3 addedSpeed, Vector3 addedForce,
                                                            float mass, float drag) {
    std::vector<Vector3> points;
    if (stepCount <= 0)
        return points;
    points.reserve(static_cast<std::size_t>(stepCount));
    // Holds position, then velocity, in the order CalculateNewPos returns them.
    std::array<Vector3, 2> state{position,
                                 velocity + addedSpeed + addedForce / mass * Physics::FixedDeltaTime()};
    for (int i = 0; i < stepCount; ++i) {
        // timeBeteenStep serves as a number of fixed physics steps, not seconds: 5 puts the points
        // five steps apart. The starting position is not among them.
        state = CalculateNewPos(state[0], state[1], acc, drag, timeBeteenStep);
        points.push_back(state[0]);
    }
    return points;
}

std::array<Vector3, 2> RigidbodyExtensions::CalculateNewPos(Vector3 x, Vector3 v, Vector3 a, float drag,
                                                            float deltaTimeCount) {
    const float dt = Physics::FixedDeltaTime();
    // The floor of 0 lets strong drag stop the body but not reverse it; with a 0.02 step it takes
    // hold above a drag of 50.
    const float damping = std::max(0.0f, 1.0f - dt * drag);
    const int steps = StepsFor(deltaTimeCount);
    for (int i = 0; i < steps; ++i) {
        // The position below uses this new velocity, so swapping the two lines would change the
        // path.
        v = (v + a * dt) * damping;
        x = x + v * dt + a * (0.5f * dt * dt);
    }
    return {x, v};
}

// Steps the velocity alone, adding acceleration before damping; a count of 0 or less returns v
// unchanged.
Vector3 RigidbodyExtensions::CalculateVDrag(Vector3 v, Vector3 a, float drag, int deltaTimeCount) {
    const float dt = Physics::FixedDeltaTime();
    const float damping = 1.0f - dt * drag;
    for (int i = 0; i < deltaTimeCount; ++i)
        v = (v + a * dt) * damping;
    return v;
}

std::array<Vector3, 2> RigidbodyExtensions::CalculateTime(const engine::Rigidbody& that, Vector3 targetPos,
                                                          Vector3 addedSpeed, Vector3 addedForce) {
    const Vector3 p = that.GetTransform().Position();
    const Vector3 u = StartVelocity(that, addedSpeed, addedForce);
    const Vector3 g = Physics::Gravity();
    std::array<Vector3, 2> times;
    // Each axis is solved on its own, so the three times in one result need not agree.
    for (int axis = 0; axis < 3; ++axis) {
        const float position = p[axis];
        const float speed = u[axis];
        const float gravity = g[axis];
        const float target = targetPos[axis];
        // The roots of position + speed t + gravity t^2 / 2 = target.
        const float root = std::sqrt(speed * speed - 2.0f * gravity * (position - target));
        // Falling from 10 to 0 at gravity -10 from rest, root is 14.14, t1 is -1.41 and t2 is
        // 1.41: under negative gravity the later time is t2.
        float t1 = (root - speed) / gravity;
        float t2 = (-speed - root) / gravity;
        // Without gravity and with a speed of 0 or more, t1 is 0 / 0; straight-line motion then
        // gives the time, such as 6 / 3 = 2.
        if (std::isnan(t1))
            t1 = t2 = (target - position) / speed;
        // Still NaN when the axis has no speed either and is already at the target, which counts
        // as time 0; away from the target the time stays infinite.
        if (std::isnan(t1) && position == target)
            t1 = t2 = 0.0f;
        times[0][axis] = t1;
        times[1][axis] = t2;
    }
    return times;
}

Vector3 RigidbodyExtensions::Sqrt(Vector3 v) {
    return {std::sqrt(v.x), std::sqrt(v.y), std::sqrt(v.z)};
}

Vector3 RigidbodyExtensions::PointMul(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A zero in b affects its own axis only, giving an infinity or NaN there.
Vector3 RigidbodyExtensions::PointDiv(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
