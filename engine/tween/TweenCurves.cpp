/*
 * Turns a time share from 0 to 1 into the strengths, offsets and points of punch, shake and path
 * motion. A shake is drawn once as a table of random offsets and afterwards only read, so the same
 * table repeats the same motion. A path keeps a table of running lengths, which both its length
 * and its position queries bring up to date for their start point before reading it.
 */
#include "engine/tween/TweenCurves.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

float PunchFactor(float t, float halfSwings, float elasticity) {
    t = Mathf::Clamp01(t);
    // At least one half swing keeps firstPeak at 0.5 or less, so the envelope never divides by
    // zero.
    halfSwings = std::max(1.0f, halfSwings);
    const float firstPeak = 0.5f / halfSwings;
    // Full strength up to the first peak, then the swings shrink evenly to nothing at the end.
    const float envelope = t <= firstPeak ? 1.0f : (1.0f - t) / (1.0f - firstPeak);
    // With 4 half swings the first peak is at t = 0.125. At t = 0.375 the sine is -1 and the
    // envelope 0.625 / 0.875 = 0.71, so elasticity 0.5 returns about -0.36.
    const float swing = std::sin(Mathf::Pi * halfSwings * t) * envelope;
    return swing < 0.0f ? swing * Mathf::Clamp01(elasticity) : swing;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, int segments, bool fadeOut) {
    // A single segment would have only its two resting ends and no movement.
    segments = std::max(2, segments);
    std::vector<Vector3> offsets(static_cast<std::size_t>(segments) + 1);
    // Each axis starts to a random side, then alternates, so the object visibly jitters to and fro.
    Vector3 side;
    for (int axis = 0; axis < 3; ++axis)
        side[axis] = Random::Value() < 0.5f ? -1.0f : 1.0f;
    // The first and last entries are skipped, so the shake starts and ends at rest. With 4
    // segments and fadeOut the amplitudes between are 0.75, 0.5 and 0.25.
    for (int i = 1; i < segments; ++i) {
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        Vector3& offset = offsets[static_cast<std::size_t>(i)];
        for (int axis = 0; axis < 3; ++axis) {
            offset[axis] = strength[axis] * amplitude * side[axis] * Random::Range(0.5f, 1.0f);
            side[axis] = -side[axis];
        }
    }
    return offsets;
}

Vector3 OffsetAlong(const std::vector<Vector3>& offsets, float t) {
    if (offsets.size() < 2)
        return Vector3::Zero();
    const float scaled = Mathf::Clamp01(t) * static_cast<float>(offsets.size() - 1);
    // The cap keeps index + 1 in range at t = 1: with 5 points scaled is 4, index 3, and the
    // fraction 1 gives the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), offsets.size() - 2);
    return Vector3::LerpUnclamped(offsets[index], offsets[index + 1], scaled - static_cast<float>(index));
}

PathShape::PathShape(std::vector<Vector3> waypoints, PathType type, int resolution)
    : waypoints_(std::move(waypoints)), type_(type), resolution_(std::max(1, resolution)) {}

// Reads points_, so Measure must have filled it for the current start.
Vector3 PathShape::Point(int segment, float u) const {
    const auto at = [&](int i) {
        return points_[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(points_.size()) - 1))];
    };
    const Vector3 p1 = at(segment);
    const Vector3 p2 = at(segment + 1);
    if (type_ == PathType::Linear)
        return Vector3::LerpUnclamped(p1, p2, u);
    // Catmull-Rom through p1 and p2; the ends repeat the end points.
    const Vector3 p0 = at(segment - 1);
    const Vector3 p3 = at(segment + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Gives exactly p1 at u = 0 and p2 at u = 1 apart from rounding, so neighbouring segments meet
    // at the waypoints.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

void PathShape::Measure(Vector3 start) {
    // The flag is needed because the first start may equal the initial start_.
    if (measured_ && start == start_)
        return;
    measured_ = true;
    start_ = start;
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    // A straight segment is measured by its two ends; a curve is approximated by chords, so more
    // samples give a more even speed.
    samplesPerSegment_ = type_ == PathType::Linear ? 1 : resolution_;
    lengths_.assign(1, 0.0f);
    const int segments = static_cast<int>(points_.size()) - 1;
    Vector3 previous = start;
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            const Vector3 p = Point(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

float PathShape::Length(Vector3 start) {
    Measure(start);
    return lengths_.back();
}

Vector3 PathShape::At(Vector3 start, float t) {
    Measure(start);
    // Without waypoints, or with all points in one place, there is no length to share out.
    if (points_.size() < 2 || lengths_.back() <= 0.0f)
        return points_.back();
    const float distance = Mathf::Clamp01(t) * lengths_.back();
    // The first sample whose length reaches the distance ends the piece it lies on.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    // The search begins at entry 1, so sample - 1 is valid even at distance 0.
    const std::size_t sample = std::min(static_cast<std::size_t>(it - lengths_.begin()), lengths_.size() - 1);
    const float pieceStart = lengths_[sample - 1];
    const float piece = lengths_[sample] - pieceStart;
    const float within = piece > 0.0f ? (distance - pieceStart) / piece : 1.0f;
    // Entry 0 is the start, hence sample - 1. With 10 samples per segment, sample 14 gives segment
    // 1 and k 3; within 0.5 then makes u 0.35.
    const int segment = static_cast<int>((sample - 1) / static_cast<std::size_t>(samplesPerSegment_));
    const int k = static_cast<int>((sample - 1) % static_cast<std::size_t>(samplesPerSegment_));
    const float u = (static_cast<float>(k) + within) / static_cast<float>(samplesPerSegment_);
    return Point(segment, u);
}

}  // namespace engine::detail
