/*
 * Casts rays by the slab method: the ray is taken into local space, where the box is axis-aligned,
 * and clipped against the three pairs of faces. Distance and point are then expressed along the
 * world ray.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::Bounds() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 half = size_ * 0.5f;
    // Starts from corner 0 (all minus) instead of an empty box, which would pull the world origin
    // in; bits 0, 1 and 2 of the loop counter choose the signs of x, y and z.
    engine::Bounds box(toWorld.MultiplyPoint3x4(center_ - half), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 offset{(corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                             (corner & 4) != 0 ? half.z : -half.z};
        box.Encapsulate(toWorld.MultiplyPoint3x4(center_ + offset));
    }
    return box;
}

bool BoxCollider::CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    Matrix4x4 worldToLocal;
    if (!WorldToLocal(worldToLocal))
        return false;
    // The local direction keeps the world length scale, so local ray parameters are world distances.
    const Vector3 o = worldToLocal.MultiplyPoint3x4(origin);
    const Vector3 d = worldToLocal.MultiplyVector(direction);
    // A negative size would put lo above hi and make the parallel test below reject every ray.
    const Vector3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};

    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = center_[axis] - half[axis];
        const float hi = center_[axis] + half[axis];
        // A parallel ray never crosses these faces, so it either misses or leaves the interval
        // unchanged.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo || o[axis] > hi)
                return false;
            continue;
        }
        float t0 = (lo - o[axis]) / d[axis];
        float t1 = (hi - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        // The latest entry decides. For a unit box at the origin and a ray from (0, 0, -2) along
        // +z, only z counts: enter 1.5, exit 2.5, normal (0, 0, -1).
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::fmin(exit, t1);
    }
    // Starting inside (enter < 0) is no hit, like every solid shape.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance)
        return false;

    Vector3 localNormal;
    localNormal[enterAxis] = d[enterAxis] < 0.0f ? 1.0f : -1.0f;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = NormalToWorld(worldToLocal, localNormal);
    return true;
}

}  // namespace engine
