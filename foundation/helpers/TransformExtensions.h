#pragma once
// TransformExtensions::SetGlobalScale(transform, globalScale): the local scale that gives this world scale
// under the parents' combined scale (local scale 1, read the world scale w, then globalScale / w per axis).
// A parent scale of 0 on an axis gives an infinite or NaN local scale there, as the division does.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

struct TransformExtensions {
    static void SetGlobalScale(engine::Transform& transform, engine::Vector3 globalScale);
};
