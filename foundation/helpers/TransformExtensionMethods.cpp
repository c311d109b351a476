/*
 * Edits a transform relative to its parent, either shifting it along local z or restoring the
 * neutral pose.
 */
#include "foundation/helpers/TransformExtensionMethods.h"

namespace HolmGames::Extensions {

void TransformExtensionMethods::AddLocalZ(engine::Transform& transform, float z) {
    // This is a copy, so nothing moves until SetLocalPosition stores it.
    engine::Vector3 position = transform.LocalPosition();
    position.z += z;
    transform.SetLocalPosition(position);
}

void TransformExtensionMethods::ResetTransform(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One());
}

}  // namespace HolmGames::Extensions
