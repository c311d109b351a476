/*
 * Sorts the colour keys once at construction, so that evaluation can find the two around t by
 * binary search.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys) : keys_(keys) {
    // Stable, so keys sharing a time keep their given order: with keys at 0, 0.5, 0.5 and 1, t =
    // 0.5 blends from the second 0.5 key, a hard step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty())
        return Color::White();
    if (t <= keys_.front().time)
        return keys_.front().color;
    if (t >= keys_.back().time)
        return keys_.back().color;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float v, const GradientKey& k) { return v < k.time; });
    const GradientKey& a = *(next - 1);
    const GradientKey& b = *next;
    return Color::LerpUnclamped(a.color, b.color, (t - a.time) / (b.time - a.time));
}

}  // namespace engine
