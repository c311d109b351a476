#pragma once
// A box collider: a box of Size() around Center(), both in the object's local space.
//
//   Center / SetCenter   default (0, 0, 0)
//   Size / SetSize       edge lengths, default (1, 1, 1); a zero edge makes a flat box, hit from both sides
//   Bounds()             world box around the eight corners mapped by the transform's local-to-world matrix

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    engine::Bounds Bounds() const override;

protected:
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
