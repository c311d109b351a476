#pragma once
// Gives one material slot of the object's renderer a material of its own, so that what is done to it
// (a paint texture, say) does not reach other objects sharing the material.
//
//   MaterialIndex / SetMaterialIndex   the slot (default 0)
//   Activate()                         puts a copy of the slot's material ("<name> (Clone)") in the slot;
//                                      again while the slot still holds that copy: nothing. False (and an
//                                      error line) when the object has no renderer or the slot is empty or
//                                      missing.
//   Clone()                            the copy, once made

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Material;

class MaterialCloner : public Component {
public:
    int MaterialIndex() const { return materialIndex_; }
    void SetMaterialIndex(int index) { materialIndex_ = index; }
    bool Activate();
    const std::shared_ptr<Material>& Clone() const { return clone_; }

private:
    int materialIndex_ = 0;
    std::shared_ptr<Material> clone_;
};

}  // namespace engine
