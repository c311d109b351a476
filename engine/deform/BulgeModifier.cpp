#include "engine/deform/BulgeModifier.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/deform/DeformBuffer.h"
#include "engine/deform/FloatLanes.h"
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

    // Four lanes at a time, with the scalar formula's operations in its order: each lane's result is
    // exactly the scalar one. The per-axis constants are spread over the lanes once.
    using L = FloatLanes;
    struct Axis {
        L gizmo[3];
        L gizmoSize[3];
        L offset;
        L fade;
        L push;
        L back[3];
    };
    const auto axisLanes = [&](int i) {
        Axis axis;
        for (int j = 0; j < 3; ++j) {
            axis.gizmo[j] = L::Splat(toGizmo[i][j]);
            axis.gizmoSize[j] = L::Splat(std::fabs(toGizmo[i][j]));
            axis.back[j] = L::Splat(back[i][j]);
        }
        axis.offset = L::Splat(offset[i]);
        axis.fade = L::Splat(fade[i]);
        axis.push = L::Splat(push[i]);
        return axis;
    };
    Axis fades[3];
    Axis pushes[3];
    for (int k = 0; k < fadeCount; ++k)
        fades[k] = axisLanes(fadeAxes[k]);
    for (int k = 0; k < pushCount; ++k)
        pushes[k] = axisLanes(pushAxes[k]);

    const L one = L::Splat(1.0f);
    const L zero;
    const L four = L::Splat(4.0f);
    const L half = L::Splat(0.5f);
    const DeformBuffer::BoxLanes boxes = buffer.Boxes();
    for (int first = 0; first < buffer.BlockCount(); first += 4) {
        // The faded axes bound the reach: skip a block whose box lies wholly beyond it on one of them.
        const L minX = L::Load(boxes.minX + first), maxX = L::Load(boxes.maxX + first);
        const L minY = L::Load(boxes.minY + first), maxY = L::Load(boxes.maxY + first);
        const L minZ = L::Load(boxes.minZ + first), maxZ = L::Load(boxes.maxZ + first);
        const L center[3] = {(minX + maxX) * half, (minY + maxY) * half, (minZ + maxZ) * half};
        const L extents[3] = {(maxX - minX) * half, (maxY - minY) * half, (maxZ - minZ) * half};
        int reached = 0xf;
        for (int k = 0; k < fadeCount; ++k) {
            const Axis& f = fades[k];
            const L q = f.gizmo[0] * center[0] + f.gizmo[1] * center[1] + f.gizmo[2] * center[2] + f.offset;
            const L spread =
                f.gizmoSize[0] * extents[0] + f.gizmoSize[1] * extents[1] + f.gizmoSize[2] * extents[2];
            reached &= L::Mask(L::Less((L::Abs(q) - spread) * f.fade, one));
        }
        // Empty padding boxes give NaN and fail the test; without fading axes only the count guards.
        reached &= (1 << std::min(4, buffer.BlockCount() - first)) - 1;

        for (; reached != 0; reached &= reached - 1) {
            const int block = first + std::countr_zero(static_cast<unsigned>(reached));
            const DeformBuffer::Lanes lanes = buffer.BlockLanes(block);
            float out[3][DeformBuffer::kBlockSize];
            int changed = 0;
            for (int l = 0; l < DeformBuffer::kBlockSize; l += 4) {
                const L px = L::Load(lanes.x + l);
                const L py = L::Load(lanes.y + l);
                const L pz = L::Load(lanes.z + l);
                L effect = one;
                for (int k = 0; k < fadeCount; ++k) {
                    const Axis& f = fades[k];
                    const L q = f.gizmo[0] * px + f.gizmo[1] * py + f.gizmo[2] * pz + f.offset;
                    const L t = f.fade * L::Abs(q);
                    const L u = L::Select(L::Less(t, one), one - t * t, zero);
                    effect = effect * (u * u);
                }
                L nx = px;
                L ny = py;
                L nz = pz;
                const L active = L::Greater(effect, zero);
                if (L::Mask(active) != 0) {
                    L dx;
                    L dy;
                    L dz;
                    for (int k = 0; k < pushCount; ++k) {
                        const Axis& p = pushes[k];
                        const L q = p.gizmo[0] * px + p.gizmo[1] * py + p.gizmo[2] * pz + p.offset;
                        const L a = p.push * effect;
                        const L norm = L::Sqrt(q * q + four * a * a);
                        const L d = L::Select(L::Greater(norm, zero), a * q / norm, zero);
                        dx = dx + p.back[0] * d;
                        dy = dy + p.back[1] * d;
                        dz = dz + p.back[2] * d;
                    }
                    // A lane out of reach, or pushed by less than its rounding, keeps its position as it was.
                    const L mx = px + dx;
                    const L my = py + dy;
                    const L mz = pz + dz;
                    const L move = active & (L::NotEqual(mx, px) | L::NotEqual(my, py) | L::NotEqual(mz, pz));
                    changed |= L::Mask(move);
                    nx = L::Select(move, mx, px);
                    ny = L::Select(move, my, py);
                    nz = L::Select(move, mz, pz);
                }
                nx.Store(out[0] + l);
                ny.Store(out[1] + l);
                nz.Store(out[2] + l);
            }
            if (changed == 0)
                continue;
            const DeformBuffer::MutableLanes target = buffer.EditBlock(block);
            std::memcpy(target.x, out[0], sizeof out[0]);
            std::memcpy(target.y, out[1], sizeof out[1]);
            std::memcpy(target.z, out[2], sizeof out[2]);
        }
    }
}

}  // namespace engine
