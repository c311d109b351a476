#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::Bounds() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 half = size_ * 0.5f;
    engine::Bounds box(toWorld.MultiplyPoint3x4(center_ - half), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 offset{(corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                             (corner & 4) != 0 ? half.z : -half.z};
        box.Encapsulate(toWorld.MultiplyPoint3x4(center_ + offset));
    }
    return box;
}

}  // namespace engine
