#pragma once
// A sphere collider of Radius() around Center() (local space). The world radius is the radius times the
// largest of the object's world scale factors, so the shape stays a sphere under any scale.
//
//   Center / SetCenter   default (0, 0, 0)
//   Radius / SetRadius   default 0.5

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    engine::Bounds Bounds() const override;

protected:
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

private:
    float WorldRadius() const;

    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
