/*
 * Starts the cut animation, gives every renderer below the band's material and fades each one out,
 * which ends in the object destroying itself 0.6 s (0.4 + 0.2) after the call.
 */
#include "game/mechanics/BandCutting.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/mechanics/ColorTweens.h"

namespace Gameplay {

void BandCutting::Activate(const std::shared_ptr<engine::Material>& bandMaterial) {
    if (engine::Animator* a = animator.Get())
        a->Play("Cut", 0, 0.0f);
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    for (engine::Renderer* r : GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        r->SetSharedMaterial(bandMaterial);
        // A renderer left without a material is skipped, because FadeMaterial reads the colour
        // through the pointer.
        if (!r->Material())
            continue;
        ColorTweens::FadeMaterial(r->Material(), *r, 0.0f, kFadeSeconds)
            .SetDelay(kFadeDelay)
            .OnComplete([self] { engine::Object::Destroy(self.Get()); });
    }
}

}  // namespace Gameplay
