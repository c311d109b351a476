/*
 * Picks a random point in the box around a collider. The point can lie outside the collider's own
 * shape, for example near a box corner when the collider is a sphere.
 */
#include "foundation/math/ColliderExtensionMethods.h"

#include "engine/random/Random.h"

namespace Helper::Extensions {

engine::Vector3 ColliderExtensionMethods::GetRandomPointInBounds(const engine::Collider& collider) {
    const engine::Bounds bounds = collider.Bounds();
    const engine::Vector3 min = bounds.Min();
    const engine::Vector3 max = bounds.Max();
    // Separate statements fix the draw order.
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Helper::Extensions
