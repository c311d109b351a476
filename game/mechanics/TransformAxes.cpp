/*
 * Turns a transform by way of a cross product with world up, or by replacing one Euler angle.
 */
#include "game/mechanics/TransformAxes.h"

#include <cmath>

#include "engine/math/Quaternion.h"

namespace Gameplay {

void TransformAxes::SetRightAxis(engine::Transform& transform, engine::Vector3 direction) {
    const engine::Vector3 right = direction.Normalized();
    if (right == engine::Vector3::Zero())
        return;
    // For right = (1, 0, 0) the product is (0, 0, 1), which leaves the transform unrotated.
    const engine::Vector3 forward = engine::Vector3::Cross(right, engine::Vector3::Up());
    // Near the vertical the product shrinks towards zero and gives no usable forward.
    if (forward.SqrMagnitude() < 1e-8f) {
        // Straight up or down: no up to keep.
        transform.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Right(), right));
        return;
    }
    transform.SetRotation(engine::Quaternion::LookRotation(forward.Normalized(), engine::Vector3::Up()));
}

void TransformAxes::SetEulerX(engine::Transform& transform, float degrees) {
    engine::Vector3 euler = transform.EulerAngles();
    euler.x = degrees;
    transform.SetEulerAngles(euler);
}

}  // namespace Gameplay
