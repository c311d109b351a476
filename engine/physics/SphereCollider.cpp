/*
 * Builds a world-space sphere from the local centre, the radius and the current transform on each
 * call; the bounds and the ray test share that sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float SphereCollider::WorldRadius() const {
    const Vector3 scale = GetTransform().LossyScale();
    return std::fabs(radius_) *
           std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
}

Bounds SphereCollider::Bounds() const {
    const float r = WorldRadius();
    return engine::Bounds(GetTransform().TransformPoint(center_), Vector3{r, r, r} * 2.0f);
}

bool SphereCollider::CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const Vector3 centre = GetTransform().TransformPoint(center_);
    const float r = WorldRadius();
    const Vector3 m = origin - centre;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - r * r;
    // Starting inside (c < 0) is no hit; nor is a sphere behind the origin.
    if (c < 0.0f || b > 0.0f)
        return false;
    // The quadratic's leading coefficient is left out, so direction must have unit length. An
    // origin 5 units away, aimed at the centre of a sphere of radius 1, gives b = -5, c = 24,
    // discriminant 1 and t = 4.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return false;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    // At radius zero the division would be 0 / 0, so the reversed ray serves as the normal.
    hit.normal = r > 0.0f ? (hit.point - centre) / r : -direction;
    return true;
}

}  // namespace engine
