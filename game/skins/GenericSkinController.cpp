/*
 * Picks the background texture that suits the camera's aspect and can place and size the mesh to
 * span the view. Both jobs ask the camera controller for the environment camera and cope with its
 * absence.
 */
#include "game/skins/GenericSkinController.h"

#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/Material.h"
#include "game/camera/CameraController.h"

namespace {

engine::Camera* EnvironmentCamera() {
    return Gameplay::CameraController::Instance().environmentCamera.Get();
}

// Where the ray meets the plane through `point` with normal `normal`; the origin when it runs parallel to
// the plane or the plane lies behind it.
engine::Vector3 HitOrOrigin(const engine::Ray& ray, engine::Vector3 point, engine::Vector3 normal) {
    // The cosine between ray and normal for unit vectors; near zero the division below would give
    // a huge or infinite distance.
    const float facing = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < std::numeric_limits<float>::epsilon())
        return {};
    // For a ray from height 10 straight down to a plane at height 0 with normal up, this is -10 /
    // -1 = 10; a negative result is a plane behind the ray.
    const float distance = engine::Vector3::Dot(point - ray.origin, normal) / facing;
    if (distance < 0.0f)
        return {};
    return ray.GetPoint(distance);
}

}  // namespace

void GenericSkinController::Start() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr)
        return;
    if (const std::shared_ptr<engine::Material> material = renderer->Material())
        material->SetTexture("_MainTex", GetTextureByResolution());
}

std::shared_ptr<engine::Texture2D> GenericSkinController::GetTextureByResolution() const {
    const engine::Camera* camera = EnvironmentCamera();
    // Comparisons with NaN are false, so without a camera both tests below fail and the default
    // texture is returned.
    const float aspect = camera != nullptr ? camera->Aspect() : std::numeric_limits<float>::quiet_NaN();
    // For example 9:20 is 0.45 and narrow, 9:16 is 0.5625 and default, 3:4 is 0.75 and wide.
    if (aspect < kNarrowBelowAspect)
        return narrowTexture;
    if (aspect > kWideAboveAspect)
        return wideTexture;
    return defaultTexture;
}

void GenericSkinController::FitPlaneToFrustum() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    const engine::Camera* camera = EnvironmentCamera();
    if (renderer == nullptr || camera == nullptr)
        return;
    const engine::Vector3 point = GetTransform().Position();
    const engine::Vector3 normal = GetTransform().Up();
    const auto edgeMiddle = [&](float y) {
        const engine::Vector3 screen = camera->ViewportToScreenPoint({0.5f, y, 0.0f});
        return HitOrOrigin(camera->ScreenPointToRay(screen), point, normal);
    };
    const engine::Vector3 top = edgeMiddle(1.0f);
    const engine::Vector3 bottom = edgeMiddle(0.0f);
    // With hits at z = 12 and z = -4 the mesh is centred at z = 4 with scale 16.
    const float d = engine::Vector3::Distance(top, bottom);
    engine::Transform& mesh = renderer->GetTransform();
    mesh.SetPosition((top + bottom) * 0.5f);
    mesh.SetLocalScale({d, d, d});
}
