/*
 * Fills one state with tracks and events through calls that each return the state itself, so they
 * can be chained. Transform and float tracks are appended in call order, while events are inserted
 * in time order.
 */
#include "engine/animation/AnimatorState.h"

#include <algorithm>

namespace engine {

// The length is held at 0 or above because AddEvent uses it as the upper bound of a clamp that
// starts at 0.
AnimatorState::AnimatorState(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimatorState& AnimatorState::AnimateLocalPosition(std::string path, Vector3Curve curve) {
    return AddTransformTrack(std::move(path), TrackTarget::LocalPosition, std::move(curve));
}

AnimatorState& AnimatorState::AnimateLocalEulerAngles(std::string path, Vector3Curve curve) {
    return AddTransformTrack(std::move(path), TrackTarget::LocalEulerAngles, std::move(curve));
}

AnimatorState& AnimatorState::AnimateLocalScale(std::string path, Vector3Curve curve) {
    return AddTransformTrack(std::move(path), TrackTarget::LocalScale, std::move(curve));
}

AnimatorState& AnimatorState::AddTransformTrack(std::string path, TrackTarget target, Vector3Curve curve) {
    AnimationTrack track;
    track.path = std::move(path);
    track.target = target;
    track.vector = std::move(curve);
    tracks_.push_back(std::move(track));
    return *this;
}

AnimatorState& AnimatorState::AddFloatTrack(std::string path, FloatProperty property, AnimationCurve curve) {
    AnimationTrack track;
    track.path = std::move(path);
    track.target = TrackTarget::Float;
    track.curve = std::move(curve);
    track.property = std::move(property);
    tracks_.push_back(std::move(track));
    return *this;
}

AnimatorState& AnimatorState::AddEvent(float time, std::string name,
                                       std::function<void(Animator&)> callback) {
    AnimationEvent event{std::clamp(time, 0.0f, length_), std::move(name), std::move(callback)};
    // Finds the first event strictly later than the new one, so equal times keep their order: with
    // events at 0.5, 1 and 2, another at 1 goes in at index 2.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    // An insertion can move stored events, so pointers and indexes into Events() may no longer fit
    // afterwards.
    events_.insert(at, std::move(event));
    return *this;
}

}  // namespace engine
