#pragma once
// The vertex buffer a DeformedObject's modifiers work on during one apply, with what it precomputes once
// per undeformed mesh so that a re-apply costs little more than the vertices it moves.
//
// For modifiers
//   VertexCount / Position(v)      the current positions (the undeformed mesh, then each modifier's result)
//   Move(v, position)              the only way to change a vertex; it records the move for the normals
//                                  and for the next apply's restore
//   BlockCount / BlockBounds(b) / BlockVertices(b)
//                                  the vertices in small spatial groups with a box around each group's
//                                  current positions: a modifier with a limited reach tests the box and
//                                  skips the whole group
//   SourceBounds / SourcePositions the undeformed mesh
//   SourceId                       changes whenever a new undeformed mesh is taken (unique in the process),
//                                  so a modifier may keep values it derived from one
//
// Normals: only around moved vertices are they recomputed, from area-weighted face normals as
// Mesh::RecalculateNormals makes them; elsewhere the undeformed mesh's normals stay. Where the undeformed
// mesh's normal differs from its face normal, the recomputed one keeps that difference.
// Nothing here allocates after Reset.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class DeformBuffer {
public:
    struct Box {
        Vector3 min;
        Vector3 max;
    };

    int VertexCount() const { return static_cast<int>(positions_.size()); }
    Vector3 Position(int vertex) const { return positions_[static_cast<std::size_t>(vertex)]; }
    void Move(int vertex, Vector3 position);

    int BlockCount() const { return static_cast<int>(blockBounds_.size()); }
    const Box& BlockBounds(int block) const { return blockBounds_[static_cast<std::size_t>(block)]; }
    std::span<const int> BlockVertices(int block) const;

    const engine::Bounds& SourceBounds() const { return sourceBounds_; }
    std::span<const Vector3> SourcePositions() const { return source_; }
    std::uint64_t SourceId() const { return sourceId_; }

    // Used by DeformedObject.
    // Takes the undeformed mesh (copied) and precomputes; the positions start as that mesh.
    void Reset(const Mesh& source);
    // Back to the undeformed mesh, touching only what the last apply moved.
    void BeginApply();
    // Refreshes the boxes of the groups the modifier moved.
    void EndModifier();
    // Recomputes the normals around the moved vertices.
    void FinishNormals();
    std::span<const Vector3> Positions() const { return positions_; }
    std::span<const Vector3> Normals() const { return normals_; }
    // The box around the current positions, from the groups' boxes.
    engine::Bounds CurrentBounds() const;

private:
    void RefreshBlockBounds(int block);

    // Undeformed mesh and what is derived from it.
    std::vector<Vector3> source_;
    std::vector<Vector3> sourceNormals_;      // as the mesh gives them, or sourceFaceNormals_
    std::vector<Vector3> sourceFaceNormals_;  // from the faces, as Mesh::RecalculateNormals makes them
    std::vector<Vector3> sourceFaces_;        // per triangle, Cross(b - a, c - a)
    std::vector<int> triangles_;
    std::vector<int> vertexTriangleStart_;  // vertex -> its triangles, ascending, in vertexTriangles_
    std::vector<int> vertexTriangles_;
    std::vector<int> blockOrder_;  // vertices sorted along a space-filling curve
    std::vector<int> blockStart_;  // block b holds blockOrder_[blockStart_[b] .. blockStart_[b + 1])
    std::vector<int> blockOf_;
    std::vector<Box> sourceBlockBounds_;
    engine::Bounds sourceBounds_;
    std::uint64_t sourceId_ = 0;

    // Working state, restored lazily from the source at each apply.
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector3> faces_;
    std::vector<Box> blockBounds_;

    // Stamps mark membership of the lists below without clearing flag arrays at every apply.
    std::uint32_t applyStamp_ = 0;
    std::uint32_t modifierStamp_ = 0;
    std::vector<std::uint32_t> movedStamp_;
    std::vector<std::uint32_t> blockApplyStamp_;
    std::vector<std::uint32_t> blockModifierStamp_;
    std::vector<int> moved_;                 // vertices moved by this apply
    std::vector<int> touchedBlocks_;         // blocks whose box differs from the source's
    std::vector<int> modifierBlocks_;        // blocks moved by the running modifier
    std::vector<int> dirtyFaces_;            // triangles with a moved corner
    std::vector<int> dirtyNormals_;          // vertices of those triangles
    std::vector<std::uint64_t> faceBits_;    // empty between applies
    std::vector<std::uint64_t> normalBits_;  // likewise
};

}  // namespace engine
