/*
 * Pulls each vertex along its ray from a cached sphere centre by a share of the gap to the sphere.
 * The sphere comes from the source positions, not from the buffer's current ones, so modifiers
 * that ran earlier don't shift it. The per-vertex work then runs on the current positions, block
 * by block.
 */
#include "engine/deform/SpherifyModifier.h"

#include "engine/deform/DeformBuffer.h"
#include "engine/deform/FloatLanes.h"

namespace engine {

void SpherifyModifier::Modify(DeformBuffer& buffer) {
    if (percentage_ == 0.0f || buffer.VertexCount() == 0)
        return;

    // Averaging distances walks the whole mesh, so it is redone only when the buffer reports
    // another source id.
    if (sphereSource_ != buffer.SourceId()) {
        sphereSource_ = buffer.SourceId();
        sphereCenter_ = buffer.SourceBounds().center;
        double total = 0.0;
        for (const Vector3& p : buffer.SourcePositions())
            total += static_cast<double>(Vector3::Distance(p, sphereCenter_));
        sphereRadius_ = static_cast<float>(total / static_cast<double>(buffer.VertexCount()));
    }

    // Four lanes at a time, each exactly the scalar formula: onSphere = centre + outward * (radius /
    // distance), moved to p + (onSphere - p) * t.
    using L = FloatLanes;
    const L t = L::Splat(percentage_ / 100.0f);
    const L zero;
    const L radius = L::Splat(sphereRadius_);
    const L center[3] = {L::Splat(sphereCenter_.x), L::Splat(sphereCenter_.y), L::Splat(sphereCenter_.z)};
    for (int block = 0; block < buffer.BlockCount(); ++block) {
        const DeformBuffer::MutableLanes lanes = buffer.EditBlock(block);
        for (int l = 0; l < DeformBuffer::kBlockSize; l += 4) {
            const L p[3] = {L::Load(lanes.x + l), L::Load(lanes.y + l), L::Load(lanes.z + l)};
            const L outward[3] = {p[0] - center[0], p[1] - center[1], p[2] - center[2]};
            const L distance =
                L::Sqrt(outward[0] * outward[0] + outward[1] * outward[1] + outward[2] * outward[2]);
            const L along = L::Greater(distance, zero);  // a vertex at the centre has no direction and stays
            // Lanes at distance zero divide by zero here; the Select below discards their result
            // and stores the old position. With radius 1, a vertex at distance 2 and 50 percent,
            // scale is 0.5 and the vertex ends at distance 1.5.
            const L scale = radius / distance;
            float* target[3] = {lanes.x + l, lanes.y + l, lanes.z + l};
            for (int axis = 0; axis < 3; ++axis) {
                const L onSphere = center[axis] + outward[axis] * scale;
                L::Select(along, p[axis] + (onSphere - p[axis]) * t, p[axis]).Store(target[axis]);
            }
        }
    }
}

}  // namespace engine
