#pragma once
// Base of the components that draw: a list of material slots and an optional property block.
// Slot i draws submesh i of a mesh renderer's mesh. Data only; the renderer module draws it.
//
//   SharedMaterials / SetSharedMaterials   the slots as assigned; the materials may be shared with others
//   SharedMaterial / SetSharedMaterial     slot 0 (SetSharedMaterial on an empty list adds the slot)
//   Materials()                            this renderer's own copies: each slot not yet holding a copy made
//                                          by this renderer is replaced by one, named "<name> (Instance)";
//                                          later calls give the same copies; empty slots stay empty
//   Material()                             the same for slot 0 alone (null when there is none)
//   SetMaterials / SetMaterial             assign as given (no copy is made)
//   SetPropertyBlock / GetPropertyBlock / HasPropertyBlock   overrides on top of every slot's material;
//                                          an empty block removes them
//
// Changing a copy changes this renderer only; changing a shared material changes everyone using it.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    const MaterialList& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(MaterialList materials);
    std::shared_ptr<engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);

    const MaterialList& Materials();
    std::shared_ptr<engine::Material> Material();
    void SetMaterials(MaterialList materials) { SetSharedMaterials(std::move(materials)); }
    void SetMaterial(std::shared_ptr<engine::Material> material) { SetSharedMaterial(std::move(material)); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the overrides into `block` (cleared first).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }

protected:
    Renderer() = default;

private:
    void MakeOwnCopy(std::size_t slot);

    MaterialList materials_;
    std::vector<const engine::Material*> ownCopies_;  // the copies this renderer made, to give them again
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
