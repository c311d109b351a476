#pragma once
// A perspective camera on a GameObject. It looks along its transform's forward axis (+z), with +y up;
// the transform's scale does not affect it.
//
// Settings
//   FieldOfView / SetFieldOfView     vertical field of view in degrees, default 60
//   Aspect / SetAspect               width / height; follows the screen until set
//   ResetAspect                      follow the screen again
//   NearClipPlane, FarClipPlane      distances along the view axis, defaults 0.3 and 1000
//   Depth / SetDepth                 cameras draw in increasing depth, default 0
//   PixelWidth, PixelHeight          the screen size the camera draws to (the device facts' screen)
//
// Finding cameras (the current world's cameras that are enabled on active objects)
//   Main()                           the first one tagged "MainCamera", in the order they were enabled;
//                                    nullptr when none
//   AllCameras()                     all of them by increasing depth; equal depths in the order enabled
//
// Spaces: screen points are pixels with (0, 0) at the bottom-left, as pointer positions are; viewport points
// run 0..1 across the same view. In both, z is the distance in front of the camera along its forward axis.
//   WorldToScreenPoint / WorldToViewportPoint     a point behind the camera gets a negative z
//   ScreenToWorldPoint / ViewportToWorldPoint     the point at depth z seen at (x, y)
//   ScreenToViewportPoint / ViewportToScreenPoint
//   ScreenPointToRay(p) / ViewportPointToRay(p)   the world ray through the point; it starts on the near
//                                                 plane, its direction is unit length; p.z is not used
//   WorldToCameraMatrix / ProjectionMatrix        for drawing: view space looks along -z (OpenGL), clip space
//                                                 is OpenGL's; together they map a world point to the
//                                                 viewport point's (2x - 1, 2y - 1)
//
// Example: what is under the finger
//   engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(pointer);

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Component {
public:
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    int PixelWidth() const;
    int PixelHeight() const;

    static Camera* Main();
    static std::vector<Camera*> AllCameras();

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 screenPosition) const;
    Ray ViewportPointToRay(Vector3 viewportPosition) const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // Keep the camera list; a derived class calls these when it overrides them.
    void OnEnable() override;
    void OnDisable() override;

private:
    float HalfHeightAtUnitDepth() const;

    float fieldOfView_ = 60.0f;
    std::optional<float> aspect_;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
};

}  // namespace engine
