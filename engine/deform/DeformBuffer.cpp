#include "engine/deform/DeformBuffer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Small enough that a narrow groove skips most of a mesh, large enough that the box tests stay cheap.
constexpr int kBlockSize = 16;

std::uint32_t SpreadBits(std::uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

std::uint32_t Quantize(float value, float min, float size) {
    if (!(size > 0.0f))
        return 0;
    const float t = std::clamp((value - min) / size, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(t * 1023.0f);
}

// Cross(b - a, c - a), as Mesh::RecalculateNormals takes it, written out in floats: the hot loops run
// several times faster than with Vector3 values passed around.
inline void FaceOf(const Vector3* positions, const int* corner, Vector3& face) {
    const Vector3& a = positions[corner[0]];
    const Vector3& b = positions[corner[1]];
    const Vector3& c = positions[corner[2]];
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    face.x = uy * vz - uz * vy;
    face.y = uz * vx - ux * vz;
    face.z = ux * vy - uy * vx;
}

// Sum of a vertex's face vectors, in triangle order.
inline void SumFaces(const Vector3* faces, const int* first, const int* last, float& x, float& y, float& z) {
    x = 0.0f;
    y = 0.0f;
    z = 0.0f;
    for (const int* t = first; t != last; ++t) {
        const Vector3& f = faces[*t];
        x += f.x;
        y += f.y;
        z += f.z;
    }
}

// As Mesh::RecalculateNormals ends (to rounding: one division instead of three).
inline void UnitOrZero(float x, float y, float z, Vector3& out) {
    const float length = std::sqrt(x * x + y * y + z * z);
    const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
    out.x = x * inverse;
    out.y = y * inverse;
    out.z = z * inverse;
}

std::uint64_t NextSourceId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

std::span<const int> DeformBuffer::BlockVertices(int block) const {
    const auto b = static_cast<std::size_t>(block);
    const auto first = static_cast<std::size_t>(blockStart_[b]);
    const auto last = static_cast<std::size_t>(blockStart_[b + 1]);
    return std::span<const int>(blockOrder_).subspan(first, last - first);
}

void DeformBuffer::Move(int vertex, Vector3 position) {
    const auto v = static_cast<std::size_t>(vertex);
    positions_[v] = position;
    if (movedStamp_[v] != applyStamp_) {
        movedStamp_[v] = applyStamp_;
        moved_.push_back(vertex);
    }
    const auto block = static_cast<std::size_t>(blockOf_[v]);
    if (blockModifierStamp_[block] != modifierStamp_) {
        blockModifierStamp_[block] = modifierStamp_;
        modifierBlocks_.push_back(static_cast<int>(block));
    }
}

void DeformBuffer::Reset(const Mesh& source) {
    source_ = source.Vertices();
    triangles_ = source.Triangles();
    const std::size_t vertexCount = source_.size();
    const std::size_t triangleCount = triangles_.size() / 3;
    triangles_.resize(triangleCount * 3);

    sourceFaces_.resize(triangleCount);
    for (std::size_t t = 0; t < triangleCount; ++t)
        FaceOf(source_.data(), &triangles_[t * 3], sourceFaces_[t]);

    // Vertex to triangles, each vertex's list in triangle order (a corner listed once per use).
    vertexTriangleStart_.assign(vertexCount + 1, 0);
    for (const int corner : triangles_)
        ++vertexTriangleStart_[static_cast<std::size_t>(corner) + 1];
    std::partial_sum(vertexTriangleStart_.begin(), vertexTriangleStart_.end(), vertexTriangleStart_.begin());
    vertexTriangles_.resize(triangles_.size());
    {
        std::vector<int> fill(vertexTriangleStart_.begin(), vertexTriangleStart_.end() - 1);
        for (std::size_t i = 0; i < triangles_.size(); ++i) {
            const auto v = static_cast<std::size_t>(triangles_[i]);
            vertexTriangles_[static_cast<std::size_t>(fill[v]++)] = static_cast<int>(i / 3);
        }
    }

    sourceFaceNormals_.resize(vertexCount);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        float x, y, z;
        SumFaces(sourceFaces_.data(), vertexTriangles_.data() + vertexTriangleStart_[v],
                 vertexTriangles_.data() + vertexTriangleStart_[v + 1], x, y, z);
        UnitOrZero(x, y, z, sourceFaceNormals_[v]);
    }
    sourceNormals_ = source.Normals().size() == vertexCount ? source.Normals() : sourceFaceNormals_;

    Vector3 lo = vertexCount > 0 ? source_.front() : Vector3::Zero();
    Vector3 hi = lo;
    for (const Vector3& p : source_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    sourceBounds_ = engine::Bounds::FromMinMax(lo, hi);

    // Groups of neighbours: sort along a Morton curve through the box, then cut into fixed-size blocks.
    const Vector3 size = hi - lo;
    std::vector<std::uint32_t> codes(vertexCount);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const Vector3 p = source_[v];
        codes[v] = SpreadBits(Quantize(p.x, lo.x, size.x)) | (SpreadBits(Quantize(p.y, lo.y, size.y)) << 1) |
                   (SpreadBits(Quantize(p.z, lo.z, size.z)) << 2);
    }
    blockOrder_.resize(vertexCount);
    std::iota(blockOrder_.begin(), blockOrder_.end(), 0);
    std::sort(blockOrder_.begin(), blockOrder_.end(), [&](int a, int b) {
        const std::uint32_t ca = codes[static_cast<std::size_t>(a)];
        const std::uint32_t cb = codes[static_cast<std::size_t>(b)];
        return ca != cb ? ca < cb : a < b;
    });
    const std::size_t blockCount = (vertexCount + kBlockSize - 1) / kBlockSize;
    blockStart_.resize(blockCount + 1);
    for (std::size_t b = 0; b <= blockCount; ++b)
        blockStart_[b] = static_cast<int>(std::min(b * kBlockSize, vertexCount));
    blockOf_.resize(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i)
        blockOf_[static_cast<std::size_t>(blockOrder_[i])] = static_cast<int>(i / kBlockSize);

    positions_ = source_;
    normals_ = sourceNormals_;
    faces_ = sourceFaces_;
    blockBounds_.resize(blockCount);
    for (std::size_t b = 0; b < blockCount; ++b)
        RefreshBlockBounds(static_cast<int>(b));
    sourceBlockBounds_ = blockBounds_;

    applyStamp_ = 0;
    modifierStamp_ = 0;
    movedStamp_.assign(vertexCount, 0);
    blockApplyStamp_.assign(blockCount, 0);
    blockModifierStamp_.assign(blockCount, 0);
    moved_.clear();
    moved_.reserve(vertexCount);
    dirtyNormals_.clear();
    dirtyNormals_.reserve(vertexCount);
    normalBits_.assign((vertexCount + 63) / 64, 0);
    touchedBlocks_.clear();
    touchedBlocks_.reserve(blockCount);
    modifierBlocks_.clear();
    modifierBlocks_.reserve(blockCount);
    dirtyFaces_.clear();
    dirtyFaces_.reserve(triangleCount);
    faceBits_.assign((triangleCount + 63) / 64, 0);
    sourceId_ = NextSourceId();
}

void DeformBuffer::BeginApply() {
    for (const int v : moved_)
        positions_[static_cast<std::size_t>(v)] = source_[static_cast<std::size_t>(v)];
    for (const int v : dirtyNormals_)
        normals_[static_cast<std::size_t>(v)] = sourceNormals_[static_cast<std::size_t>(v)];
    for (const int t : dirtyFaces_)
        faces_[static_cast<std::size_t>(t)] = sourceFaces_[static_cast<std::size_t>(t)];
    for (const int b : touchedBlocks_)
        blockBounds_[static_cast<std::size_t>(b)] = sourceBlockBounds_[static_cast<std::size_t>(b)];
    moved_.clear();
    dirtyNormals_.clear();
    dirtyFaces_.clear();
    touchedBlocks_.clear();
    modifierBlocks_.clear();
    ++applyStamp_;
    ++modifierStamp_;
}

void DeformBuffer::EndModifier() {
    for (const int b : modifierBlocks_) {
        RefreshBlockBounds(b);
        const auto block = static_cast<std::size_t>(b);
        if (blockApplyStamp_[block] != applyStamp_) {
            blockApplyStamp_[block] = applyStamp_;
            touchedBlocks_.push_back(b);
        }
    }
    modifierBlocks_.clear();
    ++modifierStamp_;
}

void DeformBuffer::FinishNormals() {
    const int* triangleStart = vertexTriangleStart_.data();
    const int* triangleList = vertexTriangles_.data();
    // Bit sets rather than lists with membership checks: marking is branch-free, and walking the set bits
    // visits triangles and vertices in index order, close together in memory.
    std::uint64_t* faceBits = faceBits_.data();
    for (const int v : moved_) {
        for (const int* t = triangleList + triangleStart[v]; t != triangleList + triangleStart[v + 1]; ++t)
            faceBits[*t >> 6] |= std::uint64_t{1} << (*t & 63);
    }
    std::uint64_t* normalBits = normalBits_.data();
    for (std::size_t word = 0; word < faceBits_.size(); ++word) {
        for (std::uint64_t bits = std::exchange(faceBits[word], 0); bits != 0; bits &= bits - 1) {
            const int t = static_cast<int>(word * 64) + std::countr_zero(bits);
            const int* corner = &triangles_[static_cast<std::size_t>(t) * 3];
            FaceOf(positions_.data(), corner, faces_[static_cast<std::size_t>(t)]);
            dirtyFaces_.push_back(t);
            for (int k = 0; k < 3; ++k)
                normalBits[corner[k] >> 6] |= std::uint64_t{1} << (corner[k] & 63);
        }
    }
    for (std::size_t word = 0; word < normalBits_.size(); ++word) {
        for (std::uint64_t bits = std::exchange(normalBits[word], 0); bits != 0; bits &= bits - 1) {
            const int v = static_cast<int>(word * 64) + std::countr_zero(bits);
            const auto vertex = static_cast<std::size_t>(v);
            float x, y, z;
            SumFaces(faces_.data(), triangleList + triangleStart[v], triangleList + triangleStart[v + 1], x,
                     y, z);
            // A normal the mesh came with (rounded edges given exactly, say) turns as the faces turn, so
            // the deformed patch meets the untouched normals around it without a seam.
            const Vector3& given = sourceNormals_[vertex];
            const Vector3& givenFromFaces = sourceFaceNormals_[vertex];
            Vector3& out = normals_[vertex];
            UnitOrZero(x, y, z, out);
            if (!(given == givenFromFaces)) {
                UnitOrZero(given.x + (out.x - givenFromFaces.x), given.y + (out.y - givenFromFaces.y),
                           given.z + (out.z - givenFromFaces.z), out);
            }
            dirtyNormals_.push_back(v);
        }
    }
}

engine::Bounds DeformBuffer::CurrentBounds() const {
    if (blockBounds_.empty())
        return {};
    Vector3 lo = blockBounds_.front().min;
    Vector3 hi = blockBounds_.front().max;
    for (const Box& box : blockBounds_) {
        lo = Vector3::Min(lo, box.min);
        hi = Vector3::Max(hi, box.max);
    }
    return engine::Bounds::FromMinMax(lo, hi);
}

void DeformBuffer::RefreshBlockBounds(int block) {
    const std::span<const int> vertices = BlockVertices(block);
    Box box{positions_[static_cast<std::size_t>(vertices.front())],
            positions_[static_cast<std::size_t>(vertices.front())]};
    for (const int v : vertices) {
        const Vector3 p = positions_[static_cast<std::size_t>(v)];
        box.min = Vector3::Min(box.min, p);
        box.max = Vector3::Max(box.max, p);
    }
    blockBounds_[static_cast<std::size_t>(block)] = box;
}

}  // namespace engine
