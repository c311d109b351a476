#pragma once
// Scrolls a texture of its renderer's own material (a scene component).
//
//   every frame   offset += speed x the frame's game time, per axis; the renderer's own material
//   (Materials())
//                 gets it as the texture offset of `textureName`
//
// Scene data: speed (texture units a second), textureName (default "_MainTex"). The renderer is the one on
// the same object, found when the component is created.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace Gameplay {

class RendererOffsetAnimationController : public engine::Component {
public:
    engine::Vector2 speed;
    std::string textureName = "_MainTex";

    engine::Vector2 Offset() const { return offset_; }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> sbjRenderer_;
    engine::Vector2 offset_;
};

}  // namespace Gameplay
