#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/math/Mathf.h"

namespace engine {

float Camera::Aspect() const {
    if (aspect_)
        return *aspect_;
    const int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::PixelWidth() const {
    return Device::Facts().screenWidth;
}

int Camera::PixelHeight() const {
    return Device::Facts().screenHeight;
}

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    const float width = static_cast<float>(PixelWidth());
    const float height = static_cast<float>(PixelHeight());
    // Normalised device coordinates in [-1, 1] across the screen.
    const float ndcX = width > 0.0f ? screenPosition.x / width * 2.0f - 1.0f : 0.0f;
    const float ndcY = height > 0.0f ? screenPosition.y / height * 2.0f - 1.0f : 0.0f;
    const float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // The point on the view plane at distance 1, in the camera's own axes.
    const Vector3 local{ndcX * halfHeight * Aspect(), ndcY * halfHeight, 1.0f};

    const Transform& transform = GetTransform();
    const Vector3 through = transform.Rotation() * local;
    return Ray(transform.Position() + through * nearClipPlane_, through);
}

}  // namespace engine
