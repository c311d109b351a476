#pragma once
// Eases: pure functions that warp a tween's normalised time t (0..1) before it picks a value.
//
//   Ease                    the built-in curves: linear, and the quad, sine, back and elastic families in,
//                           out and in-out; tweens default to OutQuad (kDefaultEase)
//   EaseFunction            a custom curve: any function of t; 0 should map to 0 and 1 to 1
//   EvaluateEase(ease, t)   the curve's value at t; t is clamped to 0..1 first
//
// The back curves overshoot (below 0 for In, above 1 for Out) and the elastic ones ring around their end,
// so tweened values briefly leave the range between their start and end.

#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// What a tween uses when no ease is set (sequences, punch and shake use Linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

using EaseFunction = std::function<float(float t)>;

float EvaluateEase(Ease ease, float t);

}  // namespace engine
