/*
 * Checks curves by their results: values between and outside the keys, the order of keys as they
 * are added, and the three axes of a vector curve. Expected values are worked out by hand from the
 * keys, with a small tolerance where interpolation may round.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsTheEndValuesOutside) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // With flat ends the ease follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve bend = AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, -1.0f}});
    const AnimationCurve smooth = AnimationCurve::Smooth({{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}});
    // The infinity in the first key makes a step: the curve holds 3 right up to time 1 and is 5
    // from there, as the last two cases check.
    const AnimationCurve step({{0.0f, 3.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f}});
    const struct {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float value;
    } cases[] = {
        {"line before", line, 0.0f, 2.0f},       {"line start", line, 1.0f, 2.0f},
        {"line middle", line, 2.0f, 4.0f},       {"line after", line, 9.0f, 6.0f},
        {"ease quarter", ease, 0.25f, 0.15625f}, {"ease half", ease, 0.5f, 0.5f},
        {"bend up", bend, 0.5f, 0.5f},           {"bend down", bend, 1.5f, 0.0f},
        {"smooth peak", smooth, 0.5f, 1.2f},     {"smooth flank", smooth, 0.25f, 1.1f},
        {"step holds", step, 0.99f, 3.0f},       {"step lands", step, 1.0f, 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);  // not a read past the keys
}

TEST(AnimationCurve, KeysStayInTimeOrderAndAKeyAtAnEqualTimeReplaces) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0u);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0u);
    // The index returned is the place in time order: 1 falls between the keys at 0 and 2.
    EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 1u);
    // The same time again overwrites the key where it is, so the index is the same and the length
    // below stays 3.
    EXPECT_EQ(curve.AddKey({1.0f, 15.0f}), 1u);
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 15.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 2.0f);

    // Points given out of order still make the same line.
    const AnimationCurve line = AnimationCurve::Linear({{1.0f, 4.0f}, {0.0f, 0.0f}});
    EXPECT_NEAR(line.Evaluate(0.5f), 2.0f, 1e-6f);
}

TEST(AnimationCurve, Vector3CurveEvaluatesEachAxis) {
    const auto path = engine::Vector3Curve::Linear({{0.0f, {0, 0, 0}}, {2.0f, {2, 4, -6}}});
    // Halfway through the two seconds, so half of (2, 4, -6).
    const engine::Vector3 mid = path.Evaluate(1.0f);
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);
    EXPECT_FLOAT_EQ(mid.z, -3.0f);
    const engine::Vector3 held = engine::Vector3Curve::Constant({1, 2, 3}).Evaluate(7.0f);
    EXPECT_EQ(held.z, 3.0f);
}

}  // namespace
