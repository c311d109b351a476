#pragma once
// The visible part of a UI image as triangles over its rectangle, in the rectangle's normalised space
// ((0, 0) bottom-left, (1, 1) top-right). The frame builder maps the points onto the element's world
// corners and its uv rectangle.
//
//   FullRect()                          the whole rectangle: two triangles
//   FilledRect(method, origin, clockwise, amount)
//       Horizontal   origin 0 (left) grows to the right, 1 (right) grows to the left: a rectangle
//       Vertical     origin 0 (bottom) grows upwards, 1 (top) downwards
//       Radial360    a pie sweep around the centre, starting at the middle of the bottom (0), right (1),
//                    top (2) or left (3) edge and turning clockwise or counterclockwise as seen on screen;
//                    amount 1 is the whole rectangle
//   Nothing (no triangles) for an amount of 0; amounts are clamped to 0..1.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine::gfx {

struct RectShape {
    std::vector<Vector2> points;
    std::vector<std::uint32_t> indices;

    // Area in the normalised space (1 for the whole rectangle).
    float Area() const;
};

RectShape FullRect();
RectShape FilledRect(engine::Image::FillMethodKind method, int origin, bool clockwise, float amount);

}  // namespace engine::gfx
