/*
 * Intersects a ray with one local plane, then checks the crossing against the rectangle's half
 * sizes. Note that size_.y is measured along local z throughout.
 */
#include "engine/physics/FlatCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Bounds FlatCollider::Bounds() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    const float hx = size_.x * 0.5f;
    const float hz = size_.y * 0.5f;
    engine::Bounds box(toWorld.MultiplyPoint3x4(center_ + Vector3{-hx, 0.0f, -hz}), Vector3::Zero());
    box.Encapsulate(toWorld.MultiplyPoint3x4(center_ + Vector3{hx, 0.0f, -hz}));
    box.Encapsulate(toWorld.MultiplyPoint3x4(center_ + Vector3{-hx, 0.0f, hz}));
    box.Encapsulate(toWorld.MultiplyPoint3x4(center_ + Vector3{hx, 0.0f, hz}));
    return box;
}

bool FlatCollider::CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    Matrix4x4 worldToLocal;
    if (!WorldToLocal(worldToLocal))
        return false;
    // Local ray parameters are world distances: the local direction is not normalised again.
    const Vector3 o = worldToLocal.MultiplyPoint3x4(origin);
    const Vector3 d = worldToLocal.MultiplyVector(direction);
    // Parallel rays miss, even those lying in the plane, and the division below stays defined.
    if (d.y == 0.0f)
        return false;
    // With y scaled by 2 and a ray straight down from world height 6, o.y is 3 and d.y is -0.5, so
    // t is 6, the world distance.
    const float t = (center_.y - o.y) / d.y;
    if (t < 0.0f || t > maxDistance)
        return false;
    const Vector3 local = o + d * t;
    // Points exactly on an edge count as hits, and a negative size acts like its positive
    // counterpart.
    if (std::fabs(local.x - center_.x) > std::fabs(size_.x) * 0.5f ||
        std::fabs(local.z - center_.z) > std::fabs(size_.y) * 0.5f) {
        return false;
    }
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = NormalToWorld(worldToLocal, {0.0f, d.y < 0.0f ? 1.0f : -1.0f, 0.0f});
    return true;
}

}  // namespace engine
