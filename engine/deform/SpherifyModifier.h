#pragma once
// A modifier that rounds a mesh towards a sphere: every vertex moves along its direction from the centre
// of the undeformed mesh's bounds towards the sphere through the undeformed vertices' mean distance from
// that centre.
//
//   Percentage / SetPercentage   0 changes nothing (a new one starts there), 100 puts every vertex on the
//                                sphere; values in between move part of the way, and values outside
//                                0..100 overshoot the same way (an animation curve may swing past)
//
// A vertex exactly at the centre has no direction and stays.

#include <cstdint>

#include "engine/deform/MeshModifier.h"
#include "engine/math/Vector3.h"

namespace engine {

class SpherifyModifier : public MeshModifier {
public:
    float Percentage() const { return percentage_; }
    void SetPercentage(float percentage) { percentage_ = percentage; }

    void Modify(DeformBuffer& buffer) override;

private:
    float percentage_ = 0.0f;
    // The sphere of the undeformed mesh last seen, found once per mesh.
    std::uint64_t sphereSource_ = 0;
    Vector3 sphereCenter_;
    float sphereRadius_ = 0.0f;
};

}  // namespace engine
