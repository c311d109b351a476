#pragma once
// Paints decals where a ray through a screen point hits a paintable object.
//
//   Camera / SetCamera           the camera the ray starts from (none set: Camera::Main() at each Fire)
//   LayerMask / SetLayerMask     layers the ray can hit (default Physics::DefaultRaycastLayers)
//   ScreenPoint / SetScreenPoint / ResetScreenPoint
//                                the point in pixels (Camera.h's screen space); until set, and after a
//                                reset, the centre of the camera's screen
//   Fire()                       casts one ray through the screen point; when the first hit is a collider of
//                                an object with a Paintable (on it or an ancestor), every enabled
//                                DecalPainter on this component's object and its active children paints
//                                into that Paintable at the hit's texture coordinate, each into the textures
//                                of its group. True when something was painted; a miss, a hit on something
//                                not paintable or no camera paints nothing (false).
//
// Example: a stamp from above
//   auto* stamp = painterObject->AddComponent<engine::PaintFromScreen>();
//   stamp->SetLayerMask(engine::LayerMask::GetMask("Sponge"));
//   painterObject->AddComponent<engine::DecalPainter>()->SetTexture(picture);
//   stamp->Fire();

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class PaintFromScreen : public Component {
public:
    PaintFromScreen();

    engine::Camera* Camera() const { return camera_.Get(); }
    void SetCamera(engine::Camera* camera) { camera_ = camera; }
    int LayerMask() const { return layerMask_; }
    void SetLayerMask(int layerMask) { layerMask_ = layerMask; }
    // The set point, or the centre of the camera's screen ((0, 0) without a camera).
    Vector2 ScreenPoint() const;
    void SetScreenPoint(Vector2 point) { screenPoint_ = point; }
    void ResetScreenPoint() { screenPoint_.reset(); }

    bool Fire();

private:
    engine::Camera* RayCamera() const;

    Ref<engine::Camera> camera_;
    int layerMask_;
    std::optional<Vector2> screenPoint_;
};

}  // namespace engine
