#include "engine/physics/MeshBvh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kBins = 12;
constexpr std::uint32_t kMaxLeafSize = 8;
// Past this depth the build splits at the median, so the tree stays shallow enough for the fixed walk
// stack below (64 levels plus at most 31 halvings).
constexpr int kSahDepthLimit = 64;
constexpr int kWalkStackSize = 128;
constexpr float kTraversalCost = 1.0f;
constexpr float kIntersectionCost = 1.0f;
// A refit that makes the tree this much dearer to walk than when it was built asks for a new build.
constexpr float kRefitCostLimit = 1.5f;

struct Box {
    Vector3 min{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 max{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};

    void Grow(Vector3 p) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    void Grow(const Box& b) {
        min = Vector3::Min(min, b.min);
        max = Vector3::Max(max, b.max);
    }
    float Area() const {
        const Vector3 d = max - min;
        if (d.x < 0.0f || d.y < 0.0f || d.z < 0.0f) return 0.0f;
        return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
    }
};

float Area(Vector3 min, Vector3 max) {
    Box box;
    box.min = min;
    box.max = max;
    return box.Area();
}

// Slab test of a node's box against a ray given by origin and inverse direction, clipped to [0, far].
inline bool HitsBox(Vector3 min, Vector3 max, Vector3 origin, Vector3 inverse, float far, float& near) {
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
    near = std::max(tmin, 0.0f);
    return near <= std::min(tmax, far);
}

// A zero component would make 0 x infinity (NaN) on a slab through the origin; a huge finite inverse cannot.
inline float SafeInverse(float d) { return 1.0f / (d != 0.0f ? d : std::copysign(1e-30f, d)); }

}  // namespace

MeshBvh::Triangle MeshBvh::MakeTriangle(std::span<const Vector3> vertices, const int* corners, int index) {
    const Vector3 a = vertices[static_cast<std::size_t>(corners[0])];
    const Vector3 b = vertices[static_cast<std::size_t>(corners[1])];
    const Vector3 c = vertices[static_cast<std::size_t>(corners[2])];
    return {a, b - a, c - a, index};
}

void MeshBvh::Build(std::span<const Vector3> vertices, std::span<const int> indices) {
    const std::size_t sourceCount = indices.size() / 3;
    indices_.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(sourceCount * 3));
    order_.clear();
    triangles_.clear();
    nodes_.clear();
    highestIndex_ = -1;
    builtCost_ = 0.0f;

    const int vertexCount = static_cast<int>(vertices.size());
    std::vector<Box> boxes(sourceCount);
    std::vector<Vector3> centroids(sourceCount);
    for (std::size_t t = 0; t < sourceCount; ++t) {
        const int* corners = &indices_[t * 3];
        if (!std::all_of(corners, corners + 3, [&](int i) { return i >= 0 && i < vertexCount; })) continue;
        for (int k = 0; k < 3; ++k) {
            boxes[t].Grow(vertices[static_cast<std::size_t>(corners[k])]);
            highestIndex_ = std::max(highestIndex_, corners[k]);
        }
        centroids[t] = (boxes[t].min + boxes[t].max) * 0.5f;
        order_.push_back(static_cast<int>(t));
    }
    if (order_.empty()) return;

    struct Work {
        std::uint32_t node;
        int depth;
    };
    std::vector<Work> work;
    nodes_.reserve(order_.size() * 2);
    nodes_.push_back(Node{{}, 0, {}, static_cast<std::uint32_t>(order_.size())});
    work.push_back({0, 0});

    while (!work.empty()) {
        const Work item = work.back();
        work.pop_back();
        const std::uint32_t first = nodes_[item.node].firstOrLeft;
        const std::uint32_t count = nodes_[item.node].count;
        int* const begin = order_.data() + first;
        int* const end = begin + count;

        Box bounds;
        Box centroidBounds;
        for (const int* t = begin; t != end; ++t) {
            bounds.Grow(boxes[static_cast<std::size_t>(*t)]);
            centroidBounds.Grow(centroids[static_cast<std::size_t>(*t)]);
        }
        nodes_[item.node].min = bounds.min;
        nodes_[item.node].max = bounds.max;
        if (count <= 2) continue;

        // Best split over the bins of every axis.
        const float leafCost = kIntersectionCost * static_cast<float>(count);
        const float parentArea = bounds.Area();
        float bestCost = Mathf::Infinity;
        int bestAxis = -1;
        int bestBin = 0;
        const Vector3 extent = centroidBounds.max - centroidBounds.min;
        if (item.depth < kSahDepthLimit) {
            for (int axis = 0; axis < 3; ++axis) {
                if (!(extent[axis] > 0.0f)) continue;
                std::array<Box, kBins> binBoxes{};
                std::array<std::uint32_t, kBins> binCounts{};
                const float scale = static_cast<float>(kBins) / extent[axis];
                for (const int* t = begin; t != end; ++t) {
                    const float offset = centroids[static_cast<std::size_t>(*t)][axis] - centroidBounds.min[axis];
                    const int bin = std::min(kBins - 1, static_cast<int>(offset * scale));
                    binBoxes[static_cast<std::size_t>(bin)].Grow(boxes[static_cast<std::size_t>(*t)]);
                    ++binCounts[static_cast<std::size_t>(bin)];
                }
                // Sweep from the right, then from the left; a split lies between bin s - 1 and bin s.
                std::array<float, kBins> rightCost{};
                Box right;
                std::uint32_t rightCount = 0;
                for (int s = kBins - 1; s > 0; --s) {
                    right.Grow(binBoxes[static_cast<std::size_t>(s)]);
                    rightCount += binCounts[static_cast<std::size_t>(s)];
                    rightCost[static_cast<std::size_t>(s)] =
                        rightCount == 0 ? -1.0f : right.Area() * static_cast<float>(rightCount);
                }
                Box left;
                std::uint32_t leftCount = 0;
                for (int s = 1; s < kBins; ++s) {
                    left.Grow(binBoxes[static_cast<std::size_t>(s - 1)]);
                    leftCount += binCounts[static_cast<std::size_t>(s - 1)];
                    const float rc = rightCost[static_cast<std::size_t>(s)];
                    if (leftCount == 0 || rc < 0.0f) continue;
                    const float cost = left.Area() * static_cast<float>(leftCount) + rc;
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestAxis = axis;
                        bestBin = s;
                    }
                }
            }
        }

        std::uint32_t leftCount = 0;
        if (bestAxis >= 0) {
            const float splitCost =
                kTraversalCost + kIntersectionCost * (parentArea > 0.0f ? bestCost / parentArea : 0.0f);
            if (splitCost >= leafCost && count <= kMaxLeafSize) continue;
            const float scale = static_cast<float>(kBins) / extent[bestAxis];
            const float lo = centroidBounds.min[bestAxis];
            int* const middle = std::partition(begin, end, [&](int t) {
                const float offset = centroids[static_cast<std::size_t>(t)][bestAxis] - lo;
                return std::min(kBins - 1, static_cast<int>(offset * scale)) < bestBin;
            });
            leftCount = static_cast<std::uint32_t>(middle - begin);
        } else {
            // All centroids in one point (or too deep for the heuristic): halve by the widest axis.
            if (count <= kMaxLeafSize) continue;
            int axis = 0;
            if (extent.y > extent[axis]) axis = 1;
            if (extent.z > extent[axis]) axis = 2;
            leftCount = count / 2;
            std::nth_element(begin, begin + leftCount, end, [&](int a, int b) {
                return centroids[static_cast<std::size_t>(a)][axis] < centroids[static_cast<std::size_t>(b)][axis];
            });
        }

        const auto left = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(Node{{}, first, {}, leftCount});
        nodes_.push_back(Node{{}, first + leftCount, {}, count - leftCount});
        nodes_[item.node].firstOrLeft = left;
        nodes_[item.node].count = 0;
        work.push_back({left + 1, item.depth + 1});
        work.push_back({left, item.depth + 1});
    }

    Gather(vertices);
    builtCost_ = WalkCost();
}

bool MeshBvh::Refit(std::span<const Vector3> vertices) {
    if (nodes_.empty()) return true;
    if (static_cast<long long>(vertices.size()) <= highestIndex_) return false;
    Gather(vertices);
    // Children always come after their parent, so a backward pass sees them first.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        if (node.count > 0) {
            FitLeaf(node);
        } else {
            const Node& l = nodes_[node.firstOrLeft];
            const Node& r = nodes_[node.firstOrLeft + 1];
            node.min = Vector3::Min(l.min, r.min);
            node.max = Vector3::Max(l.max, r.max);
        }
    }
    return WalkCost() <= builtCost_ * kRefitCostLimit;
}

bool MeshBvh::SameTriangles(std::span<const int> indices) const {
    return indices.size() / 3 * 3 == indices_.size() && std::equal(indices_.begin(), indices_.end(), indices.begin());
}

void MeshBvh::Gather(std::span<const Vector3> vertices) {
    triangles_.resize(order_.size());
    for (std::size_t slot = 0; slot < order_.size(); ++slot) {
        const int source = order_[slot];
        triangles_[slot] = MakeTriangle(vertices, &indices_[static_cast<std::size_t>(source) * 3], source);
    }
}

void MeshBvh::FitLeaf(Node& node) const {
    Box box;
    for (std::uint32_t i = node.firstOrLeft; i < node.firstOrLeft + node.count; ++i) {
        const Triangle& t = triangles_[i];
        box.Grow(t.v0);
        box.Grow(t.v0 + t.edge1);
        box.Grow(t.v0 + t.edge2);
    }
    node.min = box.min;
    node.max = box.max;
}

float MeshBvh::WalkCost() const {
    if (nodes_.empty()) return 0.0f;
    const float rootArea = Area(nodes_[0].min, nodes_[0].max);
    if (!(rootArea > 0.0f)) return 0.0f;
    float cost = 0.0f;
    for (const Node& node : nodes_) {
        const float area = Area(node.min, node.max);
        cost += node.count > 0 ? area * kIntersectionCost * static_cast<float>(node.count) : area * kTraversalCost;
    }
    return cost / rootArea;
}

Bounds MeshBvh::RootBounds() const {
    if (nodes_.empty()) return {};
    return Bounds::FromMinMax(nodes_[0].min, nodes_[0].max);
}

bool MeshBvh::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Hit& hit) const {
    if (nodes_.empty()) return false;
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
    if (!HitsBox(nodes_[0].min, nodes_[0].max, origin, inverse, best, near)) return false;
    std::uint32_t current = 0;

    for (;;) {
        const Node& node = nodes_[current];
        bool descend = false;
        if (node.count > 0) {
            for (std::uint32_t i = node.firstOrLeft; i < node.firstOrLeft + node.count; ++i) {
                // Moller-Trumbore; a positive determinant is a front face seen by this ray.
                const Triangle& t = triangles_[i];
                const Vector3 p = Vector3::Cross(direction, t.edge2);
                const float det = Vector3::Dot(t.edge1, p);
                if (!(det > 0.0f)) continue;
                const float invDet = 1.0f / det;
                const Vector3 s = origin - t.v0;
                const float u = Vector3::Dot(s, p) * invDet;
                if (u < 0.0f || u > 1.0f) continue;
                const Vector3 q = Vector3::Cross(s, t.edge1);
                const float v = Vector3::Dot(direction, q) * invDet;
                if (v < 0.0f || u + v > 1.0f) continue;
                const float distance = Vector3::Dot(t.edge2, q) * invDet;
                if (distance < 0.0f || distance > best) continue;
                if (found && distance == best) continue;  // the first of equals stays
                best = distance;
                found = true;
                hit = {distance, t.index, u, v, Vector3::Cross(t.edge1, t.edge2)};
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
                stack[depth++] = {leftFirst ? left + 1 : left, leftFirst ? nearRight : nearLeft};
                current = leftFirst ? left : left + 1;
                descend = true;
            } else if (hitLeft || hitRight) {
                current = hitLeft ? left : left + 1;
                descend = true;
            }
        }
        if (descend) continue;
        // Next pending node that may still hold something nearer than the best hit.
        bool resumed = false;
        while (depth > 0) {
            const Pending pending = stack[--depth];
            if (pending.near <= best) {
                current = pending.node;
                resumed = true;
                break;
            }
        }
        if (!resumed) break;
    }
    return found;
}

}  // namespace engine
