/*
 * Builds each kind of setting through a factory that sets the mode and the fields this mode reads,
 * then evaluates by switching on the mode.
 */
#include "engine/particles/MinMaxCurve.h"

#include "engine/math/Mathf.h"

namespace engine {

MinMaxCurve MinMaxCurve::TwoConstants(float min, float max) {
    MinMaxCurve c(min);
    c.mode_ = Mode::TwoConstants;
    c.max_ = max;
    return c;
}

MinMaxCurve MinMaxCurve::Curve(AnimationCurve curve, float multiplier) {
    MinMaxCurve c;
    c.mode_ = Mode::Curve;
    // A single curve sits in the slot that holds the upper curve of a pair; curveMin_ stays
    // default and unread.
    c.curveMax_ = std::move(curve);
    c.multiplier_ = multiplier;
    return c;
}

MinMaxCurve MinMaxCurve::TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier) {
    MinMaxCurve c;
    c.mode_ = Mode::TwoCurves;
    c.curveMin_ = std::move(min);
    c.curveMax_ = std::move(max);
    c.multiplier_ = multiplier;
    return c;
}

float MinMaxCurve::Evaluate(float normalizedTime, float pick) const {
    switch (mode_) {
        case Mode::Constant:
            return min_;
        case Mode::TwoConstants:
            return Mathf::Lerp(min_, max_, pick);
        case Mode::Curve:
            return curveMax_.Evaluate(normalizedTime) * multiplier_;
        case Mode::TwoCurves:
            // Blends first, scales after: curves at 1 and 3 with pick 0.5 and multiplier 2 give 4.
            return Mathf::Lerp(curveMin_.Evaluate(normalizedTime), curveMax_.Evaluate(normalizedTime), pick) *
                   multiplier_;
    }
    return min_;
}

}  // namespace engine
