/*
 * Checks the ready-made transform tweens: moves, scales, turns, punches, shakes and paths. Objects
 * hang under a parent that is shifted and scaled, so a tween that mixed up world and local space
 * would give different numbers. A tween is started, the world is stepped to a chosen moment and
 * the transform is read back; expected values come from the start value, the target and the eased
 * share of the way. Punches and shakes are also held to returning exactly to where they began.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/tests/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::PathType;
using engine::Quaternion;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;
using tweentest::TweenTest;

// Compares each axis on its own. A tolerance of 0 demands exact equality, which the tests use for
// effects that must leave no drift behind.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweens : public TweenTest {
protected:
    // A parent that moves and doubles its children, so world and local values differ.
    Transform& parent = Make("parent");
    // Must stay below parent: members are initialized in the order they are declared, and this one
    // uses the reference above.
    Transform& box = Make("box", &parent);

    TransformTweens() {
        // The child keeps its local position, so its world x becomes 100. That is why the world
        // move to 110 is expected at 105 half way, while the local move to 10 is at 5.
        parent.SetPosition({100, 0, 0});
        parent.SetLocalScale({2, 2, 2});
    }
};

TEST_F(TransformTweens, PositionScaleAndRotationHalfWay) {
    const struct {
        const char* name;
        std::function<void(Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 halfWay;
    } cases[] = {
        {"world position",
         [](Transform& t) {
             Tweens::Move(t, {110, 4, 0}, 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.Position(); },
         {105, 2, 0}},
        {"local position",
         [](Transform& t) {
             Tweens::MoveLocal(t, {10, 4, 0}, 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.LocalPosition(); },
         {5, 2, 0}},
        {"scale",
         [](Transform& t) {
             Tweens::Scale(t, Vector3{3, 1, 5}, 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.LocalScale(); },
         {2, 1, 3}},
        {"uniform scale",
         [](Transform& t) { Tweens::Scale(t, 0.0f, 1.0f).SetEase(Ease::Linear); },
         [](const Transform& t) { return t.LocalScale(); },
         {0.5f, 0.5f, 0.5f}},
        {"local euler",
         [](Transform& t) {
             Tweens::RotateLocal(t, {0, 0, 90}, 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.LocalEulerAngles(); },
         {0, 0, 45}},
        // The shortest way: 270 degrees is a quarter turn the other way.
        {"short way round",
         [](Transform& t) {
             Tweens::Rotate(t, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.EulerAngles(); },
         {0, 0, 315}},
        {"world quaternion",
         [](Transform& t) {
             Tweens::RotateQuaternion(t, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.EulerAngles(); },
         {0, 45, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case: the tween of the case before is only half done and goes on
        // moving its own object.
        Transform& t = Make(c.name, &parent);
        c.start(t);
        Step(0.5);
        ExpectNear(c.read(t), c.halfWay, 1e-3f);
    }
}

TEST_F(TransformTweens, ScaleFromJumpsAtOnceAndReturnsToTheScaleItHad) {
    Tweens::ScaleFrom(box, 0.5f, 1.0f).SetEase(Ease::Linear);
    // Checked before any step: the jump happens within the call itself. The way back is then 0.5
    // to 1, so half time gives 0.75.
    ExpectNear(box.LocalScale(), {0.5f, 0.5f, 0.5f});
    Step(0.5);
    ExpectNear(box.LocalScale(), {0.75f, 0.75f, 0.75f});
    Step(0.5);
    ExpectNear(box.LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweens, PunchPeaksAtOnceThenSwingsBackAndSettlesWhereItBegan) {
    // vibrato 4 over 1 s: four one-way swings, peaks at 1/8, 3/8, 5/8 and 7/8 of the time; after the first,
    // the swings shrink in a straight line to nothing at the end.
    const struct {
        float elasticity;
        float secondPeak;  // 3/8: back past the start by (1 - 3/8) / (1 - 1/8) of the punch, times elasticity
    } cases[] = {{1.0f, -5.0f / 7.0f}, {0.5f, -2.5f / 7.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elasticity);
        box.SetLocalPosition({1, 1, 1});
        // StepTo takes a time since the start of the test, so each case adds its own starting
        // point to the peak times.
        const double begin = world.GetTime().UnscaledTime();
        Tweens::PunchPosition(box, {2, 0, 0}, 1.0f, 4, c.elasticity);
        StepTo(begin + 0.125);
        ExpectNear(box.LocalPosition(), {3, 1, 1});
        StepTo(begin + 0.375);
        // With elasticity 1 this is 1 - 10/7, about -0.43; with 0.5 it is 1 - 5/7, about 0.29;
        // with 0 the box is just back at 1.
        ExpectNear(box.LocalPosition(), {1 + 2 * c.secondPeak, 1, 1});
        StepTo(begin + 0.625);
        // The third peak is on the punch's own side, where elasticity has no say: (1 - 5/8) / (1 -
        // 1/8) = 3/7 of the punch in all three cases.
        ExpectNear(box.LocalPosition(), {1 + 2 * 3.0f / 7.0f, 1, 1});
        StepTo(begin + 1.0);
        ExpectNear(box.LocalPosition(), {1, 1, 1}, 0.0f);
    }
}

TEST_F(TransformTweens, PunchScaleWorksOnTheLocalScale) {
    Tweens::PunchScale(box, {0.5f, 0.5f, 0.5f}, 0.5f, 2);  // one swing: out and straight back
    // Vibrato counts swings per second: 2 over 0.5 s make one, with its peak in the middle at 0.25
    // s.
    Step(0.25);
    ExpectNear(box.LocalScale(), {1.5f, 1.5f, 1.5f});
    Step(0.25);
    ExpectNear(box.LocalScale(), {1, 1, 1}, 0.0f);
}

TEST_F(TransformTweens, ShakeSwingsToAlternateSidesWithinItsStrengthAndEndsWhereItBegan) {
    const Vector3 strength{1, 2, 0};
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        // Seeded before the shake is made, so both runs draw the same random numbers and can be
        // compared exactly.
        engine::Random::InitState(7);
        box.SetLocalPosition({5, 5, 5});
        Tweens::ShakePosition(box, 1.0f, strength, 10);  // ten swings, one each 0.1 s
        std::vector<Vector3> offsets;
        for (int i = 1; i <= 10; ++i) {
            Step(0.1);
            offsets.push_back(box.LocalPosition() - Vector3{5, 5, 5});
        }
        // Stops at index 7, since each entry is also compared with the next. The last entry is the
        // return to rest, where the offset is zero and has no side.
        for (std::size_t i = 0; i + 1 < 9; ++i) {
            // Only x and y: z has no strength, so its offsets are 0 and could not change sign.
            for (int axis = 0; axis < 2; ++axis) {
                // The bounds shrink with time. For the first swing fade is 0.9, so x must lie
                // between 0.45 and 0.9 and y between 0.9 and 1.8, on either side.
                const float fade = 1.0f - static_cast<float>(i + 1) / 10.0f;
                EXPECT_LE(std::fabs(offsets[i][axis]), strength[axis] * fade + 1e-5f);
                EXPECT_GE(std::fabs(offsets[i][axis]), strength[axis] * fade * 0.5f - 1e-5f);
                EXPECT_LT(offsets[i][axis] * offsets[i + 1][axis], 0.0f) << "swing " << i << " axis " << axis;
            }
            EXPECT_EQ(offsets[i].z, 0.0f);
        }
        ExpectNear(offsets.back(), Vector3::Zero(), 0.0f);
        if (run == 0)
            first = offsets;
        else
            EXPECT_EQ(offsets, first);  // the same seed shakes the same way
    }
}

TEST_F(TransformTweens, LinearPathAtAnEvenSpeedFromWhereTheObjectIs) {
    // Paths run in world space from the object's position, so the parent goes back to the origin
    // to let the path start at zero.
    parent.SetPosition(Vector3::Zero());
    const std::vector<Vector3> waypoints{{3, 0, 0}, {3, 4, 0}};
    Tweens::Path(box, waypoints, 1.0f).SetEase(Ease::Linear);
    // The path is 3 + 4 = 7 long, so a quarter of the time covers 1.75. Half covers 3.5: the whole
    // first leg and 0.5 of the second.
    Step(0.25);
    ExpectNear(box.Position(), {1.75f, 0, 0});
    Step(0.25);
    ExpectNear(box.Position(), {3, 0.5f, 0});
    Step(0.5);
    ExpectNear(box.Position(), {3, 4, 0});

    box.SetPosition(Vector3::Zero());
    // The first waypoint is where the box already stands and adds no length: 7 units at speed 7
    // take 1 s.
    auto timed = Tweens::PathAtSpeed(box, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 7.0f);
    EXPECT_FLOAT_EQ(timed.FullDuration(), 1.0f);
    engine::ScopedLogCapture log;
    // A speed of 0 gives no usable duration, so the call logs an error and hands back a tween of
    // length 0.
    auto refused = Tweens::PathAtSpeed(box, waypoints, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "speed"));
    EXPECT_EQ(refused.FullDuration(), 0.0f);
}

TEST_F(TransformTweens, CatmullRomPathIsSmoothAndPassesThroughItsWaypoints) {
    parent.SetPosition(Vector3::Zero());
    const std::vector<Vector3> waypoints{{3, 0, 0}, {3, 4, 0}};
    const float curved = Tweens::PathLength(Vector3::Zero(), waypoints, PathType::CatmullRom, 20);
    // 7 is the length of the two straight legs.
    EXPECT_GT(curved, 7.0f);  // it swings wide of the corner it rounds
    EXPECT_LT(curved, 8.0f);
    Tweens::Path(box, waypoints, 1.0f, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    float nearestToCorner = 100.0f;
    float sharpestTurn = 0.0f;
    Vector3 previous = box.Position();
    Vector3 heading;
    for (int i = 0; i < 100; ++i) {
        Step(0.01);
        const Vector3 now = box.Position();
        nearestToCorner = std::fmin(nearestToCorner, Vector3::Distance(now, {3, 0, 0}));
        // The first step has no earlier heading to compare with.
        if (i > 0)
            sharpestTurn = std::fmax(sharpestTurn, Vector3::Angle(heading, now - previous));
        heading = now - previous;
        previous = now;
    }
    EXPECT_LT(sharpestTurn, 20.0f);  // straight segments would turn by 90 degrees at once
    // At an even speed a step covers less than 8 / 100 = 0.08, so some sample falls within 0.04 of
    // a waypoint that lies on the curve.
    EXPECT_LT(nearestToCorner, 0.05f);
    ExpectNear(box.Position(), {3, 4, 0});
}

}  // namespace
