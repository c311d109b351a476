/*
 * Implements the non-template array operations, each as a single pass over a span that leaves the
 * caller's data in place; only Reset writes to it. They differ mainly in their starting value,
 * which decides the result for an empty array.
 */
#include "foundation/extensions/ArraysExtensions.h"

float ArraysExtensions::Average(std::span<const float> array) {
    if (array.empty())
        return std::numeric_limits<float>::quiet_NaN();
    float sum = 0.0f;
    for (float v : array)
        sum += v;
    return sum / static_cast<float>(array.size());
}

engine::Vector3 ArraysExtensions::Average(std::span<const engine::Vector3> array) {
    if (array.empty()) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan};
    }
    engine::Vector3 sum;
    for (const engine::Vector3& v : array)
        sum += v;
    return sum / static_cast<float>(array.size());
}

float ArraysExtensions::Max(std::span<const float> array) {
    // Starting from 0 makes it the floor of the result: {-3, -1} gives 0, not -1.
    float best = 0.0f;
    for (float v : array) {
        if (v > best)
            best = v;
    }
    return best;
}

float ArraysExtensions::Min(std::span<const float> array) {
    if (array.empty())
        return 0.0f;
    // The early return guarantees a first element here, which subspan(1) also relies on.
    float best = array[0];
    for (float v : array.subspan(1)) {
        if (v < best)
            best = v;
    }
    return best;
}

float ArraysExtensions::MaxDistance(std::span<const engine::Vector3> array, engine::Vector3 fromPoint) {
    float best = 0.0f;
    for (const engine::Vector3& v : array) {
        const float d = engine::Vector3::Distance(v, fromPoint);
        if (d > best)
            best = d;
    }
    return best;
}

float ArraysExtensions::MinDistance(std::span<const engine::Vector3> array, engine::Vector3 fromPoint) {
    float best = -1.0f;  // no distance yet
    // The flag lets the first distance replace -1. Without it d < best would never hold, because
    // distances are not negative, and the result would stay -1.
    bool first = true;
    for (const engine::Vector3& v : array) {
        const float d = engine::Vector3::Distance(v, fromPoint);
        if (first || d < best)
            best = d;
        first = false;
    }
    return best;
}

void ArraysExtensions::Reset(std::span<float> array, float resetValue) {
    std::fill(array.begin(), array.end(), resetValue);
}
