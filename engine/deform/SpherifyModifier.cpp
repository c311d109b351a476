#include "engine/deform/SpherifyModifier.h"

#include "engine/deform/DeformBuffer.h"

namespace engine {

void SpherifyModifier::Modify(DeformBuffer& buffer) {
    if (percentage_ == 0.0f || buffer.VertexCount() == 0)
        return;

    if (sphereSource_ != buffer.SourceId()) {
        sphereSource_ = buffer.SourceId();
        sphereCenter_ = buffer.SourceBounds().center;
        double total = 0.0;
        for (const Vector3& p : buffer.SourcePositions())
            total += static_cast<double>(Vector3::Distance(p, sphereCenter_));
        sphereRadius_ = static_cast<float>(total / static_cast<double>(buffer.VertexCount()));
    }

    const float t = percentage_ / 100.0f;
    for (int v = 0; v < buffer.VertexCount(); ++v) {
        const Vector3 p = buffer.Position(v);
        const Vector3 outward = p - sphereCenter_;
        const float distance = outward.Magnitude();
        if (!(distance > 0.0f))
            continue;
        const Vector3 onSphere = sphereCenter_ + outward * (sphereRadius_ / distance);
        buffer.Move(v, p + (onSphere - p) * t);
    }
}

}  // namespace engine
