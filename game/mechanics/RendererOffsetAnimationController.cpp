/*
 * Builds up a texture offset from speed and frame time and writes it each frame to the material of
 * the renderer cached in Awake.
 */
#include "game/mechanics/RendererOffsetAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Gameplay {

void RendererOffsetAnimationController::Awake() {
    sbjRenderer_ = GetComponent<engine::Renderer>();
}

void RendererOffsetAnimationController::Update() {
    const float dt = engine::Time::DeltaTime();
    offset_.x += speed.x * dt;
    offset_.y += speed.y * dt;
    // The offset has already advanced, so scrolling keeps its pace while no renderer is there.
    engine::Renderer* renderer = sbjRenderer_.Get();
    if (renderer == nullptr)
        return;
    if (auto material = renderer->Material())
        material->SetTextureOffset(textureName, offset_);
}

}  // namespace Gameplay
