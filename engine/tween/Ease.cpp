/*
 * Maps a tween's normalised time through one of the built-in curves, without any state. Time is
 * clamped before the switch, so the formulas can rely on 0..1. The in-out curves are two half-size
 * pieces chosen at 0.5, where both give 0.5 and the motion does not jump.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;             // about a tenth of overshoot for the back curves
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half of the in-out curve
constexpr float kElasticPeriod = 2.0f * Mathf::Pi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * Mathf::Pi / 4.5f;

float Square(float v) {
    return v * v;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - Square(1.0f - t);
        case Ease::InOutQuad:
            // For example 0.25 gives 0.125 and 0.75 gives 0.875, mirror images around the middle.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * Square(1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Mathf::Pi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Mathf::Pi * t));
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // This is InBack turned around, 1 - InBack(1 - t), with u running from -1 to 0.
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f)
                return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            // The decay only falls to 2^-10, so without the exact ends the formula would finish at
            // about 1.0005 and leave the tween off its target.
            if (t == 0.0f || t == 1.0f)
                return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            if (t == 0.0f || t == 1.0f)
                return t;
            if (t < 0.5f)
                return -std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod) /
                       2.0f;
            return std::exp2(10.0f - 20.0f * t) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod) /
                       2.0f +
                   1.0f;
    }
    // Reached only by a value that is no enumerator, which then acts as Linear.
    return t;
}

}  // namespace engine
