#pragma once
// Colour over a 0..1 span: colour keys blended linearly, clamped outside the first and last key.
//
//   Gradient()                 white everywhere
//   Gradient(keys)             keys in any order; no keys: white
//   Gradient::Fade(from, to)   from at 0 to `to` at 1
//   Evaluate(t)

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientKey {
    float time = 0.0f;
    Color color = Color::White();
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);  // NOLINT: a list of keys reads as the gradient

    static Gradient Fade(Color from, Color to) { return {{0.0f, from}, {1.0f, to}}; }

    Color Evaluate(float t) const;
    const std::vector<GradientKey>& Keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
