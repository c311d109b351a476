#pragma once
// What a ray cast found (Physics::Raycast, Collider::Raycast).

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point;          // world position of the hit
    Vector3 normal;         // world normal of the surface there, unit length, facing the ray's origin side
    float distance = 0.0f;  // from the ray's origin to the point, in world units
    Ref<Collider> collider;
    int triangleIndex = -1;  // mesh colliders: the triangle in Mesh::Triangles() / 3; -1 for other shapes
    Vector2 textureCoord;    // mesh colliders: the mesh's uv interpolated at the point; (0, 0) otherwise
    // Mesh colliders: the point's weights of the triangle's three vertices (they sum to 1); zero otherwise.
    Vector3 barycentricCoordinate;
};

}  // namespace engine
