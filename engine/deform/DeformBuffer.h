#pragma once
// The vertex buffer a DeformedObject's modifiers work on during one apply, with what it precomputes once
// per undeformed mesh so that a re-apply costs little more than the vertices it moves.
//
// Vertices live in blocks of kBlockSize spatial neighbours (sorted along a space-filling curve), each
// block's x, y and z in three runs of kBlockSize floats, so that a modifier works a block four lanes at a
// time (see FloatLanes.h) and skips whole blocks that its reach misses.
//
// For modifiers
//   VertexCount / Position(v)      the current positions by mesh vertex index (the undeformed mesh, then
//                                  each modifier's result)
//   Move(v, position)              changes one vertex
//   BlockCount / BlockSize(b)      the blocks and how many vertices each holds (kBlockSize, but the last)
//   BlockLanes(b)                  a block's current positions, x, y and z each kBlockSize floats; the
//                                  lanes from BlockSize(b) on repeat the block's last vertex
//   EditBlock(b)                   the same lanes, writable: every lane written must hold the vertex's new
//                                  position (or its old one); the padding lanes may be written freely
//   Boxes()                        per block the box around its current positions, as arrays of
//                                  BlockCount floats (min x, y, z, max x, y, z, and the centre and
//                                  half-size they give), padded to a multiple of 4 with empty boxes (min
//                                  +inf, max -inf, centre NaN)
//   BlockBounds(b)                 one block's box
//   SourceBounds / SourcePositions the undeformed mesh (mesh vertex order)
//   SourceId                       changes whenever a new undeformed mesh is taken (unique in the process),
//                                  so a modifier may keep values it derived from one
//
// A vertex counts as moved when, after the last modifier, its position differs from the undeformed one.
// Normals: only at moved vertices and their neighbours (sharing a triangle) are they recomputed, from
// area-weighted face normals as Mesh::RecalculateNormals makes them (to float rounding: each vertex sums
// its own triangles' cross products); elsewhere the undeformed mesh's normals stay. Where the undeformed
// mesh's normal differs from its face normal, the recomputed one keeps that difference.
// The results depend only on the modifiers' current settings, never on earlier applies; but the work
// does: FinishNormals compares with the last result, reviews only the normals next to vertices that
// changed since, and keeps the changes for WriteTo.
// Nothing here allocates after Reset.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class DeformBuffer {
public:
    static constexpr int kBlockSize = 16;

    struct Box {
        Vector3 min;
        Vector3 max;
    };
    struct Lanes {
        const float* x;
        const float* y;
        const float* z;
    };
    struct MutableLanes {
        float* x;
        float* y;
        float* z;
    };
    struct BoxLanes {
        const float* minX;
        const float* minY;
        const float* minZ;
        const float* maxX;
        const float* maxY;
        const float* maxZ;
        const float* centerX;  // (min + max) * 0.5
        const float* centerY;
        const float* centerZ;
        const float* extentX;  // (max - min) * 0.5
        const float* extentY;
        const float* extentZ;
    };

    int VertexCount() const { return vertexCount_; }
    Vector3 Position(int vertex) const;
    void Move(int vertex, Vector3 position);

    int BlockCount() const { return blockCount_; }
    int BlockSize(int block) const;
    Lanes BlockLanes(int block) const {
        const float* base = &lanes_[static_cast<std::size_t>(block) * 3 * kBlockSize];
        return {base, base + kBlockSize, base + 2 * kBlockSize};
    }
    MutableLanes EditBlock(int block) {
        const auto b = static_cast<std::size_t>(block);
        if (blockModifierStamp_[b] != modifierStamp_) {
            blockModifierStamp_[b] = modifierStamp_;
            modifierBlocks_.push_back(block);
        }
        float* base = &lanes_[b * 3 * kBlockSize];
        return {base, base + kBlockSize, base + 2 * kBlockSize};
    }
    BoxLanes Boxes() const;
    Box BlockBounds(int block) const;

    const engine::Bounds& SourceBounds() const { return sourceBounds_; }
    std::span<const Vector3> SourcePositions() const;
    std::uint64_t SourceId() const { return sourceId_; }

    // Used by DeformedObject.
    // Takes the undeformed mesh (copied) and precomputes; the positions start as that mesh. What is
    // precomputed is kept for the last few meshes taken, so that another copy of the same mesh (a new
    // sponge from the same template) costs little more than the working state.
    void Reset(const Mesh& source);
    // Precomputes for a mesh now and keeps the result as Reset does, on any thread: a later Reset with a
    // mesh of the very same vertices, normals and triangles takes it instead of working it out.
    static void PrepareAhead(const Mesh& source);
    // Back to the undeformed mesh, touching only what the last apply moved.
    void BeginApply();
    // Refreshes the boxes of the blocks the modifier edited.
    void EndModifier();
    // Finds the moved vertices and the changes since the last result, and recomputes the normals there.
    void FinishNormals();
    // Writes the result into the mesh. When the mesh holds this buffer's previous result, only the
    // vertices and normals that differ from it are written; otherwise all of them.
    void WriteTo(Mesh& mesh, bool holdsPreviousResult) const;
    // The box around the current positions, from the blocks' boxes.
    engine::Bounds CurrentBounds() const;

private:
    struct Prepared;
    static std::shared_ptr<const Prepared> Prepare(const Mesh& source);
    static void SetBlockBox(std::vector<float>& boxes, std::size_t run, int block, const float* lanes);

    // The undeformed mesh and what is derived from it (see DeformBuffer.cpp), shared by every buffer that
    // took a mesh of the same vertices, normals and triangles.
    static constexpr std::size_t kBoxRuns = 12;
    std::shared_ptr<const Prepared> prepared_;
    int vertexCount_ = 0;
    int blockCount_ = 0;
    int paddedBlocks_ = 0;
    engine::Bounds sourceBounds_;
    std::uint64_t sourceId_ = 0;

    // Working state: the current positions by block (restored from the source at each apply where the
    // last one edited), the last result's points by slot (x, y, z, 0), the blocks' current boxes.
    std::vector<float> lanes_;
    std::vector<float> resultLanes_;  // the last result by block, as lanes_
    std::vector<float> positions4_;
    std::vector<float> boxes_;

    std::uint32_t applyStamp_ = 0;
    std::uint32_t modifierStamp_ = 0;
    std::vector<std::uint32_t> blockApplyStamp_;
    std::vector<std::uint32_t> blockModifierStamp_;
    std::vector<std::uint16_t> movedLanes_;      // block: bit per lane moved from the source in this apply
    std::vector<std::uint8_t> marks_;            // slot: normal to review (cleared as they are)
    std::vector<std::uint32_t> blockMarkStamp_;  // block: holds marks in this apply (= applyStamp_)
    std::vector<int> markedBlocks_;              // those blocks
    std::vector<int> touchedBlocks_;             // blocks edited by this apply
    std::vector<int> previousTouched_;           // by the last one
    std::vector<int> modifierBlocks_;            // blocks edited by the running modifier

    // The last result in mesh vertex order, and what this apply changed in it (what WriteTo writes when
    // the mesh holds the last result).
    std::vector<Vector3> resultPositions_;
    std::vector<Vector3> resultNormals_;
    std::vector<int> writeVertices_;
    std::vector<Vector3> writePositions_;
    std::size_t writeVertexCount_ = 0;
    std::vector<int> writeNormalVertices_;
    std::vector<Vector3> writeNormals_;
    std::size_t writeNormalCount_ = 0;
};

}  // namespace engine
