#include "engine/deform/DeformBuffer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/core/RecentResults.h"
#include "engine/deform/FloatLanes.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr int kLanes = DeformBuffer::kBlockSize;
constexpr int kBlockFloats = 3 * kLanes;  // x, y and z runs of a block
static_assert(kLanes % 4 == 0);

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

// As Mesh::RecalculateNormals ends (to rounding: one division instead of three).
Vector3 UnitOrZero(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
    return {x * inverse, y * inverse, z * inverse};
}

// UnitOrZero four lanes at a time, with the same operations.
void UnitsOrZero(FloatLanes x, FloatLanes y, FloatLanes z, FloatLanes* out) {
    const FloatLanes length = FloatLanes::Sqrt(x * x + y * y + z * z);
    const FloatLanes inverse = FloatLanes::Select(FloatLanes::Greater(length, FloatLanes()),
                                                  FloatLanes::Splat(1.0f) / length, FloatLanes());
    out[0] = x * inverse;
    out[1] = y * inverse;
    out[2] = z * inverse;
}

// A block's lanes as (x, y, z, 0) per slot, for the normals' gathers.
void LanesToPoints(const float* lanes, float* points) {
    for (int l = 0; l < kLanes; l += 4) {
        FloatLanes x = FloatLanes::Load(lanes + l);
        FloatLanes y = FloatLanes::Load(lanes + kLanes + l);
        FloatLanes z = FloatLanes::Load(lanes + 2 * kLanes + l);
        FloatLanes w;
        FloatLanes::Transpose(x, y, z, w);
        x.Store(points + 4 * l);
        y.Store(points + 4 * l + 4);
        z.Store(points + 4 * l + 8);
        w.Store(points + 4 * l + 12);
    }
}

float Lowest(FloatLanes v) {
    float f[4];
    v.Store(f);
    return std::min(std::min(f[0], f[1]), std::min(f[2], f[3]));
}

float Highest(FloatLanes v) {
    float f[4];
    v.Store(f);
    return std::max(std::max(f[0], f[1]), std::max(f[2], f[3]));
}

// The sum of a slot's face vectors as (x, y, z, 0), from points (per slot x, y, z, 0) and its fans.
// Cross(a, b) summed as RotateYzx(sum of a * RotateYzx(b) - RotateYzx(a) * b): one rotation per corner
// and one at the end.
inline FloatLanes FaceSum(const int* fan, const int* last, std::size_t slot, const float* points) {
    const FloatLanes v = FloatLanes::Load(points + slot * 4);
    FloatLanes sum;
    while (fan != last) {
        int triangles = *fan++;
        FloatLanes previous = FloatLanes::Load(points + static_cast<std::size_t>(*fan++) * 4) - v;
        FloatLanes previousRotated = FloatLanes::RotateYzx(previous);
        for (; triangles > 0; --triangles) {
            const FloatLanes next = FloatLanes::Load(points + static_cast<std::size_t>(*fan++) * 4) - v;
            const FloatLanes nextRotated = FloatLanes::RotateYzx(next);
            sum = sum + (previous * nextRotated - previousRotated * next);
            previous = next;
            previousRotated = nextRotated;
        }
    }
    return FloatLanes::RotateYzx(sum);
}

// Byte k of kLaneBytes[m] is bit k of m: eight lane bits spread to eight marks at once (as bytes, so
// that it holds whatever the byte order).
constexpr auto kLaneBytes = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned m = 0; m < 256; ++m) {
        for (unsigned k = 0; k < 8; ++k)
            table[m][k] = static_cast<std::uint8_t>((m >> k) & 1u);
    }
    return table;
}();

std::uint64_t NextSourceId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

// What Reset derives from an undeformed mesh. A slot is a vertex's place in block order.
struct DeformBuffer::Prepared {
    std::vector<Vector3> source;
    std::vector<int> triangles;
    bool hadNormals = false;             // the mesh came with a normal per vertex
    std::vector<Vector3> sourceNormals;  // as the mesh gives them, or from its faces
    engine::Bounds bounds;
    int blockCount = 0;
    int paddedBlocks = 0;
    std::vector<int> slotVertex;     // slot -> mesh vertex (padding slots: the block's last vertex)
    std::vector<int> vertexSlot;     // mesh vertex -> slot
    std::vector<float> sourceLanes;  // per block x[16] y[16] z[16]
    std::vector<float> source4;      // per slot x, y, z, 0: for the normals' gathers
    std::vector<float> sourceBoxes;  // kBoxRuns runs of paddedBlocks floats, as Boxes() gives them
    // Per slot its triangles chained into fans (see Prepare), the face of (v, a, b) being
    // Cross(a - v, b - v).
    std::vector<int> fanStart;
    std::vector<int> fans;
    std::vector<int> neighbourStart;
    std::vector<int> neighbours;                 // slots sharing a triangle with the slot, in other blocks
    std::vector<std::uint16_t> blockNeighbours;  // lanes of its own block: itself and neighbours
    std::vector<float> kept4;  // per slot: the given normal minus the faces', and 1 where they differ

    bool IsFor(const Mesh& mesh) const {
        const bool withNormals = mesh.Normals().size() == source.size();
        return SameBytes(mesh.Vertices(), source) && SameBytes(mesh.Triangles(), triangles) &&
               withNormals == hadNormals && (!withNormals || SameBytes(mesh.Normals(), sourceNormals));
    }

    // The last few meshes' results. Never destroyed: a worker may still be preparing at exit.
    static RecentResults<Prepared, 4>& Recent() {
        static auto* recent = new RecentResults<Prepared, 4>;
        return *recent;
    }
    static std::shared_ptr<const Prepared> Find(const Mesh& mesh) {
        return Recent().Find([&](const Prepared& prepared) { return prepared.IsFor(mesh); });
    }
    static std::shared_ptr<const Prepared> Keep(std::shared_ptr<const Prepared> prepared) {
        return Recent().Keep(std::move(prepared));
    }
};

std::span<const Vector3> DeformBuffer::SourcePositions() const {
    if (prepared_ == nullptr)
        return {};
    return prepared_->source;
}

void DeformBuffer::PrepareAhead(const Mesh& source) {
    if (Prepared::Find(source) == nullptr)
        Prepared::Keep(Prepare(source));
}

Vector3 DeformBuffer::Position(int vertex) const {
    const Prepared& prepared = *prepared_;
    const int slot = prepared.vertexSlot[static_cast<std::size_t>(vertex)];
    const float* lanes = &lanes_[static_cast<std::size_t>(slot / kLanes * kBlockFloats + slot % kLanes)];
    return {lanes[0], lanes[kLanes], lanes[2 * kLanes]};
}

void DeformBuffer::Move(int vertex, Vector3 position) {
    const Prepared& prepared = *prepared_;
    const int slot = prepared.vertexSlot[static_cast<std::size_t>(vertex)];
    const MutableLanes lanes = EditBlock(slot / kLanes);
    const auto lane = static_cast<std::size_t>(slot % kLanes);
    lanes.x[lane] = position.x;
    lanes.y[lane] = position.y;
    lanes.z[lane] = position.z;
}

int DeformBuffer::BlockSize(int block) const {
    return std::min(kLanes, VertexCount() - block * kLanes);
}

DeformBuffer::BoxLanes DeformBuffer::Boxes() const {
    const float* base = boxes_.data();
    const auto run = static_cast<std::size_t>(paddedBlocks_);
    return {base,           base + run,     base + 2 * run, base + 3 * run, base + 4 * run,  base + 5 * run,
            base + 6 * run, base + 7 * run, base + 8 * run, base + 9 * run, base + 10 * run, base + 11 * run};
}

DeformBuffer::Box DeformBuffer::BlockBounds(int block) const {
    const BoxLanes boxes = Boxes();
    const auto b = static_cast<std::size_t>(block);
    return {{boxes.minX[b], boxes.minY[b], boxes.minZ[b]}, {boxes.maxX[b], boxes.maxY[b], boxes.maxZ[b]}};
}

std::shared_ptr<const DeformBuffer::Prepared> DeformBuffer::Prepare(const Mesh& source) {
    auto built = std::make_shared<Prepared>();
    Prepared& made = *built;
    made.source = source.Vertices();
    const std::vector<int>& triangles = source.Triangles();
    const std::size_t vertexCount = made.source.size();
    const std::size_t triangleCount = triangles.size() / 3;

    Vector3 lo = vertexCount > 0 ? made.source.front() : Vector3::Zero();
    Vector3 hi = lo;
    for (const Vector3& p : made.source) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    made.bounds = engine::Bounds::FromMinMax(lo, hi);

    // Blocks of neighbours: sort along a Morton curve through the box, then cut into fixed-size blocks.
    const Vector3 size = hi - lo;
    std::vector<std::uint32_t> codes(vertexCount);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const Vector3 p = made.source[v];
        codes[v] = SpreadBits(Quantize(p.x, lo.x, size.x)) | (SpreadBits(Quantize(p.y, lo.y, size.y)) << 1) |
                   (SpreadBits(Quantize(p.z, lo.z, size.z)) << 2);
    }
    std::vector<int> order(vertexCount);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const std::uint32_t ca = codes[static_cast<std::size_t>(a)];
        const std::uint32_t cb = codes[static_cast<std::size_t>(b)];
        return ca != cb ? ca < cb : a < b;
    });
    made.blockCount = static_cast<int>((vertexCount + kLanes - 1) / kLanes);
    const auto slotCount = static_cast<std::size_t>(made.blockCount) * kLanes;
    made.slotVertex.resize(slotCount);
    made.vertexSlot.resize(vertexCount);
    for (std::size_t s = 0; s < slotCount; ++s)
        made.slotVertex[s] = order[std::min(s, vertexCount - 1)];  // padding repeats the last vertex
    for (std::size_t s = 0; s < vertexCount; ++s)
        made.vertexSlot[static_cast<std::size_t>(order[s])] = static_cast<int>(s);

    made.sourceLanes.resize(slotCount * 3);
    made.source4.resize(slotCount * 4);
    for (std::size_t s = 0; s < slotCount; ++s) {
        const Vector3 p = made.source[static_cast<std::size_t>(made.slotVertex[s])];
        float* lanes = &made.sourceLanes[s / kLanes * kBlockFloats + s % kLanes];
        lanes[0] = p.x;
        lanes[kLanes] = p.y;
        lanes[2 * kLanes] = p.z;
        float* point = &made.source4[s * 4];
        point[0] = p.x;
        point[1] = p.y;
        point[2] = p.z;
        point[3] = 0.0f;
    }

    // Each slot's triangles, in triangle order, as the pair of the other corners in winding order.
    std::vector<int> ringStart(slotCount + 1, 0);
    std::vector<int> ring;
    for (std::size_t i = 0; i < triangleCount * 3; ++i)
        ringStart[static_cast<std::size_t>(made.vertexSlot[static_cast<std::size_t>(triangles[i])]) + 1] += 2;
    std::partial_sum(ringStart.begin(), ringStart.end(), ringStart.begin());
    ring.resize(triangleCount * 6);
    {
        std::vector<int> fill(ringStart.begin(), ringStart.end() - 1);
        for (std::size_t t = 0; t < triangleCount; ++t) {
            int corner[3];
            for (int k = 0; k < 3; ++k)
                corner[k] =
                    made.vertexSlot[static_cast<std::size_t>(triangles[t * 3 + static_cast<std::size_t>(k)])];
            for (int k = 0; k < 3; ++k) {
                int& at = fill[static_cast<std::size_t>(corner[k])];
                ring[static_cast<std::size_t>(at++)] = corner[(k + 1) % 3];
                ring[static_cast<std::size_t>(at++)] = corner[(k + 2) % 3];
            }
        }
    }
    // Neighbours in the slot's own block as lane bits (with the slot itself when it has triangles), the
    // others listed.
    made.neighbourStart.assign(slotCount + 1, 0);
    made.neighbours.clear();
    made.neighbours.reserve(ring.size());
    made.blockNeighbours.assign(slotCount, 0);
    for (std::size_t s = 0; s < slotCount; ++s) {
        const auto first = made.neighbours.size();
        const std::size_t block = s / kLanes;
        if (ringStart[s] != ringStart[s + 1])
            made.blockNeighbours[s] = static_cast<std::uint16_t>(1u << (s % kLanes));
        for (int j = ringStart[s]; j < ringStart[s + 1]; ++j) {
            const int n = ring[static_cast<std::size_t>(j)];
            if (static_cast<std::size_t>(n) / kLanes == block)
                made.blockNeighbours[s] =
                    static_cast<std::uint16_t>(made.blockNeighbours[s] | 1u << (n % kLanes));
            else
                made.neighbours.push_back(n);
        }
        std::sort(made.neighbours.begin() + static_cast<std::ptrdiff_t>(first), made.neighbours.end());
        made.neighbours.erase(
            std::unique(made.neighbours.begin() + static_cast<std::ptrdiff_t>(first), made.neighbours.end()),
            made.neighbours.end());
        made.neighbourStart[s + 1] = static_cast<int>(made.neighbours.size());
    }

    // The triangles chained into fans, each next triangle starting at the corner the last one ended on,
    // so that the normals load each corner once: a run [n, p0, p1, .. pn] is n triangles (v, p_i, p_i+1).
    made.fanStart.assign(slotCount + 1, 0);
    made.fans.clear();
    made.fans.reserve(ring.size() + slotCount);
    std::vector<char> used;
    for (std::size_t s = 0; s < slotCount; ++s) {
        const int* pairs = ring.data() + ringStart[s];
        const int count = (ringStart[s + 1] - ringStart[s]) / 2;
        used.assign(static_cast<std::size_t>(count), 0);
        const auto unused = [&](int i) { return used[static_cast<std::size_t>(i)] == 0; };
        for (int left = count; left > 0;) {
            // Start where no other unused triangle ends, so that an open fan is walked whole.
            int start = -1;
            for (int i = 0; i < count && start < 0; ++i) {
                bool continues = false;
                for (int j = 0; j < count && !continues; ++j)
                    continues = j != i && unused(j) && pairs[2 * j + 1] == pairs[2 * i];
                if (unused(i) && !continues)
                    start = i;
            }
            for (int i = 0; i < count && start < 0; ++i)
                start = unused(i) ? i : -1;
            const std::size_t header = made.fans.size();
            made.fans.push_back(0);
            made.fans.push_back(pairs[2 * start]);
            for (int at = start; at >= 0;) {
                used[static_cast<std::size_t>(at)] = 1;
                --left;
                ++made.fans[header];
                made.fans.push_back(pairs[2 * at + 1]);
                int next = -1;
                for (int j = 0; j < count && next < 0; ++j)
                    next = unused(j) && pairs[2 * j] == pairs[2 * at + 1] ? j : -1;
                at = next;
            }
        }
        made.fanStart[s + 1] = static_cast<int>(made.fans.size());
    }

    std::vector<Vector3> faceNormals(vertexCount);
    for (std::size_t s = 0; s < vertexCount; ++s) {
        float f[4];
        FaceSum(made.fans.data() + made.fanStart[s], made.fans.data() + made.fanStart[s + 1], s,
                made.source4.data())
            .Store(f);
        faceNormals[static_cast<std::size_t>(made.slotVertex[s])] = UnitOrZero(f[0], f[1], f[2]);
    }
    made.sourceNormals = source.Normals().size() == vertexCount ? source.Normals() : faceNormals;
    made.kept4.assign(slotCount * 4, 0.0f);
    for (std::size_t s = 0; s < vertexCount; ++s) {
        const auto v = static_cast<std::size_t>(made.slotVertex[s]);
        const Vector3 given = made.sourceNormals[v];
        const Vector3 fromFaces = faceNormals[v];
        made.kept4[s * 4] = given.x - fromFaces.x;
        made.kept4[s * 4 + 1] = given.y - fromFaces.y;
        made.kept4[s * 4 + 2] = given.z - fromFaces.z;
        made.kept4[s * 4 + 3] = given == fromFaces ? 0.0f : 1.0f;
    }

    // Padding boxes are empty (min +inf, max -inf, so a NaN centre): no reach test passes them and no
    // bound takes them.
    made.paddedBlocks = (made.blockCount + 3) / 4 * 4;
    const auto run = static_cast<std::size_t>(made.paddedBlocks);
    const float inf = std::numeric_limits<float>::infinity();
    made.sourceBoxes.assign(run * kBoxRuns, 0.0f);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto at = [&](std::size_t r) {
            return made.sourceBoxes.begin() + static_cast<std::ptrdiff_t>(r * run);
        };
        std::fill(at(axis), at(axis + 1), inf);
        std::fill(at(axis + 3), at(axis + 4), -inf);
        std::fill(at(axis + 6), at(axis + 7), (inf + -inf) * 0.5f);
        std::fill(at(axis + 9), at(axis + 10), -inf);
    }
    for (int b = 0; b < made.blockCount; ++b)
        SetBlockBox(made.sourceBoxes, run, b, &made.sourceLanes[static_cast<std::size_t>(b) * kBlockFloats]);

    made.triangles = triangles;
    made.hadNormals = source.Normals().size() == vertexCount;
    return built;
}

void DeformBuffer::Reset(const Mesh& source) {
    prepared_ = Prepared::Find(source);
    if (prepared_ == nullptr)
        prepared_ = Prepared::Keep(Prepare(source));
    const Prepared& prepared = *prepared_;
    vertexCount_ = static_cast<int>(prepared.source.size());
    blockCount_ = prepared.blockCount;
    paddedBlocks_ = prepared.paddedBlocks;
    sourceBounds_ = prepared.bounds;
    const auto vertexCount = static_cast<std::size_t>(vertexCount_);
    const std::size_t slotCount = prepared.slotVertex.size();

    lanes_ = prepared.sourceLanes;
    resultLanes_ = prepared.sourceLanes;
    positions4_ = prepared.source4;
    boxes_ = prepared.sourceBoxes;

    const auto blocks = static_cast<std::size_t>(blockCount_);
    applyStamp_ = 0;
    modifierStamp_ = 0;
    blockApplyStamp_.assign(blocks, 0);
    blockModifierStamp_.assign(blocks, 0);
    blockMarkStamp_.assign(blocks, 0);
    movedLanes_.assign(blocks, 0);
    marks_.assign(slotCount, 0);
    for (std::vector<int>* list : {&touchedBlocks_, &previousTouched_, &modifierBlocks_, &markedBlocks_})
        list->clear(), list->reserve(blocks);
    resultPositions_ = prepared.source;
    resultNormals_ = prepared.sourceNormals;
    // Filled by index up to these sizes, with counts: the hot loops need no capacity checks. A vertex is
    // listed once at most.
    writeVertices_.assign(vertexCount, 0);
    writeNormalVertices_.assign(vertexCount, 0);
    writePositions_.assign(vertexCount, Vector3::Zero());
    writeNormals_.assign(vertexCount, Vector3::Zero());
    writeVertexCount_ = writeNormalCount_ = 0;
    sourceId_ = NextSourceId();
}

void DeformBuffer::BeginApply() {
    const Prepared& prepared = *prepared_;
    for (const int block : touchedBlocks_) {
        const auto b = static_cast<std::size_t>(block);
        std::memcpy(&lanes_[b * kBlockFloats], &prepared.sourceLanes[b * kBlockFloats],
                    kBlockFloats * sizeof(float));
        const auto run = static_cast<std::size_t>(paddedBlocks_);
        for (std::size_t k = 0; k < kBoxRuns; ++k)
            boxes_[k * run + b] = prepared.sourceBoxes[k * run + b];
        movedLanes_[b] = 0;
    }
    // FinishNormals compares them with the last result too.
    std::swap(previousTouched_, touchedBlocks_);
    touchedBlocks_.clear();
    modifierBlocks_.clear();
    ++applyStamp_;
    ++modifierStamp_;
}

void DeformBuffer::EndModifier() {
    for (const int block : modifierBlocks_) {
        const auto b = static_cast<std::size_t>(block);
        float* lanes = &lanes_[b * kBlockFloats];
        // The padding of a short last block keeps repeating its last vertex, so that its box stays right.
        const int size = BlockSize(block);
        for (int l = size; l < kLanes; ++l) {
            for (int axis = 0; axis < 3; ++axis)
                lanes[axis * kLanes + l] = lanes[axis * kLanes + size - 1];
        }
        SetBlockBox(boxes_, static_cast<std::size_t>(paddedBlocks_), block, lanes);
        if (blockApplyStamp_[b] != applyStamp_) {
            blockApplyStamp_[b] = applyStamp_;
            touchedBlocks_.push_back(block);
        }
    }
    modifierBlocks_.clear();
    ++modifierStamp_;
}

void DeformBuffer::FinishNormals() {
    const Prepared& prepared = *prepared_;
    // Local pointers throughout: the byte marks may alias anything, and members would be read again
    // after every store.
    std::uint8_t* const marks = marks_.data();
    const float* const lanesBase = lanes_.data();
    const float* const sourceBase = prepared.sourceLanes.data();
    float* const points = positions4_.data();
    const int* const neighbourStart = prepared.neighbourStart.data();
    const int* const neighbours = prepared.neighbours.data();
    const std::uint16_t* const blockNeighbours = prepared.blockNeighbours.data();
    std::uint16_t* const movedLanes = movedLanes_.data();
    const int* const slotVertex = prepared.slotVertex.data();
    Vector3* const resultPositions = resultPositions_.data();
    int* const vertices = writeVertices_.data();
    Vector3* const positions = writePositions_.data();
    std::size_t positionCount = 0;

    // The blocks this apply or the last one edited (the others hold the source in both): which vertices
    // moved from the source, which changed since the last result (those are written, and the normals
    // around them reviewed), and the points for the normals' gathers.
    float* const resultLanes = resultLanes_.data();
    std::uint32_t* const markStamp = blockMarkStamp_.data();
    std::vector<int>& markedBlocks = markedBlocks_;
    markedBlocks.clear();
    const std::uint32_t stamp = applyStamp_;
    const auto markBlock = [&](std::size_t block) {
        if (markStamp[block] != stamp) {
            markStamp[block] = stamp;
            markedBlocks.push_back(static_cast<int>(block));
        }
    };
    for (const std::vector<int>* list : {&touchedBlocks_, &previousTouched_}) {
        const bool previous = list == &previousTouched_;
        for (const int block : *list) {
            const auto b = static_cast<std::size_t>(block);
            if (previous && blockApplyStamp_[b] == applyStamp_)
                continue;  // done as a block of this apply
            const float* lanes = lanesBase + b * kBlockFloats;
            const float* source = sourceBase + b * kBlockFloats;
            float* last = resultLanes + b * kBlockFloats;
            const int valid = (1 << BlockSize(block)) - 1;
            int moved = 0;
            int changed = 0;
            for (int l = 0; l < kLanes; l += 4) {
                const FloatLanes x = FloatLanes::Load(lanes + l);
                const FloatLanes y = FloatLanes::Load(lanes + kLanes + l);
                const FloatLanes z = FloatLanes::Load(lanes + 2 * kLanes + l);
                moved |= FloatLanes::Mask(FloatLanes::NotEqual(x, FloatLanes::Load(source + l)) |
                                          FloatLanes::NotEqual(y, FloatLanes::Load(source + kLanes + l)) |
                                          FloatLanes::NotEqual(z, FloatLanes::Load(source + 2 * kLanes + l)))
                         << l;
                changed |= FloatLanes::Mask(FloatLanes::NotEqual(x, FloatLanes::Load(last + l)) |
                                            FloatLanes::NotEqual(y, FloatLanes::Load(last + kLanes + l)) |
                                            FloatLanes::NotEqual(z, FloatLanes::Load(last + 2 * kLanes + l)))
                           << l;
            }
            movedLanes[b] = static_cast<std::uint16_t>(moved & valid);
            changed &= valid;
            if (changed == 0)
                continue;
            std::memcpy(last, lanes, kBlockFloats * sizeof(float));
            float* fresh = points + b * kLanes * 4;
            LanesToPoints(lanes, fresh);
            unsigned inBlock = 0;
            for (; changed != 0; changed &= changed - 1) {
                const int lane = std::countr_zero(static_cast<unsigned>(changed));
                const std::size_t s = b * kLanes + static_cast<std::size_t>(lane);
                const int v = slotVertex[s];
                const Vector3 p{fresh[4 * lane], fresh[4 * lane + 1], fresh[4 * lane + 2]};
                resultPositions[v] = p;
                vertices[positionCount] = v;
                positions[positionCount] = p;
                ++positionCount;
                inBlock |= blockNeighbours[s];
                const int* n = neighbours + neighbourStart[s];
                const int* end = neighbours + neighbourStart[s + 1];
                for (; n != end; ++n) {
                    marks[*n] = 1;
                    markBlock(static_cast<std::size_t>(*n) / kLanes);
                }
            }
            if (inBlock != 0)
                markBlock(b);
            for (std::size_t half = 0; half < kLanes / 8; ++half) {
                std::uint64_t word;
                std::uint64_t spread;
                std::uint8_t* at = marks + b * kLanes + half * 8;
                std::memcpy(&word, at, 8);
                std::memcpy(&spread, kLaneBytes[(inBlock >> (half * 8)) & 0xffu].data(), 8);
                word |= spread;
                std::memcpy(at, &word, 8);
            }
        }
    }
    writeVertexCount_ = positionCount;

    // The reviewed normals: recomputed where a vertex of their triangles moved from the source, else the
    // source's; written where they differ from the last result.
    const int* const fans = prepared.fans.data();
    const int* const fanStart = prepared.fanStart.data();
    const float* const kept4 = prepared.kept4.data();
    const Vector3* const sourceNormals = prepared.sourceNormals.data();
    Vector3* const resultNormals = resultNormals_.data();
    int* const normalVertices = writeNormalVertices_.data();
    Vector3* const normals = writeNormals_.data();
    std::size_t normalCount = 0;
    const auto write = [&](int v, Vector3 n) {
        if (n == resultNormals[v])
            return;
        resultNormals[v] = n;
        normalVertices[normalCount] = v;
        normals[normalCount] = n;
        ++normalCount;
    };
    int computeSlots[4];  // the group of four normals being recomputed
    std::size_t computeCount = 0;
    float sums[16];  // and their face sums
    // Units of a group of computed normals, four lanes at a time.
    const auto finishGroup = [&](std::size_t lanes) {
        using L = FloatLanes;
        L x = L::Load(sums);
        L y = L::Load(sums + 4);
        L z = L::Load(sums + 8);
        L w = L::Load(sums + 12);
        L::Transpose(x, y, z, w);
        L unit[3];
        UnitsOrZero(x, y, z, unit);
        // A normal the mesh came with (rounded edges given exactly, say) turns as the faces turn, so the
        // deformed patch meets the untouched normals around it without a seam.
        std::size_t slots[4];
        for (std::size_t k = 0; k < 4; ++k)
            slots[k] = static_cast<std::size_t>(computeSlots[std::min(k, lanes - 1)]);
        L kx = L::Load(kept4 + slots[0] * 4);
        L ky = L::Load(kept4 + slots[1] * 4);
        L kz = L::Load(kept4 + slots[2] * 4);
        L differs = L::Load(kept4 + slots[3] * 4);
        L::Transpose(kx, ky, kz, differs);
        const L keep = L::NotEqual(differs, L());
        L ox = unit[0];
        L oy = unit[1];
        L oz = unit[2];
        if (L::Mask(keep) != 0) {
            L kept[3];
            UnitsOrZero(unit[0] + kx, unit[1] + ky, unit[2] + kz, kept);
            ox = L::Select(keep, kept[0], ox);
            oy = L::Select(keep, kept[1], oy);
            oz = L::Select(keep, kept[2], oz);
        }
        L ow;
        L::Transpose(ox, oy, oz, ow);
        const L rows[4] = {ox, oy, oz, ow};
        for (std::size_t k = 0; k < lanes; ++k) {
            float f[4];
            rows[k].Store(f);
            write(slotVertex[slots[k]], {f[0], f[1], f[2]});
        }
    };
    for (const int block : markedBlocks) {
        const std::size_t first = static_cast<std::size_t>(block) * kLanes;
        for (std::size_t s = first; s < first + kLanes; ++s) {
            if (marks[s] == 0)
                continue;
            marks[s] = 0;
            bool nearMoved = (movedLanes[s / kLanes] & blockNeighbours[s]) != 0;
            for (int j = neighbourStart[s]; j < neighbourStart[s + 1] && !nearMoved; ++j) {
                const int n = neighbours[j];
                nearMoved = (movedLanes[n / kLanes] >> (n % kLanes) & 1) != 0;
            }
            if (!nearMoved) {
                write(slotVertex[s], sourceNormals[slotVertex[s]]);
                continue;
            }
            FaceSum(fans + fanStart[s], fans + fanStart[s + 1], s, points).Store(sums + computeCount * 4);
            computeSlots[computeCount] = static_cast<int>(s);
            if (++computeCount == 4) {
                finishGroup(4);
                computeCount = 0;
            }
        }
    }
    if (computeCount != 0) {
        std::fill(sums + computeCount * 4, sums + 16, 0.0f);
        finishGroup(computeCount);
    }
    writeNormalCount_ = normalCount;
}

void DeformBuffer::WriteTo(Mesh& mesh, bool holdsPreviousResult) const {
    if (!holdsPreviousResult) {
        mesh.SetVertices(resultPositions_);
        mesh.SetNormals(resultNormals_);
        return;
    }
    mesh.SetVertices(std::span<const int>(writeVertices_).first(writeVertexCount_),
                     std::span<const Vector3>(writePositions_).first(writeVertexCount_));
    mesh.SetNormals(std::span<const int>(writeNormalVertices_).first(writeNormalCount_),
                    std::span<const Vector3>(writeNormals_).first(writeNormalCount_));
}

engine::Bounds DeformBuffer::CurrentBounds() const {
    if (blockCount_ == 0)
        return {};
    const BoxLanes boxes = Boxes();
    const float inf = std::numeric_limits<float>::infinity();
    FloatLanes lo[3] = {FloatLanes::Splat(inf), FloatLanes::Splat(inf), FloatLanes::Splat(inf)};
    FloatLanes hi[3] = {FloatLanes::Splat(-inf), FloatLanes::Splat(-inf), FloatLanes::Splat(-inf)};
    for (int b = 0; b < paddedBlocks_; b += 4) {
        lo[0] = FloatLanes::Min(lo[0], FloatLanes::Load(boxes.minX + b));
        lo[1] = FloatLanes::Min(lo[1], FloatLanes::Load(boxes.minY + b));
        lo[2] = FloatLanes::Min(lo[2], FloatLanes::Load(boxes.minZ + b));
        hi[0] = FloatLanes::Max(hi[0], FloatLanes::Load(boxes.maxX + b));
        hi[1] = FloatLanes::Max(hi[1], FloatLanes::Load(boxes.maxY + b));
        hi[2] = FloatLanes::Max(hi[2], FloatLanes::Load(boxes.maxZ + b));
    }
    return engine::Bounds::FromMinMax({Lowest(lo[0]), Lowest(lo[1]), Lowest(lo[2])},
                                      {Highest(hi[0]), Highest(hi[1]), Highest(hi[2])});
}

void DeformBuffer::SetBlockBox(std::vector<float>& boxes, std::size_t run, int block, const float* lanes) {
    FloatLanes lo[4];
    FloatLanes hi[4];
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = hi[axis] = FloatLanes::Load(lanes + axis * kLanes);
        for (int l = 4; l < kLanes; l += 4) {
            const FloatLanes p = FloatLanes::Load(lanes + axis * kLanes + l);
            lo[axis] = FloatLanes::Min(lo[axis], p);
            hi[axis] = FloatLanes::Max(hi[axis], p);
        }
    }
    // Across the lanes: transposed, the rows' minimum is (min x, min y, min z, -).
    lo[3] = lo[0];
    hi[3] = hi[0];
    FloatLanes::Transpose(lo[0], lo[1], lo[2], lo[3]);
    FloatLanes::Transpose(hi[0], hi[1], hi[2], hi[3]);
    float low[4];
    float high[4];
    FloatLanes::Min(FloatLanes::Min(lo[0], lo[1]), FloatLanes::Min(lo[2], lo[3])).Store(low);
    FloatLanes::Max(FloatLanes::Max(hi[0], hi[1]), FloatLanes::Max(hi[2], hi[3])).Store(high);
    const auto b = static_cast<std::size_t>(block);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        boxes[axis * run + b] = low[axis];
        boxes[(axis + 3) * run + b] = high[axis];
        boxes[(axis + 6) * run + b] = (low[axis] + high[axis]) * 0.5f;
        boxes[(axis + 9) * run + b] = (high[axis] - low[axis]) * 0.5f;
    }
}

}  // namespace engine
