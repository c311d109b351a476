#pragma once
// A perspective camera on a GameObject. It looks along its transform's forward axis (+z), with +y up;
// the transform's scale does not affect it.
//
//   FieldOfView / SetFieldOfView     vertical field of view in degrees, default 60
//   Aspect / SetAspect / ResetAspect width / height; follows the screen until set, and again after
//   ResetAspect NearClipPlane, FarClipPlane      distances along the view axis, defaults 0.3 and 1000
//   PixelWidth, PixelHeight          the screen size the camera draws to (the device facts' screen)
//   ScreenPointToRay(p)              the world ray through screen pixel (p.x, p.y), origin (0, 0) at the
//                                    bottom-left; it starts on the near plane, its direction is unit length

#include <optional>

#include "engine/core/Component.h"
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

    int PixelWidth() const;
    int PixelHeight() const;

    Ray ScreenPointToRay(Vector3 screenPosition) const;

private:
    float fieldOfView_ = 60.0f;
    std::optional<float> aspect_;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

}  // namespace engine
