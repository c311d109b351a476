#include "engine/physics/MeshCollider.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RecentResults.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

// Building a tree is the dearest part of a sponge copy; the copies of one template bake the same
// geometry, so the last few trees are kept with what they were built from.
struct BuiltTree {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    MeshBvh bvh;
};

// Never destroyed: a worker may still be baking ahead at exit.
RecentResults<BuiltTree, 4>& Trees() {
    static auto* trees = new RecentResults<BuiltTree, 4>;
    return *trees;
}

std::shared_ptr<const BuiltTree> FindTree(const std::vector<Vector3>& vertices,
                                          const std::vector<int>& triangles) {
    return Trees().Find([&](const BuiltTree& tree) {
        return SameBytes(tree.vertices, vertices) && SameBytes(tree.triangles, triangles);
    });
}

std::shared_ptr<const BuiltTree> BuildTree(const std::vector<Vector3>& vertices,
                                           const std::vector<int>& triangles) {
    auto tree = std::make_shared<BuiltTree>();
    tree->vertices = vertices;
    tree->triangles = triangles;
    tree->bvh.Build(tree->vertices, tree->triangles);
    return Trees().Keep(std::move(tree));
}

}  // namespace

void MeshCollider::BakeAhead(const Mesh& mesh) {
    if (FindTree(mesh.Vertices(), mesh.Triangles()) == nullptr)
        BuildTree(mesh.Vertices(), mesh.Triangles());
}

MeshCollider::MeshCollider() {
    if (const MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>(); filter != nullptr) {
        SetSharedMesh(filter->SharedMesh());
    }
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    Bake(false);
}

void MeshCollider::Rebuild() {
    Bake(true);
}

void MeshCollider::Bake(bool mayRefit) {
    if (!mesh_) {
        bvh_.Build({}, {});
        uv_.clear();
        return;
    }
    const std::vector<int>& triangles = mesh_->Triangles();
    if (mayRefit) {
        // A deformed mesh: its shape is new, and kept nowhere.
        if (!(bvh_.SameTriangles(triangles) && bvh_.Refit(mesh_->Vertices())))
            bvh_.Build(mesh_->Vertices(), triangles);
    } else {
        std::shared_ptr<const BuiltTree> tree = FindTree(mesh_->Vertices(), triangles);
        if (tree == nullptr)
            tree = BuildTree(mesh_->Vertices(), triangles);
        bvh_ = tree->bvh;
    }
    uv_ = mesh_->Uv();
}

Bounds MeshCollider::Bounds() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    if (bvh_.Empty())
        return engine::Bounds(toWorld.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
    const engine::Bounds local = bvh_.RootBounds();
    const Vector3 lo = local.Min();
    const Vector3 hi = local.Max();
    engine::Bounds box(toWorld.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        box.Encapsulate(
            toWorld.MultiplyPoint3x4({(corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                                      (corner & 4) != 0 ? hi.z : lo.z}));
    }
    return box;
}

bool MeshCollider::CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    if (bvh_.Empty())
        return false;
    Matrix4x4 worldToLocal;
    if (!WorldToLocal(worldToLocal))
        return false;
    // The local direction is left unnormalised, so the tree's distances are world distances. Front faces
    // need no mirroring test: the inverse-transpose normal keeps pointing out under a negative scale.
    const Vector3 o = worldToLocal.MultiplyPoint3x4(origin);
    const Vector3 d = worldToLocal.MultiplyVector(direction);
    MeshBvh::Hit found;
    if (!bvh_.Raycast(o, d, maxDistance, found))
        return false;

    const std::size_t base = static_cast<std::size_t>(found.triangle) * 3;
    const Vector3 weights{1.0f - found.u - found.v, found.u, found.v};
    hit.distance = found.distance;
    hit.point = origin + direction * found.distance;
    hit.triangleIndex = found.triangle;
    hit.barycentricCoordinate = weights;
    const std::vector<int>& corners = bvh_.Triangles();
    const auto corner = [&](int k) {
        return static_cast<std::size_t>(corners[base + static_cast<std::size_t>(k)]);
    };
    if (!uv_.empty()) {
        hit.textureCoord =
            uv_[corner(0)] * weights.x + uv_[corner(1)] * weights.y + uv_[corner(2)] * weights.z;
    }
    hit.normal = NormalToWorld(worldToLocal, found.normal);
    return true;
}

}  // namespace engine
