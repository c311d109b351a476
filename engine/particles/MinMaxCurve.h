#pragma once
// A particle setting that is a constant, a random pick between two constants, a curve over the system's
// cycle, or a random pick between two curves.
//
//   MinMaxCurve(v)                  a constant (implicit, so a float serves where a curve is asked)
//   TwoConstants(min, max)          uniform between the two
//   Curve(curve, multiplier)        curve(t) x multiplier, t = the system's normalised time in its cycle
//   TwoCurves(min, max, multiplier) uniform between the two curves at t
//   Evaluate(t, pick)               pick in 0..1 chooses between the two ends (ignored by single modes)

#include "engine/animation/AnimationCurve.h"

namespace engine {

class MinMaxCurve {
public:
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves };

    MinMaxCurve(float constant = 0.0f) : min_(constant), max_(constant) {}  // NOLINT: a plain value

    static MinMaxCurve TwoConstants(float min, float max);
    static MinMaxCurve Curve(AnimationCurve curve, float multiplier = 1.0f);
    static MinMaxCurve TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier = 1.0f);

    Mode GetMode() const { return mode_; }
    float ConstantMin() const { return min_; }
    float ConstantMax() const { return max_; }
    float Multiplier() const { return multiplier_; }

    float Evaluate(float normalizedTime, float pick = 0.0f) const;

private:
    Mode mode_ = Mode::Constant;
    float min_;
    float max_;
    float multiplier_ = 1.0f;
    AnimationCurve curveMin_;
    AnimationCurve curveMax_;
};

}  // namespace engine
