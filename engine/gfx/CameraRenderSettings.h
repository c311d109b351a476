#pragma once
// How a camera's pass draws: what it clears first and which layers it sees. Put it on the camera's object;
// a camera without one clears to DefaultBackground() when it draws first and only the depth when another
// camera drew before it, and sees every layer.
//
//   Clear / SetClear                  SolidColor (colour and depth), DepthOnly, or Nothing
//   BackgroundColor / SetBackgroundColor   the colour of SolidColor
//   CullingMask / SetCullingMask      layer bits (LayerMask::GetMask); -1 = every layer
//   Sees(layer)                       whether objects of that layer are drawn by the camera
//
// Example: an environment camera behind the gameplay camera
//   environment->SetDepth(-1);
//   auto* back = environment->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
//   back->SetCullingMask(engine::LayerMask::GetMask("Default"));
//   auto* front = gameplay->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
//   front->SetClear(engine::gfx::ClearMode::DepthOnly);
//   front->SetCullingMask(engine::LayerMask::GetMask("Sponge"));

#include "engine/core/Component.h"
#include "engine/gfx/DrawList.h"
#include "engine/math/Color.h"

namespace engine::gfx {

class CameraRenderSettings : public Component {
public:
    static constexpr Color DefaultBackground() { return {0.19f, 0.22f, 0.27f, 1.0f}; }

    ClearMode Clear() const { return clear_; }
    void SetClear(ClearMode clear) { clear_ = clear; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask_) >> layer & 1u) != 0;
    }

private:
    ClearMode clear_ = ClearMode::SolidColor;
    Color background_ = DefaultBackground();
    int cullingMask_ = -1;
};

}  // namespace engine::gfx
