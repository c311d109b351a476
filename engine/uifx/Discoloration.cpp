/*
 * Keeps the factor within 0..1 when it is set, so that Apply can blend without clamping again.
 */
#include "engine/uifx/Discoloration.h"

#include "engine/math/Mathf.h"

namespace engine::uifx {

void Discoloration::SetFactor(float factor) {
    factor_ = Mathf::Clamp01(factor);
}

Color Discoloration::Apply(Color color) const {
    if (!IsOn())
        return color;
    // For (1, 0.5, 0) this gives 0.299 + 0.2935 = 0.5925.
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return Color::LerpUnclamped(color, {grey, grey, grey, color.a}, factor_);
}

}  // namespace engine::uifx
