#include "engine/deform/BulgeModifier.h"

#include <cmath>

#include "engine/deform/DeformBuffer.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

constexpr float kAmountUnit = 0.01f;  // amounts are hundredths of a modifier unit

float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

void BulgeModifier::Modify(DeformBuffer& buffer) {
    if (amount_ == Vector3::Zero())
        return;

    // Everything per axis that does not depend on the vertex: q_i = Dot(toGizmo[i], v) + offset[i], and a
    // push d_i moves the vertex by back[i] * d_i in the object. Written out in floats below: the loop
    // runs several times faster than with Vector3 values.
    const Matrix4x4 inverseRotation =
        Matrix4x4::Rotate(Quaternion::Inverse(Quaternion::Euler(gizmoRotation_)));
    float toGizmo[3][3];
    float back[3][3];
    float offset[3];
    float fade[3];
    float push[3];
    // Only the axes that fade or push take part per vertex.
    int fadeAxes[3];
    int fadeCount = 0;
    int pushAxes[3];
    int pushCount = 0;
    for (int i = 0; i < 3; ++i) {
        const float scale = AxisOf(gizmoScale_, i);
        push[i] = scale != 0.0f ? AxisOf(amount_, i) * kAmountUnit : 0.0f;
        for (int j = 0; j < 3; ++j) {
            toGizmo[i][j] = inverseRotation(i, j) * scale;
            back[i][j] = push[i] != 0.0f ? inverseRotation(i, j) / scale : 0.0f;
        }
        offset[i] = AxisOf(gizmoPosition_, i);
        fade[i] = std::fabs(AxisOf(falloff_, i));
        if (fade[i] != 0.0f)
            fadeAxes[fadeCount++] = i;
        if (push[i] != 0.0f)
            pushAxes[pushCount++] = i;
    }
    if (pushCount == 0)
        return;

    for (int block = 0; block < buffer.BlockCount(); ++block) {
        // The faded axes bound the reach: skip a block whose box lies wholly beyond it on one of them.
        const DeformBuffer::Box& box = buffer.BlockBounds(block);
        const float center[3] = {(box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f,
                                 (box.min.z + box.max.z) * 0.5f};
        const float extents[3] = {(box.max.x - box.min.x) * 0.5f, (box.max.y - box.min.y) * 0.5f,
                                  (box.max.z - box.min.z) * 0.5f};
        bool reached = true;
        for (int k = 0; k < fadeCount && reached; ++k) {
            const int i = fadeAxes[k];
            const float q =
                toGizmo[i][0] * center[0] + toGizmo[i][1] * center[1] + toGizmo[i][2] * center[2] + offset[i];
            const float spread = std::fabs(toGizmo[i][0]) * extents[0] +
                                 std::fabs(toGizmo[i][1]) * extents[1] +
                                 std::fabs(toGizmo[i][2]) * extents[2];
            reached = (std::fabs(q) - spread) * fade[i] < 1.0f;
        }
        if (!reached)
            continue;

        for (const int v : buffer.BlockVertices(block)) {
            const Vector3 p = buffer.Position(v);
            float effect = 1.0f;
            for (int k = 0; k < fadeCount; ++k) {
                const float* g = toGizmo[fadeAxes[k]];
                const float q = g[0] * p.x + g[1] * p.y + g[2] * p.z + offset[fadeAxes[k]];
                const float t = fade[fadeAxes[k]] * std::fabs(q);
                const float u = t < 1.0f ? 1.0f - t * t : 0.0f;
                effect *= u * u;
            }
            if (!(effect > 0.0f))
                continue;

            float dx = 0.0f, dy = 0.0f, dz = 0.0f;
            for (int k = 0; k < pushCount; ++k) {
                const int i = pushAxes[k];
                const float* g = toGizmo[i];
                const float q = g[0] * p.x + g[1] * p.y + g[2] * p.z + offset[i];
                const float a = push[i] * effect;
                const float norm = std::sqrt(q * q + 4.0f * a * a);
                const float d = norm > 0.0f ? a * q / norm : 0.0f;
                dx += back[i][0] * d;
                dy += back[i][1] * d;
                dz += back[i][2] * d;
            }
            if (dx != 0.0f || dy != 0.0f || dz != 0.0f)
                buffer.Move(v, {p.x + dx, p.y + dy, p.z + dz});
        }
    }
}

}  // namespace engine
