#pragma once
// A flat collider: a rectangle in the object's local XZ plane (the plane y = Center().y), of Size() along
// local x and z. Rays hit it from either side; the hit normal faces the side the ray came from. Made for
// touch areas that catch the rays through the pointer.
//
//   Center / SetCenter   default (0, 0, 0)
//   Size / SetSize       (x, z) edge lengths, default (1, 1)

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class FlatCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    engine::Bounds Bounds() const override;

protected:
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_;
    Vector2 size_ = Vector2::One();
};

}  // namespace engine
