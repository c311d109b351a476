/*
 * Builds the ready-made tweens and forwards the calls by target to the current world's manager. A
 * factory makes a node that the manager already holds, fills in its end value or curve, and
 * returns a handle to it. Nothing is animated here: the node is picked up by a later Tick, so the
 * settings chained on the handle are in place before it first moves. Punches, shakes and paths
 * share one idea, a curve that is given the start value and the time.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenCurves.h"

namespace engine {

// No target is set, so this tween does not end with any object: what onValue captures must outlive
// it, unless the caller binds or kills it.
ValueTween<float> Tweens::Virtual(float from, float to, float seconds, std::function<void(float)> onValue) {
    auto node = MakeValue<float>(seconds);
    node->from = from;  // not written before the first move
    node->end = to;
    node->set = std::move(onValue);
    return ValueTween<float>(node);
}

ValueTween<Vector3> Tweens::Move(Transform& transform, Vector3 to, float seconds) {
    return To(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

ValueTween<Vector3> Tweens::MoveLocal(Transform& transform, Vector3 to, float seconds) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

ValueTween<Vector3> Tweens::Scale(Transform& transform, Vector3 to, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

ValueTween<Vector3> Tweens::Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vector3{to, to, to}, seconds);
}

// The end is the scale read during this call. Called again while an earlier tween has the scale at
// 0.4, it takes 0.4 as the end, not the resting scale.
ValueTween<Vector3> Tweens::ScaleFrom(Transform& transform, Vector3 from, float seconds) {
    return Scale(transform, transform.LocalScale(), seconds).From(from);
}

ValueTween<Vector3> Tweens::ScaleFrom(Transform& transform, float from, float seconds) {
    return ScaleFrom(transform, Vector3{from, from, from}, seconds);
}

// The angles become one orientation before the tween starts, so whole turns are lost: from 0, a
// target of 270 about one axis plays as 90 the other way, and 360 does not turn at all.
ValueTween<Quaternion> Tweens::Rotate(Transform& transform, Vector3 eulerDegrees, float seconds) {
    return RotateQuaternion(transform, Quaternion::Euler(eulerDegrees), seconds);
}

ValueTween<Quaternion> Tweens::RotateLocal(Transform& transform, Vector3 eulerDegrees, float seconds) {
    return To(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
              Quaternion::Euler(eulerDegrees), seconds);
}

ValueTween<Quaternion> Tweens::RotateQuaternion(Transform& transform, Quaternion rotation, float seconds) {
    return To(transform, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

ValueTween<Vector3> Tweens::CurveTween(Transform& transform, bool scale, float seconds,
                                       std::function<Vector3(const Vector3&, float)> curve) {
    auto node =
        scale
            ? MakeBound<Vector3>(transform, &Transform::LocalScale, &Transform::SetLocalScale, seconds)
            : MakeBound<Vector3>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, seconds);
    node->curve = std::move(curve);
    node->ease = Ease::Linear;  // the shape is in the curve; an ease would bend its timing
    return ValueTween<Vector3>(node);
}

namespace {

// Swings over the whole tween, never fewer than one: vibrato 10 over 0.5 seconds gives 5, over
// 0.05 seconds 1. Negative or NaN seconds count as 0 and also give 1.
float HalfSwings(int vibrato, float seconds) {
    return std::max(1.0f, static_cast<float>(vibrato) * std::max(0.0f, seconds));
}

}  // namespace

ValueTween<Vector3> Tweens::PunchPosition(Transform& transform, Vector3 punch, float seconds, int vibrato,
                                          float elasticity) {
    const float swings = HalfSwings(vibrato, seconds);
    // The start comes in as an argument instead of being captured here, so a delayed punch swings
    // about the place where the transform is when the tween begins.
    return CurveTween(transform, false, seconds, [punch, swings, elasticity](const Vector3& start, float t) {
        return start + punch * detail::PunchFactor(t, swings, elasticity);
    });
}

ValueTween<Vector3> Tweens::PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato,
                                       float elasticity) {
    const float swings = HalfSwings(vibrato, seconds);
    return CurveTween(transform, true, seconds, [punch, swings, elasticity](const Vector3& start, float t) {
        return start + punch * detail::PunchFactor(t, swings, elasticity);
    });
}

ValueTween<Vector3> Tweens::ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato,
                                          bool fadeOut) {
    // Offsets need a whole count, so 2.5 swings round to 3, while a punch keeps the fraction.
    const int segments = static_cast<int>(std::lround(HalfSwings(vibrato, seconds)));
    // Drawn once and shared by the copies of the lambda, so further loops repeat the same swings.
    auto offsets =
        std::make_shared<const std::vector<Vector3>>(detail::ShakeOffsets(strength, segments, fadeOut));
    return CurveTween(transform, false, seconds, [offsets](const Vector3& start, float t) {
        return start + detail::OffsetAlong(*offsets, t);
    });
}

ValueTween<Vector3> Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float seconds,
                                 PathType type, int resolution) {
    auto node = MakeBound<Vector3>(transform, &Transform::Position, &Transform::SetPosition, seconds);
    // Must be read before waypoints is moved into the shape below. With no waypoints the end is
    // the present position.
    node->end = waypoints.empty() ? transform.Position() : waypoints.back();
    auto shape = std::make_shared<detail::PathShape>(std::move(waypoints), type, resolution);
    node->curve = [shape](const Vector3& start, float t) { return shape->At(start, t); };
    return ValueTween<Vector3>(node);
}

ValueTween<Vector3> Tweens::PathAtSpeed(Transform& transform, std::vector<Vector3> waypoints, float speed,
                                        PathType type, int resolution) {
    float seconds = 0.0f;
    // NaN fails the first test and infinity the second. Both leave seconds at 0, and the caller
    // still gets a valid handle.
    if (speed > 0.0f && std::isfinite(speed)) {
        // A length of 20 at speed 5 gives 4 seconds. The duration is fixed now, so if the
        // transform moves during a delay, the path played has another length and its speed
        // differs.
        seconds = PathLength(transform.Position(), waypoints, type, resolution) / speed;
    } else {
        Logger::Error("A path's speed must be above 0");
    }
    return Path(transform, std::move(waypoints), seconds, type, resolution);
}

float Tweens::PathLength(Vector3 start, const std::vector<Vector3>& waypoints, PathType type,
                         int resolution) {
    return detail::PathShape(waypoints, type, resolution).Length(start);
}

Sequence Tweens::NewSequence() {
    return Sequence(detail::TweenManager::Current().Create<detail::SequenceNode>());
}

// Reaches only top-level tweens in the current world's manager. With complete set, each unfinished
// one is first brought to its end with its callbacks, then killed.
int Tweens::Kill(Object& target, bool complete) {
    return detail::TweenManager::Current().KillTarget(Ref<Object>(&target), complete);
}

// Tweens that are already complete but kept alive are skipped and not counted.
int Tweens::Complete(Object& target, bool withCallbacks) {
    return detail::TweenManager::Current().CompleteTarget(Ref<Object>(&target), withCallbacks);
}

// Paused tweens and completed ones that were kept still count; killed ones waiting for a sweep do
// not.
std::size_t Tweens::ActiveCount() {
    return detail::TweenManager::Current().ActiveCount();
}

}  // namespace engine
