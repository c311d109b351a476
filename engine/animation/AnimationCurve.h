#pragma once
// Keyed curves: a float over time (AnimationCurve) and a 3D vector over time (Vector3Curve).
//
//   Keyframe                        time, value, and the slopes arriving at and leaving the key
//   AnimationCurve(keys)            keys sorted by time; a later key at an equal time replaces the earlier
//   Constant / Linear / EaseInOut   two-key curves; Linear(points) and Smooth(points) through many points
//   Evaluate(t)                     cubic Hermite between keys; before the first key (and for NaN) its
//                                   value, after the last key its value; no keys: 0. An infinite slope
//                                   makes the segment a step that holds the earlier key's value.
//   AddKey(key) -> index            inserts in time order; a key at the time of an existing key replaces it
//   Keys / Length (key count) / StartTime / EndTime
//
//   Vector3Curve                    three curves, one per axis; Constant, Linear(points), Smooth(points)
//
// Example: a scale beat that swells to 1.2 halfway and settles back
//   auto beat = engine::AnimationCurve::Smooth({{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}});
//   float k = beat.Evaluate(0.25f);

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value per second
    float outTangent = 0.0f;  // slope leaving the key
};

// A point of a curve built from points alone; the builder chooses the slopes.
struct CurvePoint {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);  // NOLINT: a list of keys reads as the curve
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // `value` from t0 to t1 (flat slopes).
    static AnimationCurve Constant(float t0, float t1, float value);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Straight segments through the points.
    static AnimationCurve Linear(std::initializer_list<CurvePoint> points);
    // A smooth curve through the points: each inner key's slope is that of the line through its neighbours,
    // the end keys are flat.
    static AnimationCurve Smooth(std::initializer_list<CurvePoint> points);

    float Evaluate(float time) const;

    // The index the key landed at.
    std::size_t AddKey(Keyframe key);
    std::size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }
    bool Empty() const { return keys_.empty(); }
    // Times of the first and last key; 0 without keys.
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

struct Vector3Point {
    float time = 0.0f;
    Vector3 value;
};

struct Vector3Curve {
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;

    static Vector3Curve Constant(Vector3 value);
    static Vector3Curve Linear(std::initializer_list<Vector3Point> points);
    static Vector3Curve Smooth(std::initializer_list<Vector3Point> points);

    Vector3 Evaluate(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }
};

}  // namespace engine
