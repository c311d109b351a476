/*
 * Turns a screen point into a ray, meets it with the plane of a UI rectangle, and reports the hit
 * in world space, in the rectangle's own space, or as inside or outside. The three queries build
 * on one another: containment asks for the local point, which asks for the world point. A failure
 * at any step ends the chain with false, and the output is then left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3* worldPoint) {
    // The Transform may lag behind the layout, so it is brought up to date before its position and
    // axis are read.
    rect.ForceUpdate();
    const Transform& transform = rect.GetTransform();
    const Vector3 normal = transform.Forward();
    const Vector3 onPlane = transform.Position();
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                                      : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::Forward());
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Solves Dot(origin + t * direction - onPlane, normal) = 0 for t. With the plane at z 5 and
    // both ray and normal along z from z 0, t = 5 / 1.
    const float distance = Vector3::Dot(onPlane - ray.origin, normal) / facing;
    // An overlay is not seen from anywhere: its ray runs both ways. A camera sees only what is in front.
    if (camera != nullptr && distance < 0.0f)
        return false;
    if (worldPoint != nullptr)
        *worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2* localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, &world))
        return false;
    const Transform& transform = rect.GetTransform();
    const Vector3 scale = transform.LossyScale();
    // Going back to local space undoes the scale, which has no answer when x or y is flattened to
    // zero.
    if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f)
        return false;
    if (localPoint != nullptr)
        *localPoint = transform.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local) &&
           rect.Rect().Contains(local);
}

}  // namespace engine
