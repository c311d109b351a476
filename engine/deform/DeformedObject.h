#pragma once
// The component that deforms its object's mesh with the modifier components on the same object.
//
//   Mesh()                  the deformed mesh: the MeshFilter's own mesh, which the renderer draws. On first
//                           use the filter's mesh is taken as the undeformed source (a private copy is
//                           kept) and the filter gets its own copy to deform, so a shared mesh stays as it
//                           is. Assigning another mesh to the filter makes that the new source at the next
//                           use. Null when the object has no MeshFilter or the filter no mesh.
//   SourceMesh()            the undeformed source
//   ApplyModifiers()        every enabled modifier of the object, in the order added, applied to the
//                           undeformed source now, the result written to Mesh() (positions, normals,
//                           bounds; the mesh's version moves). It always starts from the source, so a
//                           modifier removed since the last apply leaves no trace. False (and a warning)
//                           when there is no mesh.
//   IsVisible()             the object is active in hierarchy and has an enabled renderer
//   UpdateWhenInvisible / SetUpdateWhenInvisible   whether on-demand applies should also run while the
//                           object is not visible (default off); ApplyModifiers itself always applies
//   RebuildCollider / SetRebuildCollider   after each apply, rebuild the MeshCollider of the object from
//                           the deformed mesh, so that ray casts hit the deformed surface (default off)
//
// Nothing re-applies on its own: change modifiers, then call ApplyModifiers. A re-apply works only on what
// the last apply and this one moved, what the modifiers reach, and the normals next to moved vertices, and
// writes into the mesh only the vertices and normals that differ from the last result (all of them when
// something else changed the mesh since). It allocates nothing.
//
// Example: one band's groove
//   auto* deformed = sponge->AddComponent<engine::DeformedObject>();
//   auto* bulge = sponge->AddComponent<engine::BulgeModifier>();
//   bulge->SetGizmoScale({0.1f, 0.1f, 0.1f});
//   bulge->SetFalloff({40, 0, 0});
//   bulge->SetAmount({0, -4.5f, -3.0f});
//   deformed->ApplyModifiers();

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/deform/DeformBuffer.h"

namespace engine {

class Mesh;

class DeformedObject : public Component {
public:
    std::shared_ptr<engine::Mesh> Mesh();
    std::shared_ptr<const engine::Mesh> SourceMesh();
    bool ApplyModifiers();

    bool IsVisible() const;
    bool UpdateWhenInvisible() const { return updateWhenInvisible_; }
    void SetUpdateWhenInvisible(bool update) { updateWhenInvisible_ = update; }
    bool RebuildCollider() const { return rebuildCollider_; }
    void SetRebuildCollider(bool rebuild) { rebuildCollider_ = rebuild; }

private:
    // Takes the filter's mesh as the source when it is new; false when there is none.
    bool FetchMesh();

    std::shared_ptr<engine::Mesh> source_;
    std::shared_ptr<engine::Mesh> output_;
    DeformBuffer buffer_;
    // The output mesh's version after the last write: when it still has it, the mesh holds the last
    // result and only differences are written.
    std::uint64_t writtenVersion_ = 0;
    bool written_ = false;
    bool updateWhenInvisible_ = false;
    bool rebuildCollider_ = false;
};

}  // namespace engine
