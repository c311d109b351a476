#pragma once
// The short animation that replaces a removed band (the component on the cut template's root).
//
//   Activate(material)   plays "Cut"; every renderer under the object draws with the band's material, and
//                        each renderer's own copy of it fades to alpha 0 over 0.2 s after 0.4 s; when a fade
//                        completes the object destroys itself
//
// The band controller places the copy at the band's world pose with the band's local scale first.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Gameplay {

class BandCutting : public engine::Component {
public:
    static constexpr float kFadeDelay = 0.4f;
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<engine::Animator> animator;  // template data

    void Activate(const std::shared_ptr<engine::Material>& bandMaterial);
};

}  // namespace Gameplay
