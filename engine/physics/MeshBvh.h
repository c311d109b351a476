#pragma once
// A bounding volume hierarchy over a triangle list, for ray casts against meshes (MeshCollider).
//
//   Build(vertices, indices)   a new tree (binned surface-area heuristic); indices are three a triangle;
//                              triangles naming a vertex that does not exist are left out
//   Refit(vertices)            the same triangles at moved vertices: every box recomputed, the tree kept;
//                              false when the vertices no longer cover the triangles or the refitted tree
//                              would cost much more to walk than a new one: the tree is then stale and the
//                              caller builds a new one
//   SameTriangles(indices)     whether `indices` are the ones the tree was built from; Triangles() gives them
//   Raycast(origin, direction, maxDistance, hit)
//                              the nearest triangle whose front faces the ray (Mesh.h's winding), at
//                              distance 0..maxDistance in units of `direction`'s length; of triangles
//                              at equal distance, the one first in the list
//   TriangleCount / RootBounds / Empty
//
// The tree keeps its own copy of the triangles, so it answers for the mesh as it was at the last build
// or refit. Main thread only, like the colliders that own it.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class MeshBvh {
public:
    struct Hit {
        float distance = 0.0f;
        int triangle = -1;  // index into the triangle list given to Build
        float u = 0.0f;     // weight of the triangle's second vertex
        float v = 0.0f;     // weight of its third vertex
        Vector3 normal;     // the triangle's face normal, Cross(b - a, c - a): not unit length
    };

    void Build(std::span<const Vector3> vertices, std::span<const int> indices);
    bool Refit(std::span<const Vector3> vertices);
    bool SameTriangles(std::span<const int> indices) const;
    // The triangle list of the last build, three indices a triangle.
    const std::vector<int>& Triangles() const { return indices_; }
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, Hit& hit) const;

    int TriangleCount() const { return static_cast<int>(order_.size()); }
    bool Empty() const { return order_.empty(); }
    Bounds RootBounds() const;

private:
    struct Node {
        Vector3 min;
        std::uint32_t firstOrLeft = 0;  // leaf: first triangle; inner node: left child (right = left + 1)
        Vector3 max;
        std::uint32_t count = 0;  // triangles of a leaf; 0 for an inner node
    };

    void FitLeaf(std::size_t index);
    float WalkCost() const;

    std::vector<int> indices_;  // the source triangle list, three a triangle
    // Per slot of the tree's order: the source triangle, and its three corners (read in order by refits).
    std::vector<int> order_;
    std::vector<int> slotCorners_;
    std::vector<Vector3> positions_;  // the vertices as of the last build or refit
    std::vector<Node> nodes_;
    // Per node, the range of leafVertices_ that a leaf's box is made of: each of its vertices once, as
    // neighbouring triangles share most of theirs and refits are mostly these reads.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> leafVertexRanges_;
    std::vector<int> leafVertices_;
    int highestIndex_ = -1;   // of the triangles in the tree
    float builtCost_ = 0.0f;  // WalkCost() right after the build
};

}  // namespace engine
