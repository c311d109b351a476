/*
 * Checks trajectory, launch, drag and arrival-time predictions against values worked by hand or by
 * a small reference loop. The world is never stepped: bodies and colliders only supply position,
 * velocity, mass, drag and scale to the helpers, which calculate ahead without moving them.
 * Gravity and the iteration count come from the global physics settings, so a test that depends on
 * them sets them before calling a helper, and the fixture restores them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/math/PhysicsHelper.h"
#include "foundation/math/RigidbodyExtensions.h"

namespace {

using engine::Physics;
using engine::Vector2;
using engine::Vector3;
using HolmGames::Utilities::PhysicsHelper;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Physics settings are process-wide: every test starts from and leaves the defaults. The fixed step is the
// world's, 0.02 s.
class PhysicsHelpersTest : public ::testing::Test {
protected:
    PhysicsHelpersTest() : world(std::make_shared<engine::ManualClock>()) { Physics::ResetSettings(); }
    // Resetting here as well as in the constructor keeps a changed gravity from reaching tests in
    // the same process that do not use this fixture.
    ~PhysicsHelpersTest() override { Physics::ResetSettings(); }

    // The returned component is borrowed: it sits on an object placed in the scene, and the test
    // neither owns nor deletes it.
    template <typename T>
    T* Make(Vector3 position = Vector3::Zero()) {
        auto* object = engine::GameObject::Create("body");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<T>();
    }

    engine::World world;
};

// The corners go around the lower face from (-x, -z) by way of (+x, -z), then around the upper
// face in the same order. Scale applies to center and size alike: local y runs from 0 to 2,
// doubled to 0 to 4, and x runs from -1 to 1, moved by the position to 9 to 11.
TEST_F(PhysicsHelpersTest, BoxCornersLowerFaceFirstInWorldSpace) {
    auto* box = Make<engine::BoxCollider>({10, 0, 0});
    box->SetCenter({0, 1, 0});
    box->SetSize({2, 2, 4});
    box->GetTransform().SetLocalScale({1, 2, 1});
    const auto corners = PhysicsHelper::GetBoxColliderVertexPoints(*box);
    const std::vector<Vector3> expected = {{9, 0, -2}, {11, 0, -2}, {11, 0, 2}, {9, 0, 2},
                                           {9, 4, -2}, {11, 4, -2}, {11, 4, 2}, {9, 4, 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(corners[i], expected[i]);
    }
}

// Point i is taken at i x 0.5 s with y = 10t - 5t², which gives 0, 3.75, 5 and 3.75. Had the
// gravity's x been used, the second point would have moved sideways by a further 0.375. A zero or
// negative count gives an empty list.
TEST_F(PhysicsHelpersTest, BallisticPointsStartAtTheStartUnderVerticalGravityOnly) {
    Physics::SetGravity({3, -10, 0});  // the x component is not used
    const auto points = PhysicsHelper::GetTrajectoryPoints({0, 0}, {1, 10}, 4, 0.5f);
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points[0], {0, 0});
    ExpectNear(points[1], {0.5f, 3.75f});
    ExpectNear(points[2], {1, 5});
    ExpectNear(points[3], {1.5f, 3.75f});
    EXPECT_TRUE(PhysicsHelper::GetTrajectoryPoints({0, 0}, {1, 10}, 0, 0.5f).empty());
    EXPECT_TRUE(PhysicsHelper::GetTrajectoryPoints({0, 0}, {1, 10}, -3, 0.5f).empty());
}

// With d the horizontal distance, h the start's height above the target and g = 10, the speed is
// (1 / cos th) sqrt(0.5 g d² / (d tan th + h)). For d = 10, h = 0 and 45 degrees that is 10, split
// evenly into 7.07 up and 7.07 forward.
TEST_F(PhysicsHelpersTest, TravelVelocityReachesTheTargetAtTheElevation) {
    Physics::SetGravity({0, -10, 0});
    const Vector3 ahead = PhysicsHelper::GetTravelVelocity({0, 0, 0}, {0, 0, 10}, 45.0f);
    EXPECT_NEAR(ahead.Magnitude(), 10.0f, 1e-4f);  // (1 / cos 45) sqrt(500 / 10)
    ExpectNear(ahead, {0, 7.0710678f, 7.0710678f});

    // Turned toward the target's side of x.
    EXPECT_GT(PhysicsHelper::GetTravelVelocity({0, 0, 0}, {10, 0, 0}, 45.0f).x, 0.0f);
    EXPECT_LT(PhysicsHelper::GetTravelVelocity({0, 0, 0}, {-10, 0, 0}, 45.0f).x, 0.0f);

    // Out of reach at that elevation (d tan th + h < 0): not numbers; exactly at the limit: infinite speed.
    const Vector3 unreachable = PhysicsHelper::GetTravelVelocity({0, 0, 0}, {0, 5, 8.660254f}, 10.0f);
    EXPECT_TRUE(std::isnan(unreachable.y));
    EXPECT_TRUE(std::isnan(unreachable.z));
    EXPECT_FALSE(std::isfinite(PhysicsHelper::GetTravelVelocity({0, 0, 0}, {0, 0, 10}, 0.0f).z));
}

// The solver step is the fixed step divided by the velocity iterations, 0.02 / 8 = 0.0025 s by
// default and 0.01 s once they are set to 2. Both the iterations and the body's gravity scale and
// drag are read at the call, so a plot made before changing them no longer matches the motion.
TEST_F(PhysicsHelpersTest, PlotFollowsTheSolversSubSteps) {
    auto* body = Make<engine::Rigidbody2D>();
    Physics::SetGravity2D({0, 0});
    const float subStep = 0.02f / 8.0f;
    const auto straight = PhysicsHelper::Plot(*body, {1, 1}, {4, -8}, 3);
    ASSERT_EQ(straight.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The first entry is already one sub-step on, not the start itself: (1.01, 0.98) for i =
        // 0.
        const float moved = static_cast<float>(i + 1) * subStep;
        ExpectNear(straight[static_cast<std::size_t>(i)], {1 + 4 * moved, 1 - 8 * moved}, 1e-6f);
    }

    Physics::SetGravity2D({0, -10});
    Physics::SetVelocityIterations(2);
    body->SetGravityScale(2.0f);
    body->SetDrag(5.0f);
    const auto pulled = PhysicsHelper::Plot(*body, {0, 0}, {0, 0}, 2);
    // ts = 0.01, gravity step = -20 * 0.0001 = -0.002, drag factor 0.95.
    const float first = -0.002f * 0.95f;
    const float second = (first - 0.002f) * 0.95f;
    ExpectNear(pulled[0], {0, first}, 1e-7f);
    ExpectNear(pulled[1], {0, first + second}, 1e-7f);
}

TEST_F(PhysicsHelpersTest, NewPositionStepsCountWholeStepsRoundedUp) {
    const Vector3 x{1, 2, 3};
    const Vector3 v{1, 0, 0};
    const Vector3 a{0, -10, 0};
    const float dt = 0.02f;
    // Reference integrator for the table below. The velocity is updated before the position, and
    // the position also gets the half a dt² term; swapping the two lines would change the result.
    // After one step y is 2 - 0.2 x 0.02 - 0.002 = 1.994.
    auto stepped = [&](int n) {
        Vector3 px = x, pv = v;
        for (int i = 0; i < n; ++i) {
            pv = pv + a * dt;
            px = px + pv * dt + a * (0.5f * dt * dt);
        }
        return std::array<Vector3, 2>{px, pv};
    };
    struct Case {
        float count;
        int steps;
    };
    // A started step counts as a whole one, so 2.5 gives 3. Zero, negative and NaN counts take no
    // step and hand back the position and velocity they were given.
    for (const Case& c : {Case{2.5f, 3}, Case{2.0f, 2}, Case{0.0f, 0}, Case{-1.0f, 0}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.count);
        const auto result = RigidbodyExtensions::CalculateNewPos(x, v, a, 0.0f, c.count);
        const auto expected = stepped(c.steps);
        ExpectNear(result[0], expected[0], 1e-6f);
        ExpectNear(result[1], expected[1], 1e-6f);
    }
}

TEST_F(PhysicsHelpersTest, HeavyDragStopsTheBodyButOvershootsInVDrag) {
    const Vector3 v{5, 0, 0};
    // 1 - 0.02 x 60 = -0.2: held at 0 when positions are predicted, not in CalculateVDrag.
    const auto held = RigidbodyExtensions::CalculateNewPos(Vector3::Zero(), v, Vector3::Zero(), 60.0f, 1.0f);
    EXPECT_EQ(held[1], Vector3::Zero());
    EXPECT_EQ(held[0], Vector3::Zero());
    // The factor -0.2 is applied once per step: 5 becomes -1 and then 0.2, so the sign flips each
    // time. A count of zero or less returns the velocity unchanged.
    ExpectNear(RigidbodyExtensions::CalculateVDrag(v, Vector3::Zero(), 60.0f, 1), {-1, 0, 0}, 1e-5f);
    ExpectNear(RigidbodyExtensions::CalculateVDrag(v, Vector3::Zero(), 60.0f, 2), {0.2f, 0, 0}, 1e-5f);
    EXPECT_EQ(RigidbodyExtensions::CalculateVDrag(v, Vector3::Zero(), 60.0f, 0), v);
    EXPECT_EQ(RigidbodyExtensions::CalculateVDrag(v, Vector3::Zero(), 60.0f, -4), v);
}

// The extra velocity is added to the body's own, and the force acts through the mass during a
// single step before the prediction starts. The returned list holds positions only, beginning with
// the one after the first three steps rather than the body's present place.
TEST_F(PhysicsHelpersTest, MovementOfABodyStartsFromItsStateWithTheForceForOneStep) {
    auto* body = Make<engine::Rigidbody>({0, 10, 0});
    body->SetVelocity({1, 0, 0});
    body->SetMass(2.0f);
    const auto points = RigidbodyExtensions::CalculateMovement(*body, 2, 3.0f, {0, 0, 1}, {0, 0, 100});
    // Start velocity (1, 0, 1 + 100 / 2 x 0.02 = 2); each point is three physics steps on.
    auto expected =
        RigidbodyExtensions::CalculateNewPos({0, 10, 0}, {1, 0, 2}, Physics::Gravity(), 0.0f, 3.0f);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], expected[0], 1e-5f);
    // The second point continues from both the position and the velocity of the first; restarting
    // from the body's velocity would lose the fall gained so far.
    expected = RigidbodyExtensions::CalculateNewPos(expected[0], expected[1], Physics::Gravity(), 0.0f, 3.0f);
    ExpectNear(points[1], expected[0], 1e-5f);
    EXPECT_TRUE(RigidbodyExtensions::CalculateMovement(*body, 0, 3.0f).empty());
}

// Solves 0.5 a t² + v t = distance for each axis, with t1 = (-v + root) / a and t2 = (-v - root) /
// a. With gravity at -10 the division by a negative number puts the earlier time first: thrown up
// at 10 to a height of 3.75 the root is 5, giving 0.5 and 1.5. A target above the peak makes the
// radicand negative, 25 - 200, and distance / speed = 10 / 5 = 2 is used for both times.
TEST_F(PhysicsHelpersTest, TimeToTargetPerAxis) {
    Physics::SetGravity({0, -10, 0});
    struct Case {
        const char* name;
        Vector3 position, velocity, target;
        int axis;
        float t1, t2;  // NAN where no time exists
    };
    const std::vector<Case> cases = {
        {"no gravity: constant speed", {0, 0, 0}, {2, 0, 0}, {10, 0, 0}, 0, 5.0f, 5.0f},
        {"already there and still", {3, 0, 0}, {0, 0, 0}, {3, 0, 0}, 0, 0.0f, 0.0f},
        {"moving away: no root, no fallback", {0, 0, 0}, {-2, 0, 0}, {10, 0, 0}, 0, INFINITY, NAN},
        {"falling to the floor", {0, 5, 0}, {0, 0, 0}, {0, 0, 0}, 1, -1.0f, 1.0f},
        {"thrown up: on the way up and down", {0, 0, 0}, {0, 10, 0}, {0, 3.75f, 0}, 1, 0.5f, 1.5f},
        {"too high to reach: constant-speed fallback", {0, 0, 0}, {0, 5, 0}, {0, 10, 0}, 1, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* body = Make<engine::Rigidbody>(c.position);
        body->SetVelocity(c.velocity);
        const auto times = RigidbodyExtensions::CalculateTime(*body, c.target);
        // NaN never equals itself and the difference of two infinities is NaN, so both need their
        // own comparison before the tolerance can be used.
        const auto check = [](float actual, float expected) {
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual)) << actual;
            } else if (std::isinf(expected)) {
                EXPECT_EQ(actual, expected);
            } else {
                EXPECT_NEAR(actual, expected, 1e-5f);
            }
        };
        check(times[0][c.axis], c.t1);
        check(times[1][c.axis], c.t2);
    }
}

// These take plain vectors and no settings, hence no fixture. ZtoY and YtoZ convert between the
// ground plane and 2D, where z becomes y and back; the height is lost on the way, so the round
// trip gives the same vector as YtoZero.
TEST(RigidbodyVectorHelpersTest, PerComponentOperations) {
    EXPECT_EQ(RigidbodyExtensions::Sqrt({4, 9, 16}), (Vector3{2, 3, 4}));
    EXPECT_EQ(RigidbodyExtensions::PointMul({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
    EXPECT_EQ(RigidbodyExtensions::PointDiv({4, 10, 18}, {4, 5, 6}), (Vector3{1, 2, 3}));
    EXPECT_EQ(RigidbodyExtensions::ZtoY({1, 2, 3}), (Vector2{1, 3}));
    EXPECT_EQ(RigidbodyExtensions::YtoZero({1, 2, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(RigidbodyExtensions::YtoZ({1, 2}), (Vector3{1, 0, 2}));
}

}  // namespace
