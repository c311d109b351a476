/*
 * Turns keys or bare points into curves whose keys stand in strictly rising time order, and reads
 * values off them by cubic interpolation. The point builders sort and merge their input, take
 * slopes from neighbouring points and pass the finished keys through AddKey, which keeps the order
 * that Evaluate's binary search relies on. Vector curves run the same builders once per axis.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points in time order; of points at an equal time the last given wins, as with AddKey.
std::vector<CurvePoint> Sorted(std::vector<CurvePoint> points) {
    // The sort must be stable: points of equal time stay in the order given, so overwriting back()
    // below keeps the last. (0.5, 2) then (0.5, 3) leaves only (0.5, 3).
    std::stable_sort(points.begin(), points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.time < b.time; });
    std::vector<CurvePoint> result;
    for (const CurvePoint& p : points) {
        if (!result.empty() && result.back().time == p.time)
            result.back() = p;
        else
            result.push_back(p);
    }
    return result;
}

// Needs two different times, as it divides by their difference; the builders pass it points from
// Sorted, which has merged equal times.
float Slope(const CurvePoint& a, const CurvePoint& b) {
    return (b.value - a.value) / (b.time - a.time);
}

// Both ends of a segment get the segment's own slope, which reduces the cubic to a straight line.
// Through (0, 0), (1, 2), (3, 2) the middle key arrives with slope 2 and leaves with 0.
AnimationCurve LinearThrough(std::vector<CurvePoint> given) {
    const std::vector<CurvePoint> points = Sorted(std::move(given));
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Keyframe key{points[i].time, points[i].value, 0.0f, 0.0f};
        if (i > 0)
            key.inTangent = Slope(points[i - 1], points[i]);
        if (i + 1 < points.size())
            key.outTangent = Slope(points[i], points[i + 1]);
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve SmoothThrough(std::vector<CurvePoint> given) {
    const std::vector<CurvePoint> points = Sorted(std::move(given));
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Keyframe key{points[i].time, points[i].value, 0.0f, 0.0f};
        // Two points have no inner key, so the result eases in and out instead of running
        // straight.
        if (i > 0 && i + 1 < points.size()) {
            key.inTangent = Slope(points[i - 1], points[i + 1]);
            key.outTangent = key.inTangent;
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

template <typename Build>
Vector3Curve PerAxis(std::initializer_list<Vector3Point> points, Build build) {
    std::vector<CurvePoint> xs, ys, zs;
    for (const Vector3Point& p : points) {
        xs.push_back({p.time, p.value.x});
        ys.push_back({p.time, p.value.y});
        zs.push_back({p.time, p.value.z});
    }
    return {build(std::move(xs)), build(std::move(ys)), build(std::move(zs))};
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    // With t0 == t1 the second key replaces the first; the one left still gives `value` at every
    // time, which Vector3Curve::Constant relies on.
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return LinearThrough({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<CurvePoint> points) {
    return LinearThrough(points);
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<CurvePoint> points) {
    return SmoothThrough(points);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    const auto index = static_cast<std::size_t>(at - keys_.begin());
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
    return index;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    // NaN fails every comparison, so without this test the search below would return end() and
    // *next would read past the keys.
    if (std::isnan(time) || time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // Time now lies strictly between the first and last key, so both neighbours exist. At an inner
    // key's exact time that key becomes `a`, so a step changes value on the key itself.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    // Slopes are per second while s runs from 0 to 1, hence the factor span below. From (0, 1) to
    // (2, 3) with flat slopes, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.3125.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Vector3Curve Vector3Curve::Constant(Vector3 value) {
    return {AnimationCurve::Constant(0.0f, 0.0f, value.x), AnimationCurve::Constant(0.0f, 0.0f, value.y),
            AnimationCurve::Constant(0.0f, 0.0f, value.z)};
}

Vector3Curve Vector3Curve::Linear(std::initializer_list<Vector3Point> points) {
    return PerAxis(points, LinearThrough);
}

Vector3Curve Vector3Curve::Smooth(std::initializer_list<Vector3Point> points) {
    return PerAxis(points, SmoothThrough);
}

}  // namespace engine
