#pragma once
// Internals (see Tweens.h for the manual): the shapes of punch, shake and path tweens, as pure functions
// of the eased time t (0..1).

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
enum class PathType;
}

namespace engine::detail {

// Share of the punch at t: 0 at the start, 1 at the first peak, swings that shrink in a straight line to 0
// at the end. halfSwings counts one-way swings over the whole tween (at least 1); swings back past the
// start are scaled by elasticity (0..1).
float PunchFactor(float t, float halfSwings, float elasticity);

// Offsets of a shake: `segments` + 1 points from zero back to zero, drawn from engine::Random.
std::vector<Vector3> ShakeOffsets(Vector3 strength, int segments, bool fadeOut);
// The offset at t, in a straight line between the points.
Vector3 OffsetAlong(const std::vector<Vector3>& offsets, float t);

// A path from a start point through waypoints, walked at an even speed.
class PathShape {
public:
    PathShape(std::vector<Vector3> waypoints, PathType type, int resolution);

    // The point at share t (clamped to 0..1) of the length of the path from `start`.
    Vector3 At(Vector3 start, float t);
    float Length(Vector3 start);

private:
    Vector3 Point(int segment, float u) const;  // u in 0..1 along a segment
    void Measure(Vector3 start);

    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    // For the start last measured: the points (start first) and the path length at each sample.
    bool measured_ = false;
    Vector3 start_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // per sample: samplesPerSegment per segment, plus the start
    int samplesPerSegment_ = 1;
};

}  // namespace engine::detail
