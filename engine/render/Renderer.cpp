/*
 * Manages the material slots and replaces shared materials with private copies when asked.
 * ownCopies_ lists the addresses of copies made here; it owns nothing, and an address stays listed
 * only while a slot holds that copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"

namespace engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    // Copies no longer in a slot are somebody else's now; forget them so an address reused later cannot
    // match.
    std::erase_if(ownCopies_, [&](const engine::Material* copy) {
        return std::none_of(materials_.begin(), materials_.end(),
                            [&](const auto& m) { return m.get() == copy; });
    });
}

std::shared_ptr<engine::Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    // Edits a copy of the list so that the change passes through SetSharedMaterials, which also
    // prunes ownCopies_.
    MaterialList materials = materials_;
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
    SetSharedMaterials(std::move(materials));
}

const Renderer::MaterialList& Renderer::Materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot)
        MakeOwnCopy(slot);
    return materials_;
}

std::shared_ptr<engine::Material> Renderer::Material() {
    if (materials_.empty())
        return nullptr;
    MakeOwnCopy(0);
    return materials_.front();
}

void Renderer::MakeOwnCopy(std::size_t slot) {
    std::shared_ptr<engine::Material>& current = materials_[slot];
    // The search covers all copies, not one per slot, so a copy moved to another slot is kept. One
    // shared material in two slots becomes two separate copies.
    if (!current || std::find(ownCopies_.begin(), ownCopies_.end(), current.get()) != ownCopies_.end())
        return;
    auto copy = std::make_shared<engine::Material>(*current);
    copy->SetName(current->Name() + " (Instance)");
    ownCopies_.push_back(copy.get());
    current = std::move(copy);
}

}  // namespace engine
