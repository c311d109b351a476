/*
 * Checks the triangles that FilledRect produces for partly filled images, in a unit square whose y
 * axis points up. Each table row is tested in two ways: the area shows how much is filled, and
 * sample points show which part, since a fill from the wrong side can have the right area. Covers
 * does the point tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/UiGeometry.h"

namespace {

using engine::Vector2;
using engine::gfx::FilledRect;
using engine::gfx::RectShape;
using Method = engine::Image::FillMethodKind;

// Tells whether a point lies in one of the shape's triangles, edges included. For the triangle
// (0,0), (1,0), (0,1), the point (0.25, 0.25) gives 0.25, 0.5 and 0.25, all of one sign, so it is
// inside; (0.75, 0.75) gives 0.75, -0.5 and 0.75, so it is outside.
bool Covers(const RectShape& shape, Vector2 p) {
    // Twice the signed area of a, b, c: positive when c is to the left of the line from a to b,
    // zero when it is on it.
    const auto side = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    };
    // Written as i + 2 < size so that an empty index list skips the loop without unsigned
    // wrap-around, and the shape then covers nothing.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const Vector2 a = shape.points[shape.indices[i]];
        const Vector2 b = shape.points[shape.indices[i + 1]];
        const Vector2 c = shape.points[shape.indices[i + 2]];
        const float d1 = side(a, b, p);
        const float d2 = side(b, c, p);
        const float d3 = side(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        // Only mixed signs rule a point out, so triangles of either winding are accepted.
        if (!(negative && positive))
            return true;
    }
    return false;
}

// The meaning of origin depends on the method. In the rows below, 0 and 1 are left and right for
// horizontal, bottom and top for vertical, and 0 to 3 are bottom, right, top and left for radial
// fills.
struct FillCase {
    const char* name;
    Method method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

class FillShapes : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillShapes, CoverTheirShare) {
    const FillCase& c = GetParam();
    const RectShape shape = FilledRect(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(shape.Area(), c.area, 1e-4f);
    for (const Vector2 p : c.inside)
        EXPECT_TRUE(Covers(shape, p)) << p.x << ", " << p.y;
    for (const Vector2 p : c.outside)
        EXPECT_FALSE(Covers(shape, p)) << p.x << ", " << p.y;
}

// Points a quarter (lo) and three quarters (hi) of the way across.
constexpr float lo = 0.25f;
// Both values keep the sample points off the centre lines where quarter and half turns end, since
// Covers would count a point on such an edge as inside.
constexpr float hi = 0.75f;

// Radial amounts are multiples of an eighth turn, where equal angles cut equal areas from a
// square, so area can equal amount. The eighth from the right is the triangle (0.5,0.5), (1,0.5),
// (1,0), with area 0.125. Other angles would need their area worked out separately. Row names
// become part of the test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    UiGeometryTest, FillShapes,
    ::testing::Values(
        FillCase{
            "HorizontalFromTheLeft", Method::Horizontal, 0, true, 0.3f, 0.3f, {{0.1f, 0.5f}}, {{0.5f, 0.5f}}},
        FillCase{"HorizontalFromTheRight",
                 Method::Horizontal,
                 1,
                 true,
                 0.3f,
                 0.3f,
                 {{0.9f, 0.5f}},
                 {{0.5f, 0.5f}}},
        FillCase{"VerticalFromTheBottom", Method::Vertical, 0, true, 0.5f, 0.5f, {{0.5f, lo}}, {{0.5f, hi}}},
        FillCase{"VerticalFromTheTop", Method::Vertical, 1, true, 0.5f, 0.5f, {{0.5f, hi}}, {{0.5f, lo}}},
        // From the bottom, a quarter turn clockwise on screen sweeps through the bottom-left.
        FillCase{"RadialBottomClockwiseQuarter",
                 Method::Radial360,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {{lo, lo}},
                 {{hi, lo}, {lo, hi}, {hi, hi}}},
        FillCase{"RadialBottomCounterclockwiseQuarter",
                 Method::Radial360,
                 0,
                 false,
                 0.25f,
                 0.25f,
                 {{hi, lo}},
                 {{lo, lo}, {hi, hi}}},
        FillCase{"RadialTopClockwiseHalf",
                 Method::Radial360,
                 2,
                 true,
                 0.5f,
                 0.5f,
                 {{hi, lo}, {hi, hi}},
                 {{lo, lo}, {lo, hi}}},
        FillCase{"RadialRightClockwiseEighth",
                 Method::Radial360,
                 1,
                 true,
                 0.125f,
                 0.125f,
                 {{0.9f, 0.4f}},
                 {{0.9f, 0.6f}, {0.4f, 0.1f}}},
        FillCase{"RadialLeftThreeQuarters",
                 Method::Radial360,
                 3,
                 true,
                 0.75f,
                 0.75f,
                 {{lo, hi}, {hi, hi}, {hi, lo}},
                 {{lo, lo}}},
        FillCase{"RadialWhole", Method::Radial360, 0, true, 1.0f, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        FillCase{"NothingAtZero", Method::Radial360, 0, true, 0.0f, 0.0f, {}, {{0.5f, 0.5f}}},
        FillCase{"AmountsAreClamped", Method::Horizontal, 0, true, 1.5f, 1.0f, {{0.99f, 0.5f}}, {}}),
    [](const ::testing::TestParamInfo<FillCase>& row) { return std::string(row.param.name); });

// Four points serve six indices because the two triangles share the corners on the diagonal.
TEST(UiGeometryTest, TheFullRectIsTwoTrianglesOverTheUnitSquare) {
    const RectShape shape = engine::gfx::FullRect();
    EXPECT_EQ(shape.points.size(), 4u);
    EXPECT_EQ(shape.indices.size(), 6u);
    EXPECT_FLOAT_EQ(shape.Area(), 1.0f);
}

}  // namespace
