/*
 * Converts points between world, viewport and screen space for a perspective camera, and keeps the
 * process-wide list of enabled cameras that Main and AllCameras search. Viewport space is the hub:
 * the screen variants only scale by the pixel size and hand over to the viewport ones. All of them
 * rest on the half height of the view at distance 1, which grows linearly with depth.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Enabled cameras of every world, in the order they were enabled; a handful at most.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The list spans worlds, so lookups filter by the current one; with no current world nothing
// matches.
bool InCurrentWorld(const Camera& camera) {
    return &camera.GetWorld() == World::TryCurrent();
}

}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras()) {
        if (InCurrentWorld(*camera) && camera->GetGameObject().CompareTag(Tags::MainCamera))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : EnabledCameras()) {
        if (InCurrentWorld(*camera))
            cameras.push_back(camera);
    }
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

float Camera::Aspect() const {
    if (aspect_)
        return *aspect_;
    // Without a set aspect the screen's is computed on each call, so a resize shows at once; a
    // screen of height 0 gives 1 instead of a division by zero.
    const int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::PixelWidth() const {
    return Device::Facts().screenWidth;
}

int Camera::PixelHeight() const {
    return Device::Facts().screenHeight;
}

// Half the view's height one unit ahead: at 60 degrees it is tan(30°), about 0.577, so at depth 10
// the view reaches about 5.77 above and below the axis.
float Camera::HalfHeightAtUnitDepth() const {
    return std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform& transform = GetTransform();
    // Undoes the translation, then the rotation, which leaves the point in the camera's axes with
    // z as its depth; scale is left out on purpose.
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (position - transform.Position());
    const float halfHeight = HalfHeightAtUnitDepth() * local.z;
    const float halfWidth = halfHeight * Aspect();
    // Maps -half..half to 0..1: a point on the axis gives 0.5, one at the top edge 0.5 + 0.5 = 1.
    // Points outside the view fall outside 0..1 and are not clamped.
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // The inverse of WorldToViewportPoint: 0..1 goes back to -1..1 and is scaled by the view's
    // half size at the given depth. At depth 0 every x and y gives the camera's position.
    const float halfHeight = HalfHeightAtUnitDepth() * position.z;
    const Vector3 local{(position.x * 2.0f - 1.0f) * halfHeight * Aspect(),
                        (position.y * 2.0f - 1.0f) * halfHeight, position.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const float width = static_cast<float>(PixelWidth());
    const float height = static_cast<float>(PixelHeight());
    // A screen without pixels has only its centre.
    return {width > 0.0f ? position.x / width : 0.5f, height > 0.0f ? position.y / height : 0.5f, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    return {position.x * static_cast<float>(PixelWidth()), position.y * static_cast<float>(PixelHeight()),
            position.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPosition));
}

Ray Camera::ViewportPointToRay(Vector3 viewportPosition) const {
    const float halfHeight = HalfHeightAtUnitDepth();
    // The point on the view plane at distance 1, in the camera's own axes.
    const Vector3 local{(viewportPosition.x * 2.0f - 1.0f) * halfHeight * Aspect(),
                        (viewportPosition.y * 2.0f - 1.0f) * halfHeight, 1.0f};
    const Transform& transform = GetTransform();
    const Vector3 through = transform.Rotation() * local;
    // The local z of this vector is 1, so multiplying it by the near distance lands exactly on the
    // near plane, also for points off the axis. Normalizing it first would put the start on a
    // sphere around the camera instead.
    return Ray(transform.Position() + through * nearClipPlane_, through);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // Built with unit scale rather than the transform's own, so that drawing agrees with the point
    // conversions above.
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
    // Our cameras look along +z; OpenGL's view space looks along -z.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView_, Aspect(), nearClipPlane_, farClipPlane_);
}

}  // namespace engine
