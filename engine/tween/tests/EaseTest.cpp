/*
 * Checks the easing curves as plain functions of time through EvaluateEase: against sampled
 * values, at and beyond the ends of 0..1, and by the mirror rules that tie the in, out and in-out
 * forms together. The last test goes through real tweens on the TweenTest fixture, where the eased
 * time scales the way from start to end.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/tests/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;
using tweentest::TweenTest;

const Ease kAllEases[] = {Ease::Linear,      Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad,
                          Ease::InSine,      Ease::OutSine,   Ease::InOutSine, Ease::InBack,
                          Ease::OutBack,     Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                          Ease::InOutElastic};

TEST(Ease, EveryFamilyAtSampleTimes) {
    // Values worked out from each curve's definition: quad t^2, sine a quarter wave, back with a tenth of
    // overshoot, elastic a decaying wave of period 0.3 (0.45 for in-out).
    const struct {
        Ease ease;
        float t;
        // In-out quad and sine are the in curve at half size and double speed: InOutQuad at 0.25
        // is 0.5^2 / 2 = 0.125. Back and elastic do not follow this: InOutBack at 0.25 is -0.0997,
        // not -0.0877 / 2.
        float expected;
    } samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::InQuad, 0.75f, 0.5625f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.75f, 0.8535534f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InOutElastic, 0.75f, 0.9880306f},
    };
    for (const auto& s : samples)
        EXPECT_NEAR(EvaluateEase(s.ease, s.t), s.expected, 2e-6f)
            << static_cast<int>(s.ease) << " at " << s.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    for (const Ease ease : kAllEases) {
        // Compared exactly: an eased value just short of 1 would leave a tween short of its end
        // value.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << static_cast<int>(ease);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    const Ease families[][3] = {{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                                {Ease::InSine, Ease::OutSine, Ease::InOutSine},
                                {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                                {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}};
    for (const auto& f : families) {
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            // For quad at 0.25, out gives 0.4375 and so does 1 - 0.75^2.
            EXPECT_NEAR(EvaluateEase(f[1], t), 1.0f - EvaluateEase(f[0], 1.0f - t), 1e-5f) << t;
            EXPECT_NEAR(EvaluateEase(f[2], t), 1.0f - EvaluateEase(f[2], 1.0f - t), 1e-5f) << t;
        }
    }
}

TEST(Ease, BackOvershootsByATenth) {
    float lowest = 0.0f;
    // The dip is searched for on a grid, since at 0.5 the curve is only down to -0.0877; the
    // tolerance allows for the lowest point falling between two grid times.
    for (int i = 0; i <= 1000; ++i)
        lowest = std::fmin(lowest, EvaluateEase(Ease::InBack, static_cast<float>(i) / 1000.0f));
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

using EasedTween = TweenTest;

TEST_F(EasedTween, DefaultIsOutQuadAndACustomCurveWarpsTime) {
    float plain = 0.0f;
    float custom = 0.0f;
    engine::Tweens::To([&] { return plain; }, [&](float v) { plain = v; }, 10.0f, 1.0f);
    engine::Tweens::To([&] { return custom; }, [&](float v) { custom = v; }, 10.0f, 1.0f)
        .SetEase([](float t) { return t * t * t; });
    Step(0.5);
    // At half time OutQuad is 0.75 of the way to 10, while the cube is at 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(plain, 7.5f);
    EXPECT_FLOAT_EQ(custom, 1.25f);
}

}  // namespace
