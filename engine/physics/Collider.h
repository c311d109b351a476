#pragma once
// Base of the colliders: a shape on a GameObject with a world-space bounding box.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Collider : public Component {
public:
    // The world-space axis-aligned box around the shape, as placed by its transform now.
    virtual engine::Bounds Bounds() const = 0;
};

}  // namespace engine
