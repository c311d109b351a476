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

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void BulgeModifier::Modify(DeformBuffer& buffer) {
    if (amount_ == Vector3::Zero())
        return;

    // Everything per axis that does not depend on the vertex: q_i = Dot(toGizmo[i], v) + offset[i], and a
    // push dq_i moves the vertex by back[i] * dq_i in the object.
    const Matrix4x4 inverseRotation = Matrix4x4::Rotate(Quaternion::Inverse(Quaternion::Euler(gizmoRotation_)));
    Vector3 toGizmo[3];
    Vector3 back[3];
    float offset[3];
    int fadeAxes[3];
    float fade[3];
    int fadeCount = 0;
    int pushAxes[3];
    float push[3];
    int pushCount = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 row{inverseRotation(i, 0), inverseRotation(i, 1), inverseRotation(i, 2)};
        const float scale = AxisOf(gizmoScale_, i);
        toGizmo[i] = row * scale;
        offset[i] = AxisOf(gizmoPosition_, i);
        const float falloff = std::fabs(AxisOf(falloff_, i));
        if (falloff > 0.0f) {
            fadeAxes[fadeCount] = i;
            fade[fadeCount++] = falloff;
        }
        const float amount = AxisOf(amount_, i) * kAmountUnit;
        if (amount != 0.0f && scale != 0.0f) {
            back[i] = row / scale;
            pushAxes[pushCount] = i;
            push[pushCount++] = amount;
        }
    }
    if (pushCount == 0)
        return;

    for (int block = 0; block < buffer.BlockCount(); ++block) {
        // The faded axes bound the reach: skip a block whose box lies wholly beyond it on one of them.
        const DeformBuffer::Box& box = buffer.BlockBounds(block);
        const Vector3 center = (box.min + box.max) * 0.5f;
        const Vector3 extents = (box.max - box.min) * 0.5f;
        bool reached = true;
        for (int k = 0; k < fadeCount && reached; ++k) {
            const int i = fadeAxes[k];
            const float q = Vector3::Dot(toGizmo[i], center) + offset[i];
            const float spread = Vector3::Dot(Abs(toGizmo[i]), extents);
            reached = std::fabs(q) - spread < 1.0f / fade[k];
        }
        if (!reached)
            continue;

        for (const int v : buffer.BlockVertices(block)) {
            const Vector3 p = buffer.Position(v);
            float effect = 1.0f;
            for (int k = 0; k < fadeCount && effect > 0.0f; ++k) {
                const int i = fadeAxes[k];
                const float t = fade[k] * std::fabs(Vector3::Dot(toGizmo[i], p) + offset[i]);
                const float u = 1.0f - t * t;
                effect = t < 1.0f ? effect * u * u : 0.0f;
            }
            if (!(effect > 0.0f))
                continue;

            Vector3 delta = Vector3::Zero();
            for (int k = 0; k < pushCount; ++k) {
                const int i = pushAxes[k];
                const float a = push[k] * effect;
                const float q = Vector3::Dot(toGizmo[i], p) + offset[i];
                const float norm = std::sqrt(q * q + 4.0f * a * a);
                if (norm > 0.0f)
                    delta += back[i] * (a * q / norm);
            }
            if (delta != Vector3::Zero())
                buffer.Move(v, p + delta);
        }
    }
}

}  // namespace engine
