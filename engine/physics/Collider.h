#pragma once
// Base of the colliders: a shape on a GameObject that ray casts can hit (see Physics.h).
//
//   Bounds()                 world-space axis-aligned box around the shape, as placed by its transform now
//   Raycast(ray, max, hit)   this collider alone: the first point where the ray enters the shape within
//                            `max` world units of its origin; ignores layers, enabled flags and activity
//
// A collider takes part in Physics ray casts while it is enabled on an active object, on its object's
// layer, placed by its object's world transform. Rays starting inside a solid shape do not hit it.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider : public Component {
public:
    virtual engine::Bounds Bounds() const = 0;

    // False for a ray without direction; `hit` may be null; a miss resets it to RaycastHit{} (point at the
    // origin).
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const;

    // Keep the physics registry; a derived class calls these when it overrides them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // `direction` is unit length; on a hit, fill point, normal and distance (and the mesh fields).
    virtual bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const = 0;

    // The world-to-local matrix of the object; false when its scale flattens it to nothing.
    bool WorldToLocal(Matrix4x4& worldToLocal) const;
    // A local surface normal in world space (inverse transpose), unit length.
    static Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 localNormal);
};

}  // namespace engine
