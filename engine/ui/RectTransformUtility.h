#pragma once
// Screen points against UI rectangles.
//
// A screen point (pixels, origin bottom-left) is seen through a camera: pass the canvas's EventCamera(),
// nullptr for an overlay canvas, where screen pixels are world units. The point is carried along the view
// ray onto the rectangle's plane; a rectangle seen edge-on or squashed to no area (scale 0) is never hit.
//
//   ScreenPointToWorldPointInRectangle   the point on the rectangle's plane
//   ScreenPointToLocalPointInRectangle   the same in the rectangle's own space (origin at the pivot)
//   RectangleContainsScreenPoint         inside Rect() (left and bottom edges in, right and top out)

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3* worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2* localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
};

}  // namespace engine
