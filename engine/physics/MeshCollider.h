#pragma once
// A collider shaped by a triangle mesh, with a bounding volume hierarchy for its ray casts.
//
//   MeshCollider()            takes the shared mesh of a MeshFilter on the same object, when there is one
//   SharedMesh / SetSharedMesh   the mesh; setting it (even to the same mesh) bakes it at once
//   Rebuild()                 bakes the mesh as it is now, e.g. after a deformation moved its vertices:
//                             the tree is refitted when the triangles are the same, built anew otherwise
//   TriangleCount()           triangles in the baked shape
//   BakeAhead(mesh)           builds the tree of the mesh's vertices and triangles now, on any thread, and
//                             keeps it among the last few trees built: a collider that later bakes the very
//                             same vertices and triangles (each copy of a template does) copies that tree
//                             instead of building it. The tree is the same either way.
//   Bounds()                  world box around the baked shape
//
// The collider answers for the mesh as it was at the last bake: moving vertices changes nothing until
// Rebuild. Triangles are hit from their front side only (Mesh.h's winding), so a ray from inside a closed
// mesh does not hit it. Hits carry the triangle index, the barycentric weights and the mesh's uv there.

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshBvh.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider();

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    void Rebuild();
    int TriangleCount() const { return bvh_.TriangleCount(); }
    static void BakeAhead(const Mesh& mesh);

    engine::Bounds Bounds() const override;

protected:
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;

private:
    void Bake(bool mayRefit);

    std::shared_ptr<Mesh> mesh_;
    MeshBvh bvh_;
    std::vector<Vector2> uv_;  // the mesh's uv at the last bake
};

}  // namespace engine
