/*
 * Build turns a triangle list into a binary tree of boxes, Refit moves those boxes to new vertex
 * positions, and Raycast walks them to find the nearest front-facing triangle. Building reorders
 * small per-triangle records until each leaf owns a contiguous range of slots, then writes the
 * tables that the other methods read by slot. Nodes refer to each other by index, and children are
 * stored after their parent, an order Refit relies on. A build also records the cost of walking
 * the tree, and Refit measures later shapes against it. An empty node list stands for an empty
 * tree.
 */
#include "engine/physics/MeshBvh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Twelve bins give eleven candidate planes per split, one between each pair of neighbours.
constexpr int kBins = 12;
// Leaves hold up to this many triangles: a refit then has few nodes to visit, and a ray tests a few
// more triangles, which costs less than the boxes it saves.
constexpr std::uint32_t kMaxLeafSize = 8;
// Past this depth the build splits at the median, so the tree stays shallow enough for the fixed walk
// stack below (64 levels plus at most 31 halvings).
constexpr int kSahDepthLimit = 64;
// Raycast stores at most one waiting sibling per level and does not check the stack's size, so 64
// + 31 = 95 entries must fit. Raising the depth limit means checking this size again.
constexpr int kWalkStackSize = 128;
// These two weights enter only WalkCost and Refit. The split search in Build compares area times
// count without them, so changing their ratio alters when a refit is refused, not the tree's
// shape.
constexpr float kTraversalCost = 1.0f;
constexpr float kIntersectionCost = 1.0f;
// A refit that makes the tree this much dearer to walk than when it was built asks for a new build.
// Grooves pressed into the sponge loosen the tree slowly; a walk three times dearer is still far cheaper
// than a full build inside a band's release frame.
constexpr float kRefitCostLimit = 3.0f;

// Plain comparisons: Vector3::Min goes through std::fmin, a library call in these hot loops.
inline Vector3 Lower(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline Vector3 Upper(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// Zero for an empty (inverted) box.
inline float SurfaceArea(Vector3 min, Vector3 max) {
    const Vector3 d = max - min;
    // An empty Box has an extent of -infinity on each axis, and the products of those would come
    // out as +infinity.
    if (d.x < 0.0f || d.y < 0.0f || d.z < 0.0f)
        return 0.0f;
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
}

// Starts inverted, so the first Grow sets both corners and merging an empty box changes nothing.
// The bin sweeps in Build rely on the latter for bins without triangles.
struct Box {
    Vector3 min{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 max{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};

    void Grow(Vector3 p) {
        min = Lower(min, p);
        max = Upper(max, p);
    }
    void Grow(const Box& b) {
        min = Lower(min, b.min);
        max = Upper(max, b.max);
    }
    float Area() const { return SurfaceArea(min, max); }
};

// Slab test of a node's box against a ray given by origin and inverse direction, clipped to [0, far].
inline bool HitsBox(Vector3 min, Vector3 max, Vector3 origin, Vector3 inverse, float far, float& near) {
    // A negative direction component swaps which plane is met first, hence the min and max on each
    // axis. The ray is inside the box from the latest entry to the earliest exit.
    const float tx1 = (min.x - origin.x) * inverse.x;
    const float tx2 = (max.x - origin.x) * inverse.x;
    float tmin = std::min(tx1, tx2);
    float tmax = std::max(tx1, tx2);
    const float ty1 = (min.y - origin.y) * inverse.y;
    const float ty2 = (max.y - origin.y) * inverse.y;
    tmin = std::max(tmin, std::min(ty1, ty2));
    tmax = std::min(tmax, std::max(ty1, ty2));
    const float tz1 = (min.z - origin.z) * inverse.z;
    const float tz2 = (max.z - origin.z) * inverse.z;
    tmin = std::max(tmin, std::min(tz1, tz2));
    tmax = std::min(tmax, std::max(tz1, tz2));
    // Clamping to zero handles an origin inside the box, and rejects a box behind the ray because
    // its exit is negative. A box entered at 2 and left at 4 is hit with far = 3 and missed with
    // far = 1.
    near = std::max(tmin, 0.0f);
    return near <= std::min(tmax, far);
}

// A zero component would make 0 x infinity (NaN) on a slab through the origin; a huge finite inverse cannot.
inline float SafeInverse(float d) {
    return 1.0f / (d != 0.0f ? d : std::copysign(1e-30f, d));
}

}  // namespace

// Everything from an earlier build is cleared first, so returning without a usable triangle leaves
// an empty tree. The spans must not view this object's own vectors, which are overwritten while
// the spans are still being read.
void MeshBvh::Build(std::span<const Vector3> vertices, std::span<const int> indices) {
    const std::size_t sourceCount = indices.size() / 3;
    // Keeps the skipped triangles too, so triangle numbers match the caller's list and
    // SameTriangles can compare all of it. An incomplete last triangle is dropped: 8 indices give
    // 2 triangles and 6 stored indices.
    indices_.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(sourceCount * 3));
    order_.clear();
    slotCorners_.clear();
    positions_.clear();
    nodes_.clear();
    leafVertexRanges_.clear();
    leafVertices_.clear();
    highestIndex_ = -1;
    builtCost_ = 0.0f;

    // Build records are partitioned in place, so every pass over a node reads memory in order.
    struct Record {
        Box box;
        Vector3 centroid;
        int triangle;
    };
    const int vertexCount = static_cast<int>(vertices.size());
    std::vector<Record> records;
    records.reserve(sourceCount);
    for (std::size_t t = 0; t < sourceCount; ++t) {
        const int* corners = &indices_[t * 3];
        // Later reads of positions_ are unchecked and depend on this test.
        if (!std::all_of(corners, corners + 3, [&](int i) { return i >= 0 && i < vertexCount; }))
            continue;
        Record record{};
        for (int k = 0; k < 3; ++k) {
            record.box.Grow(vertices[static_cast<std::size_t>(corners[k])]);
            // Lets Refit check the vertex count with one comparison: if the kept triangles reach
            // index 5, six vertices are enough and five are not.
            highestIndex_ = std::max(highestIndex_, corners[k]);
        }
        // The centre of the box, not the mean of the corners: x values 0, 0 and 3 give 1.5, not 1.
        record.centroid = (record.box.min + record.box.max) * 0.5f;
        record.triangle = static_cast<int>(t);
        records.push_back(record);
    }
    if (records.empty())
        return;

    struct Work {
        std::uint32_t node;
        int depth;
    };
    std::vector<Work> work;
    // Only an estimate: 80 triangles reserve 41 nodes. Further growth may move the nodes, so the
    // loop below holds indices rather than references across push_back.
    nodes_.reserve(records.size() / kMaxLeafSize * 4 + 1);
    nodes_.push_back(Node{{}, 0, {}, static_cast<std::uint32_t>(records.size())});
    work.push_back({0, 0});

    while (!work.empty()) {
        const Work item = work.back();
        work.pop_back();
        // Copied now because a split overwrites both fields of this node.
        const std::uint32_t first = nodes_[item.node].firstOrLeft;
        const std::uint32_t count = nodes_[item.node].count;
        Record* const begin = records.data() + first;
        Record* const end = begin + count;

        Box bounds;
        Box centroidBounds;
        for (const Record* r = begin; r != end; ++r) {
            bounds.Grow(r->box);
            centroidBounds.Grow(r->centroid);
        }
        nodes_[item.node].min = bounds.min;
        nodes_[item.node].max = bounds.max;
        // Each node is pushed as a leaf over its range, so stopping here leaves it complete.
        if (count <= kMaxLeafSize)
            continue;

        // Best split over the bins of the axis along which the centroids spread widest.
        float bestCost = Mathf::Infinity;
        // Stays -1 when no binned split is found, which selects the median split further down.
        int bestAxis = -1;
        int bestBin = 0;
        const Vector3 extent = centroidBounds.max - centroidBounds.min;
        int widest = 0;
        if (extent.y > extent[widest])
            widest = 1;
        if (extent.z > extent[widest])
            widest = 2;
        // A positive extent is also needed for the division that gives the bin scale.
        if (item.depth < kSahDepthLimit && extent[widest] > 0.0f) {
            const int axis = widest;
            std::array<Box, kBins> binBoxes{};
            std::array<std::uint32_t, kBins> binCounts{};
            const float scale = static_cast<float>(kBins) / extent[axis];
            const float lo = centroidBounds.min[axis];
            for (const Record* r = begin; r != end; ++r) {
                // With centroids from 2 to 8 the scale is 12 / 6 = 2, so a centroid at 5 falls in
                // bin 6. The one at 8 would compute bin 12 and is clamped to 11.
                const int bin = std::min(kBins - 1, static_cast<int>((r->centroid[axis] - lo) * scale));
                binBoxes[static_cast<std::size_t>(bin)].Grow(r->box);
                ++binCounts[static_cast<std::size_t>(bin)];
            }
            // Sweep from the right, then from the left; a split lies between bin s - 1 and bin s.
            std::array<float, kBins> rightCost{};
            Box right;
            std::uint32_t rightCount = 0;
            for (int s = kBins - 1; s > 0; --s) {
                right.Grow(binBoxes[static_cast<std::size_t>(s)]);
                rightCount += binCounts[static_cast<std::size_t>(s)];
                // Holds area times count for bins s to 11. Real costs are never negative, so -1
                // marks an empty right side, while a flat group may truly cost 0.
                rightCost[static_cast<std::size_t>(s)] =
                    rightCount == 0 ? -1.0f : right.Area() * static_cast<float>(rightCount);
            }
            Box left;
            std::uint32_t leftCount = 0;
            for (int s = 1; s < kBins; ++s) {
                left.Grow(binBoxes[static_cast<std::size_t>(s - 1)]);
                leftCount += binCounts[static_cast<std::size_t>(s - 1)];
                const float rc = rightCost[static_cast<std::size_t>(s)];
                // A split with an empty side is no split, and a child with count 0 would be read
                // as an inner node.
                if (leftCount == 0 || rc < 0.0f)
                    continue;
                const float cost = left.Area() * static_cast<float>(leftCount) + rc;
                if (cost < bestCost) {
                    bestCost = cost;
                    bestAxis = axis;
                    bestBin = s;
                }
            }
        }

        std::uint32_t leftCount = 0;
        if (bestAxis >= 0) {
            const float scale = static_cast<float>(kBins) / extent[bestAxis];
            const float lo = centroidBounds.min[bestAxis];
            // The bin formula must stay identical to the one used for counting, or triangles could
            // land on another side than the one they were costed on. With bestBin 4, bins 0 to 3
            // go left and 4 to 11 go right.
            Record* const middle = std::partition(begin, end, [&](const Record& r) {
                return std::min(kBins - 1, static_cast<int>((r.centroid[bestAxis] - lo) * scale)) < bestBin;
            });
            leftCount = static_cast<std::uint32_t>(middle - begin);
        } else {
            // All centroids in one point (or too deep for the heuristic): halve by the widest axis.
            leftCount = count / 2;
            // At least 9 triangles reach this point, so neither half is empty: 9 gives 4 and 5.
            // Only the two sides matter, so a full sort is not needed, and equal centroids are
            // still halved.
            std::nth_element(begin, begin + leftCount, end, [&](const Record& a, const Record& b) {
                return a.centroid[widest] < b.centroid[widest];
            });
        }

        // Siblings are pushed together so that the parent needs to store only the left index. Both
        // land after the parent, as the backward pass in Refit requires.
        const auto left = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(Node{{}, first, {}, leftCount});
        nodes_.push_back(Node{{}, first + leftCount, {}, count - leftCount});
        nodes_[item.node].firstOrLeft = left;
        nodes_[item.node].count = 0;
        // The right child goes on first so that the left one is taken next, and its subtree is
        // stored before the right child's descendants.
        work.push_back({left + 1, item.depth + 1});
        work.push_back({left, item.depth + 1});
    }

    // The records now lie in leaf order, so a leaf's range indexes order_ directly and
    // slotCorners_ in steps of three.
    order_.reserve(records.size());
    for (const Record& r : records)
        order_.push_back(r.triangle);
    slotCorners_.reserve(order_.size() * 3);
    for (const int source : order_) {
        const int* corners = &indices_[static_cast<std::size_t>(source) * 3];
        slotCorners_.insert(slotCorners_.end(), corners, corners + 3);
    }
    leafVertexRanges_.assign(nodes_.size(), {0, 0});
    std::vector<int> unique;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (node.count == 0)
            continue;
        const auto first = slotCorners_.begin() + static_cast<std::ptrdiff_t>(node.firstOrLeft) * 3;
        unique.assign(first, first + static_cast<std::ptrdiff_t>(node.count) * 3);
        // std::unique removes only adjacent duplicates, hence the sort. Triangles (0, 1, 2) and
        // (2, 1, 3) leave 0, 1, 2, 3: four reads per refit instead of six.
        std::sort(unique.begin(), unique.end());
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        const auto begin = static_cast<std::uint32_t>(leafVertices_.size());
        leafVertices_.insert(leafVertices_.end(), unique.begin(), unique.end());
        leafVertexRanges_[i] = {begin, static_cast<std::uint32_t>(leafVertices_.size())};
    }
    positions_.assign(vertices.begin(), vertices.end());
    // The baseline for Refit, taken once every node has its box.
    builtCost_ = WalkCost();
}

// The two false results differ in what they leave behind: too few vertices changes nothing, while
// a tree that has become too dear already holds the new positions and boxes.
bool MeshBvh::Refit(std::span<const Vector3> vertices) {
    if (nodes_.empty())
        return true;
    if (static_cast<long long>(vertices.size()) <= highestIndex_)
        return false;
    // Must come before the loop, as FitLeaf reads positions_.
    positions_.assign(vertices.begin(), vertices.end());
    // Children always come after their parent, so a backward pass sees them first; the walk cost is
    // summed on the way, as WalkCost() would.
    float cost = 0.0f;
    // The condition tests before it decrements, so the unsigned index runs from the last node down
    // to 0 without wrapping.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        if (node.count > 0) {
            FitLeaf(i);
            cost += SurfaceArea(node.min, node.max) * kIntersectionCost * static_cast<float>(node.count);
        } else {
            const Node& l = nodes_[node.firstOrLeft];
            const Node& r = nodes_[node.firstOrLeft + 1];
            node.min = Lower(l.min, r.min);
            node.max = Upper(l.max, r.max);
            cost += SurfaceArea(node.min, node.max) * kTraversalCost;
        }
    }
    const float rootArea = SurfaceArea(nodes_[0].min, nodes_[0].max);
    // A root without area is accepted and never divided by. Otherwise a built cost of 10 allows up
    // to 30. A tree built with cost 0 fails as soon as its root gains area, because the root alone
    // adds 1 to the ratio.
    return !(rootArea > 0.0f) || cost / rootArea <= builtCost_ * kRefitCostLimit;
}

bool MeshBvh::SameTriangles(std::span<const int> indices) const {
    // Comparing sizes first keeps std::equal from reading past the shorter list. The order of
    // triangles and of their corners counts, but one or two trailing indices do not.
    return indices.size() / 3 * 3 == indices_.size() &&
           std::equal(indices_.begin(), indices_.end(), indices.begin());
}

void MeshBvh::FitLeaf(std::size_t index) {
    Box box;
    const auto [begin, end] = leafVertexRanges_[index];
    for (std::uint32_t i = begin; i < end; ++i)
        box.Grow(positions_[static_cast<std::size_t>(leafVertices_[i])]);
    nodes_[index].min = box.min;
    nodes_[index].max = box.max;
}

// Weighs each node by its area relative to the root's, roughly the chance that a ray through the
// root also meets it. An inner root of area 22 with two leaves of area 11 and 4 triangles each
// costs (22 + 44 + 44) / 22 = 5. Dividing by the root's area makes the result independent of
// uniform scaling.
float MeshBvh::WalkCost() const {
    if (nodes_.empty())
        return 0.0f;
    const float rootArea = SurfaceArea(nodes_[0].min, nodes_[0].max);
    if (!(rootArea > 0.0f))
        return 0.0f;
    float cost = 0.0f;
    for (const Node& node : nodes_) {
        const float area = SurfaceArea(node.min, node.max);
        cost += node.count > 0 ? area * kIntersectionCost * static_cast<float>(node.count)
                               : area * kTraversalCost;
    }
    return cost / rootArea;
}

Bounds MeshBvh::RootBounds() const {
    if (nodes_.empty())
        return {};
    return Bounds::FromMinMax(nodes_[0].min, nodes_[0].max);
}

// Walks the nearer child first and keeps the farther one on a stack, so an early hit shrinks
// `best` and rules out later boxes. `hit` is written only when a triangle is accepted, and a miss
// leaves it as it was.
bool MeshBvh::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Hit& hit) const {
    if (nodes_.empty())
        return false;
    const Vector3 inverse{SafeInverse(direction.x), SafeInverse(direction.y), SafeInverse(direction.z)};
    float best = maxDistance;
    bool found = false;

    struct Pending {
        std::uint32_t node;
        float near;
    };
    std::array<Pending, kWalkStackSize> stack;
    std::size_t depth = 0;
    float near = 0.0f;
    if (!HitsBox(nodes_[0].min, nodes_[0].max, origin, inverse, best, near))
        return false;
    std::uint32_t current = 0;

    for (;;) {
        const Node& node = nodes_[current];
        bool descend = false;
        if (node.count > 0) {
            for (std::uint32_t slot = node.firstOrLeft; slot < node.firstOrLeft + node.count; ++slot) {
                const int* corners = &slotCorners_[static_cast<std::size_t>(slot) * 3];
                const Vector3 v0 = positions_[static_cast<std::size_t>(corners[0])];
                const Vector3 edge1 = positions_[static_cast<std::size_t>(corners[1])] - v0;
                const Vector3 edge2 = positions_[static_cast<std::size_t>(corners[2])] - v0;
                // Moller-Trumbore; a positive determinant is a front face seen by this ray.
                const Vector3 p = Vector3::Cross(direction, edge2);
                const float det = Vector3::Dot(edge1, p);
                // Skips back faces, rays parallel to the triangle and triangles without area, and
                // avoids dividing by zero below.
                if (!(det > 0.0f))
                    continue;
                const float invDet = 1.0f / det;
                const Vector3 s = origin - v0;
                const float u = Vector3::Dot(s, p) * invDet;
                if (u < 0.0f || u > 1.0f)
                    continue;
                const Vector3 q = Vector3::Cross(s, edge1);
                const float v = Vector3::Dot(direction, q) * invDet;
                // Weights of 0.7 and 0.4 are each in range, but their sum of 1.1 lies beyond the
                // edge opposite v0.
                if (v < 0.0f || u + v > 1.0f)
                    continue;
                const float distance = Vector3::Dot(edge2, q) * invDet;
                // A distance equal to `best` passes, so a hit at exactly maxDistance counts and
                // ties reach the index test below.
                if (distance < 0.0f || distance > best)
                    continue;
                const int index = order_[slot];
                // Source indices are compared, not slots, so the winner of a tie does not depend
                // on the tree's layout. `found` is tested first because hit.triangle may hold a
                // caller's old value until then.
                if (found && distance == best && index > hit.triangle)
                    continue;  // equals: the lower index
                best = distance;
                found = true;
                hit = {distance, index, u, v, Vector3::Cross(edge1, edge2)};
            }
        } else {
            const std::uint32_t left = node.firstOrLeft;
            float nearLeft = 0.0f;
            float nearRight = 0.0f;
            const bool hitLeft = HitsBox(nodes_[left].min, nodes_[left].max, origin, inverse, best, nearLeft);
            const bool hitRight =
                HitsBox(nodes_[left + 1].min, nodes_[left + 1].max, origin, inverse, best, nearRight);
            if (hitLeft && hitRight) {
                const bool leftFirst = nearLeft <= nearRight;
                // The entry distance is stored so that the node can be dropped without another box
                // test if `best` has shrunk by the time it is popped.
                stack[depth++] = {leftFirst ? left + 1 : left, leftFirst ? nearRight : nearLeft};
                current = leftFirst ? left : left + 1;
                descend = true;
            } else if (hitLeft || hitRight) {
                current = hitLeft ? left : left + 1;
                descend = true;
            }
        }
        if (descend)
            continue;
        // Next pending node that may still hold something nearer than the best hit.
        bool resumed = false;
        while (depth > 0) {
            const Pending pending = stack[--depth];
            // Must not be a strict comparison: a box entered exactly at `best` may hold a triangle
            // at the same distance with a lower index.
            if (pending.near <= best) {
                current = pending.node;
                resumed = true;
                break;
            }
        }
        if (!resumed)
            break;
    }
    return found;
}

}  // namespace engine
