/*
 * Turns a screen point into one physics ray and passes the hit's texture coordinate to the paint
 * target above the collider. The camera and the default point are looked up at each call, so
 * changes to the main camera or the screen size take effect at the next shot.
 */
#include "engine/paint/PaintFromScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

PaintFromScreen::PaintFromScreen() : layerMask_(Physics::DefaultRaycastLayers) {}

engine::Camera* PaintFromScreen::RayCamera() const {
    engine::Camera* camera = camera_.Get();
    return camera != nullptr ? camera : Camera::Main();
}

Vector2 PaintFromScreen::ScreenPoint() const {
    if (screenPoint_)
        return *screenPoint_;
    const engine::Camera* camera = RayCamera();
    if (camera == nullptr)
        return Vector2::Zero();
    return {static_cast<float>(camera->PixelWidth()) * 0.5f,
            static_cast<float>(camera->PixelHeight()) * 0.5f};
}

bool PaintFromScreen::Fire() {
    const engine::Camera* camera = RayCamera();
    if (camera == nullptr) {
        Logger::Warning("PaintFromScreen \"" + Name() + "\": no camera to cast from");
        return false;
    }
    const Vector2 point = ScreenPoint();
    RaycastHit hit;
    // Only the first hit counts: an unpaintable object in front blocks the one behind it unless
    // layerMask_ excludes its layer.
    if (!Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0.0f}), Mathf::Infinity, layerMask_,
                          &hit))
        return false;
    const Collider* collider = hit.collider.Get();
    Paintable* target = collider != nullptr ? collider->GetComponentInParent<Paintable>() : nullptr;
    if (target == nullptr)
        return false;
    bool painted = false;
    for (const DecalPainter* decal : GetComponentsInChildren<DecalPainter>()) {
        // Paint stands on the left of the || so that it still runs after an earlier decal has
        // painted.
        if (decal->Enabled())
            painted = target->Paint(*decal, hit.textureCoord) || painted;
    }
    return painted;
}

}  // namespace engine
