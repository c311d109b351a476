/*
 * Pins the results of the scalar, vector and color helpers with small hand-worked inputs, with no
 * world and no state shared between tests. Table-driven tests walk a vector of cases and put the
 * case into the failure message through SCOPED_TRACE. Where the same calculation is offered by
 * several classes, as with Step and Angle, one table is run against each of them, so they have to
 * change together. Exact comparison is used where the arithmetic is exact in float, and a
 * tolerance where roots or trigonometry round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/math/ColorExtensions.h"
#include "foundation/math/MathfHelper.h"
#include "foundation/math/Vector3Extensions.h"
#include "foundation/math/VectorExtensionMethods.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;
using HolmGames::Extensions::VectorExtensionMethods;
using HolmGames::Utilities::HolmMathf;
using HolmGames::Utilities::MathfHelper;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The step is (max - min) / stepCount, here 0.25, and the value becomes a whole number of steps:
// 0.73 / 0.25 = 2.92 is cut to 2, giving 0.5, and -0.3 / 0.25 = -1.2 is cut to -1, giving -0.25.
// Nothing clamps to the range: 7 is exactly 28 steps and stays 7.
TEST(MathfHelperTest, StepSnapsTowardMinByTruncation) {
    struct Case {
        float value, min, max;
        int stepCount;
        float expected;
    };
    const std::vector<Case> cases = {
        {0.73f, 0.0f, 1.0f, 4, 0.5f},   {0.9995f, 0.0f, 1.0f, 4, 0.9995f},  // within 0.001 of max: unchanged
        {-0.1f, 0.0f, 1.0f, 4, 0.0f},  // truncation toward zero, not flooring
        {-0.3f, 0.0f, 1.0f, 4, -0.25f}, {7.0f, 0.0f, 1.0f, 4, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(MathfHelper::Step(c.value, c.min, c.max, c.stepCount), c.expected);
        EXPECT_FLOAT_EQ(HolmMathf::Step(c.value, c.min, c.max, c.stepCount), c.expected);
    }
    // An index beyond int saturates instead of being undefined; no steps make an infinite step, and the
    // result is NaN as in float arithmetic, not whatever an undefined conversion gives.
    EXPECT_FLOAT_EQ(MathfHelper::Step(3e9f, 0.0f, 1.0f, 1), 2147483647.0f);
    EXPECT_TRUE(std::isnan(MathfHelper::Step(0.5f, 0.0f, 1.0f, 0)));
}

// The angle is measured from +z and the height difference is ignored, as the row with y = 5 shows.
// Points left of forward give the same positive angle as their mirror image on the right, 45 and
// 135, while the point exactly to the left gives -90. Callers cannot read the side from the sign
// alone.
TEST(MathfHelperTest, AngleFromForwardInTheXzPlane) {
    struct Case {
        Vector3 end;
        float degrees;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1}, 0.0f},    {{1, 0, 1}, 45.0f},  {{1, 0, 0}, 90.0f},    {{1, 0, -1}, 135.0f},
        {{0, 5, -1}, 180.0f}, {{-1, 0, 1}, 45.0f}, {{-1, 0, -1}, 135.0f}, {{-1, 0, 0}, -90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.end.x << "," << c.end.z);
        EXPECT_NEAR(MathfHelper::Angle(Vector3::Zero(), c.end), c.degrees, 1e-4f);
        EXPECT_NEAR(HolmMathf::Angle(Vector3::Zero(), c.end), c.degrees, 1e-4f);
        EXPECT_NEAR(Helper::Extensions::VectorExtensionMethods::ToAngle(Vector3::Zero(), c.end), c.degrees,
                    1e-4f);
    }
}

// The result is a code, not an angle: 0 for collinear points, 2 when the third point lies left of
// the direction from the first to the second, 1 when it lies right. Seen along (0, 0) to (4, 4),
// (1, 2) is on the left and (2, 1) on the right.
TEST(MathfHelperTest, OrientationOfThreePoints) {
    EXPECT_EQ(MathfHelper::GetOrientation({0, 0}, {1, 1}, {3, 3}), 0);
    EXPECT_EQ(MathfHelper::GetOrientation({0, 0}, {4, 4}, {1, 2}), 2);
    EXPECT_EQ(MathfHelper::GetOrientation({0, 0}, {4, 4}, {2, 1}), 1);
}

// Shared end points and collinear overlap count as meeting. In the last row the infinite lines y =
// x and x + y = 3 cross at (1.5, 1.5), past the end (1, 1), so the segments do not meet.
TEST(MathfHelperTest, SegmentIntersection) {
    struct Case {
        const char* name;
        Vector2 p1, q1, p2, q2;
        bool meet;
    };
    const std::vector<Case> cases = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"touching at an end point", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
        {"collinear, apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
        {"would cross beyond an end", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MathfHelper::IsLinesIntersect(c.p1, c.q1, c.p2, c.q2), c.meet);
    }
    // The point being tested is the middle argument, between the two ends.
    EXPECT_TRUE(MathfHelper::IsOnSegment({0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(MathfHelper::IsOnSegment({0, 0}, {3, 1}, {2, 2}));
}

// The detour is the way from one end to the point and on to the other end, minus the length of the
// segment. For (1, 0.2) that is 2 x sqrt(1.04) - 2 = 0.0396; for (3, 0), in line but past the end,
// it is 3 + 1 - 2 = 2.
TEST(MathfHelperTest, OnLineToleratesADetourUnderATenth) {
    EXPECT_TRUE(MathfHelper::IsOnLine({1, 0.2f}, {0, 0}, {2, 0}));     // detour 0.0396
    EXPECT_FALSE(MathfHelper::IsOnLine({1, 0.5f}, {0, 0}, {2, 0}));    // detour 0.236
    EXPECT_TRUE(MathfHelper::IsOnLine({50, 1.5f}, {0, 0}, {100, 0}));  // longer segments accept wider offsets
    EXPECT_FALSE(MathfHelper::IsOnLine({3, 0}, {0, 0}, {2, 0}));
}

TEST(Vector3ExtensionsTest, ButReplacesOnlyTheGivenComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Extensions::But(v, std::nullopt, 0.0f), (Vector3{1, 0, 3}));
    EXPECT_EQ(Vector3Extensions::But(v), v);
    EXPECT_EQ(Vector3Extensions::But(v, 7.0f, std::nullopt, 9.0f), (Vector3{7, 2, 9}));
}

TEST(Vector3ExtensionsTest, SnapRoundsHalvesToEven) {
    // In units of 0.5 these are 2.5, -2.5 and 1.48, which round to 2, -2 and 1; below, 3.5 goes up
    // to 4.
    EXPECT_EQ(Vector3Extensions::Snap({1.25f, -1.25f, 0.74f}, 0.5f), (Vector3{1.0f, -1.0f, 0.5f}));
    EXPECT_EQ(Vector3Extensions::Snap({1.75f, 2.5f, -0.2f}, 0.5f), (Vector3{2.0f, 2.5f, 0.0f}));
}

TEST(Vector3ExtensionsTest, ClosestPointsOnLinesAndSegments) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{2, 0, 0};
    EXPECT_EQ(Vector3Extensions::GetClosestPointOnInfiniteLine({5, 3, 1}, start, end), (Vector3{5, 0, 0}));
    // A line whose two points coincide has no direction; the answer is that point, not a division
    // by zero.
    EXPECT_EQ(Vector3Extensions::GetClosestPointOnInfiniteLine({5, 3, 1}, end, end), end);

    ExpectNear(Vector3Extensions::ProjectPointLine({1, 4, 0}, start, end), {1, 0, 0});
    ExpectNear(Vector3Extensions::ProjectPointLine({5, 3, 0}, start, end), end);  // beyond the end
    ExpectNear(Vector3Extensions::ProjectPointLine({-5, 3, 0}, start, end), start);
    // This segment is shorter than the tolerance, so the check is that a nearly zero length still
    // gives a finite point at the segment.
    ExpectNear(Vector3Extensions::ProjectPointLine({5, 3, 0}, start, {5e-7f, 0, 0}), start, 1e-6f);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistancePointLine({5, 4, 0}, start, end), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistancePointLine({1, 4, 0}, start, end), 4.0f);
}

TEST(Vector3ExtensionsTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Vector3IntExtensions::Sign({0, -3, 7}), (Vector3Int{1, -1, 1}));
}

// RotateX and RotateY take radians, RotateZ takes degrees; mixing them up still gives a valid
// vector, just the wrong one.
TEST(VectorExtensionMethodsTest, RotationsFollowTheRightHandRule) {
    const float quarter = 1.5707964f;
    ExpectNear(VectorExtensionMethods::RotateX({0, 1, 0}, quarter), {0, 0, 1});
    ExpectNear(VectorExtensionMethods::RotateY({0, 0, 1}, quarter), {1, 0, 0});
    ExpectNear(VectorExtensionMethods::RotateZ({1, 0, 0}, 90.0f), {0, 1, 0});  // degrees
    ExpectNear(VectorExtensionMethods::RotateZ({1, 2, 3}, 180.0f), {-1, -2, 3});
}

TEST(VectorExtensionMethodsTest, PitchAndYaw) {
    EXPECT_NEAR(VectorExtensionMethods::GetPitch({0, -1, 1}), 0.7853982f, 1e-6f);  // downwards is positive
    EXPECT_NEAR(VectorExtensionMethods::GetYaw({1, 0, 0}), 1.5707964f, 1e-6f);
    EXPECT_EQ(VectorExtensionMethods::GetYaw({0, 0, 1}), 0.0f);
}

// The slope is (7 - 3) / (3 - 1) = 2, so x = 5 gives 3 + 2 x 4 = 11, and the inverse leads back to
// 5. The differing z values play no part. A vertical line divides by zero, and the result is not
// finite.
TEST(VectorExtensionMethodsTest, PositionsOnALineInTheXyPlane) {
    const Vector3 a{1, 3, 9};
    const Vector3 b{3, 7, -4};  // y = 2x + 1
    EXPECT_FLOAT_EQ(VectorExtensionMethods::GetYPositionOnLine(a, b, 5.0f), 11.0f);
    EXPECT_FLOAT_EQ(VectorExtensionMethods::GetXPositionOnLine(a, b, 11.0f), 5.0f);
    EXPECT_FALSE(std::isfinite(VectorExtensionMethods::GetYPositionOnLine({1, 0, 0}, {1, 5, 0}, 2.0f)));
}

TEST(ColorExtensionsTest, ArithmeticIsNotClamped) {
    EXPECT_EQ(ColorExtensions::Subtract({0.5f, 0.25f, 0.0f, 1.0f}, {1.0f, 0.25f, 0.5f, 0.5f}),
              (Color{-0.5f, 0.0f, -0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(ColorExtensions::Average({1.0f, 0.5f, 0.0f, 0.5f}), 0.5f);
}

}  // namespace
