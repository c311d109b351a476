/*
 * Does the work common to all shapes: Raycast checks and normalises the input, leaves the
 * intersection to the derived CastRay and stamps the collider on the result. Enabling and
 * disabling keep the registry in step, and the two matrix helpers serve the CastRay
 * implementations.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const {
    // Distances are measured along a unit direction, whoever built the ray.
    if (hit != nullptr)
        *hit = RaycastHit{};
    const Vector3 direction = ray.direction.Normalized();
    // Negated so that a NaN distance is refused along with negative ones.
    if (direction == Vector3::Zero() || !(maxDistance >= 0.0f))
        return false;
    // CastRay fills a local hit, so whatever a shape writes before reporting a miss never reaches
    // the caller.
    RaycastHit found;
    if (!CastRay(ray.origin, direction, maxDistance, found))
        return false;
    if (hit != nullptr) {
        found.collider = const_cast<Collider*>(this);  // the hit hands the collider to its caller
        *hit = found;
    }
    return true;
}

void Collider::OnEnable() {
    ColliderRegistry::Add(*this);
}

void Collider::OnDisable() {
    ColliderRegistry::Remove(*this);
}

bool Collider::WorldToLocal(Matrix4x4& worldToLocal) const {
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    const float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                      m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                      m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    // The determinant is the volume scale: a uniform scale of 0.001 gives about 1e-9 and passes,
    // 0.00001 gives about 1e-15 and is refused. The negated form refuses NaN too.
    if (!(std::fabs(det) > 1e-12f))
        return false;
    worldToLocal = m.Inverse();
    return true;
}

Vector3 Collider::NormalToWorld(const Matrix4x4& worldToLocal, Vector3 localNormal) {
    // Normals go by the inverse transpose, so they stay perpendicular under non-uniform scale.
    const Vector3 n{worldToLocal(0, 0) * localNormal.x + worldToLocal(1, 0) * localNormal.y +
                        worldToLocal(2, 0) * localNormal.z,
                    worldToLocal(0, 1) * localNormal.x + worldToLocal(1, 1) * localNormal.y +
                        worldToLocal(2, 1) * localNormal.z,
                    worldToLocal(0, 2) * localNormal.x + worldToLocal(1, 2) * localNormal.y +
                        worldToLocal(2, 2) * localNormal.z};
    // Scale changes the length: with x scaled by 2, local (1, 0, 0) comes out as (0.5, 0, 0) and
    // is stretched back to 1.
    const float length = n.Magnitude();
    return length > 0.0f ? n / length : Vector3::Zero();
}

}  // namespace engine
