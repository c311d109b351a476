#include "engine/deform/BulgeModifier.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

using L = FloatLanes;

// One modifier axis's constants, spread over the lanes.
struct Axis {
    L gizmo[3];
    L gizmoSize[3];
    L offset;
    L fade;
    L push;
    L back[3];
};

// The press over every block in reach, four lanes at a time, with the scalar formula's operations in its
// order: each lane's result is exactly the scalar one. Counts above zero fix the number of faded and
// pushing axes at compile time.
template <int kFades, int kPushes>
void PressBlocks(const Axis* fades, int fadeCount, const Axis* pushes, int pushCount, DeformBuffer& buffer) {
    const int fadeN = kFades > 0 ? kFades : fadeCount;
    const int pushN = kPushes > 0 ? kPushes : pushCount;
    const L one = L::Splat(1.0f);
    const L zero;
    const L four = L::Splat(4.0f);
    const DeformBuffer::BoxLanes boxes = buffer.Boxes();
    for (int first = 0; first < buffer.BlockCount(); first += 4) {
        // The faded axes bound the reach: skip a block whose box lies wholly beyond it on one of them.
        const L center[3] = {L::Load(boxes.centerX + first), L::Load(boxes.centerY + first),
                             L::Load(boxes.centerZ + first)};
        const L extents[3] = {L::Load(boxes.extentX + first), L::Load(boxes.extentY + first),
                              L::Load(boxes.extentZ + first)};
        int reached = 0xf;
        for (int k = 0; k < fadeN; ++k) {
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
            // Written in place, from the first group that moves (each group is read before it is
            // written; the groups before it keep their positions).
            DeformBuffer::MutableLanes target{};
            bool editing = false;
            for (int l = 0; l < DeformBuffer::kBlockSize; l += 4) {
                const L px = L::Load(lanes.x + l);
                const L py = L::Load(lanes.y + l);
                const L pz = L::Load(lanes.z + l);
                L effect = one;
                for (int k = 0; k < fadeN; ++k) {
                    const Axis& f = fades[k];
                    const L q = f.gizmo[0] * px + f.gizmo[1] * py + f.gizmo[2] * pz + f.offset;
                    const L t = f.fade * L::Abs(q);
                    const L u = L::Select(L::Less(t, one), one - t * t, zero);
                    effect = effect * (u * u);
                }
                const L active = L::Greater(effect, zero);
                if (L::Mask(active) != 0) {
                    L dx;
                    L dy;
                    L dz;
                    for (int k = 0; k < pushN; ++k) {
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
                    if (L::Mask(move) == 0)
                        continue;
                    if (!editing) {
                        target = buffer.EditBlock(block);
                        editing = true;
                    }
                    L::Select(move, mx, px).Store(target.x + l);
                    L::Select(move, my, py).Store(target.y + l);
                    L::Select(move, mz, pz).Store(target.z + l);
                }
            }
        }
    }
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

    // The per-axis constants are spread over the lanes once.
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

    // A band's groove fades along one axis and pushes along two: that case gets a loop of its own, with
    // its counts known to the compiler.
    if (fadeCount == 1 && pushCount == 2)
        PressBlocks<1, 2>(fades, fadeCount, pushes, pushCount, buffer);
    else
        PressBlocks<0, 0>(fades, fadeCount, pushes, pushCount, buffer);
}

}  // namespace engine
