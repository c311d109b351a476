/*
 * Makes triangle lists for the filled part of a unit square. Straight fills are a single quad cut
 * at the amount; a partial radial fill is a fan from the centre along the square's rim. The amount
 * is clamped first, and 0 returns before any shape is built.
 */
#include "engine/gfx/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::gfx {

namespace {

// Points run bottom-left, top-left, top-right, bottom-right, so 0 and 2 are opposite corners; both
// triangles wind clockwise with y up.
RectShape Quad(float x0, float y0, float x1, float y1) {
    return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre at `degrees` (counterclockwise from +x) leaves the unit square.
Vector2 EdgePoint(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its longer component is 0.5. At 45 degrees both are about
    // 0.707, giving the corner (1, 1). The longer one is never near 0, so the division holds.
    const float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * reach, 0.5f + d.y * reach};
}

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

RectShape Radial(int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    static constexpr float kCornerAngle[4] = {45.0f, 135.0f, 225.0f, 315.0f};
    static constexpr Vector2 kCorner[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float turn = clockwise ? -1.0f : 1.0f;

    // The rim from the start ray to the end ray, with the corners it passes, in sweep order.
    struct RimPoint {
        float along;
        Vector2 point;
    };
    std::vector<RimPoint> rim;
    rim.push_back({0.0f, EdgePoint(start)});
    for (int i = 0; i < 4; ++i) {
        // Degrees turned before reaching this corner. From the bottom (270) clockwise, the corner
        // at 225 gives 45 and the one at 315 gives -45, wrapped to 315. With amount 0.5 the sweep
        // is 180, so only the corners at 45 and 135 are kept.
        const float along = Wrap360((kCornerAngle[i] - start) * turn);
        if (along > 0.0f && along < sweep)
            rim.push_back({along, kCorner[i]});
    }
    rim.push_back({sweep, EdgePoint(start + turn * sweep)});
    // The corners were added in table order; the start and end points stay outside the sort.
    std::sort(rim.begin() + 1, rim.end() - 1,
              [](const RimPoint& a, const RimPoint& b) { return a.along < b.along; });

    RectShape shape;
    shape.points.push_back({0.5f, 0.5f});
    for (const RimPoint& p : rim)
        shape.points.push_back(p.point);
    for (std::uint32_t i = 1; i + 1 < shape.points.size(); ++i) {
        shape.indices.push_back(0);
        shape.indices.push_back(i);
        shape.indices.push_back(i + 1);
    }
    return shape;
}

}  // namespace

float RectShape::Area() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = points[indices[i]];
        const Vector2 b = points[indices[i + 1]];
        const Vector2 c = points[indices[i + 2]];
        // The absolute value makes winding irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

RectShape FullRect() {
    return Quad(0.0f, 0.0f, 1.0f, 1.0f);
}

RectShape FilledRect(engine::Image::FillMethodKind method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f)
        return {};
    switch (method) {
        case engine::Image::FillMethodKind::Horizontal:
            return origin == 1 ? Quad(1.0f - amount, 0.0f, 1.0f, 1.0f) : Quad(0.0f, 0.0f, amount, 1.0f);
        case engine::Image::FillMethodKind::Vertical:
            return origin == 1 ? Quad(0.0f, 1.0f - amount, 1.0f, 1.0f) : Quad(0.0f, 0.0f, 1.0f, amount);
        case engine::Image::FillMethodKind::Radial360:
            // A full turn needs no fan: the plain quad covers the square with two triangles.
            return amount >= 1.0f ? FullRect() : Radial(origin, clockwise, amount);
    }
    return FullRect();
}

}  // namespace engine::gfx
