/*
 * Checks quaternion and matrix maths by applying rotations and transforms to sample vectors and
 * comparing the results within a tolerance. Angles are in degrees, and rotations are mostly
 * compared by what they do to a vector, since different Euler triples can describe the same
 * rotation. The last test joins the two types by building a matrix from a quaternion.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Quaternion, QuarterTurnsFollowTheRightHandRule) {
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Up(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 40, 50);
    // A product acts from right to left, so the 50 degree turn about z reaches the vector first
    // and the 40 degree turn about y last.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(50, Vector3::Forward());
    const Vector3 v{0.3f, -0.7f, 1.1f};
    ExpectNear(q * v, composed * v);
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {350, 5, 270}, {0, 180, 0}, {45, 300, 120}, {89, 10, 0}};
    for (const Vector3& e : cases) {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectNear(Quaternion::Euler(back) * Vector3{1, 2, 3}, Quaternion::Euler(e) * Vector3{1, 2, 3});
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    ExpectNear(Quaternion::Euler(-30, 0, 0).EulerAngles(), {330, 0, 0});
}

TEST(Quaternion, GimbalLockStillReproducesTheRotation) {
    const Quaternion q = Quaternion::Euler(90, 30, 20);
    const Vector3 e = q.EulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-2f);
    // With x at 90 the y and z turns share one axis, so z is folded into y: (90, 30, 20) is the
    // same rotation as (90, 10, 0).
    EXPECT_EQ(e.z, 0.0f);
    ExpectNear(Quaternion::Euler(e) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3}, 2e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    const Vector3 dir = Vector3{1, -2, 3}.Normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::Forward(), dir);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);
    // This direction is vertical, so it fixes no horizontal right axis, and only the forward axis
    // is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(Matrix4x4, TrsInverseMapsBack) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    const Vector3 p{0.5f, -1.5f, 2.0f};
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    ExpectNear(m.MultiplyPoint3x4(Vector3::Zero()), {1, 2, 3});
}

}  // namespace
