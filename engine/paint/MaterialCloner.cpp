/*
 * Replaces one slot of the renderer's material list with a copy, remembering that copy so a
 * repeated call can recognise it.
 */
#include "engine/paint/MaterialCloner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

bool MaterialCloner::Activate() {
    auto* renderer = GetComponent<Renderer>();
    const auto slot = static_cast<std::size_t>(materialIndex_);
    if (renderer == nullptr || materialIndex_ < 0 || slot >= renderer->SharedMaterials().size() ||
        !renderer->SharedMaterials()[slot]) {
        Logger::Error("MaterialCloner \"" + Name() + "\": no material in slot " +
                      std::to_string(materialIndex_));
        return false;
    }
    Renderer::MaterialList materials = renderer->SharedMaterials();
    // The slot is known to be non-null here, so an unset clone_ never matches. If another material
    // has since been put in the slot, a new clone is made from that one.
    if (materials[slot] == clone_)
        return true;
    clone_ = std::make_shared<Material>(*materials[slot]);
    clone_->SetName(materials[slot]->Name() + " (Clone)");
    materials[slot] = clone_;
    renderer->SetSharedMaterials(std::move(materials));
    return true;
}

}  // namespace engine
