/*
 * Converts a wanted world scale into a local one: under parents scaled by 2, a wanted 6 becomes 3.
 */
#include "foundation/helpers/TransformExtensions.h"

void TransformExtensions::SetGlobalScale(engine::Transform& transform, engine::Vector3 globalScale) {
    // Must come before the read, or the old local scale would count in world.
    transform.SetLocalScale(engine::Vector3::One());
    const engine::Vector3 world = transform.LossyScale();
    transform.SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}
