#pragma once
// Helper::Extensions::ColliderExtensionMethods
//
//   GetRandomPointInBounds(collider)   a point of the collider's world bounding box, each axis drawn from the
//                                      shared generator between its minimum and maximum (both included),
//                                      x first, then y, then z

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Helper::Extensions {

struct ColliderExtensionMethods {
    static engine::Vector3 GetRandomPointInBounds(const engine::Collider& collider);
};

}  // namespace Helper::Extensions
