#pragma once
// One state of an animator controller: a named motion of a given length, made of keyed tracks and events.
//
//   AnimatorState(name, length, loop)   length in seconds (negative becomes 0); a looping state repeats
//   AnimateLocalPosition / AnimateLocalEulerAngles / AnimateLocalScale (path, curve)
//                      a transform track; `path` names the target from the animator's object: "" is the
//                      object itself, "Arm/Hand" a child "Arm" and its child "Hand"
//   AnimateFloat<T>(path, property, curve, setter, getter)
//                      a float of the first T on the target object, written through `setter`; `property`
//                      names it among the tracks (two states driving the same name blend into each other).
//                      The getter (may be empty) reads the value the animator restores on Rebind and blends
//                      from when only one side of a cross-fade drives it; without one that value is the
//                      curve's first key.
//   AnimateFloat<T>(path, &T::member, property, curve)   the same through a public float member
//   AddEvent(time, name, callback)      a callback at `time` seconds into the state (clamped into the
//                      length); it gets the animator that plays the state
//
// Tracks are sampled at the state's time; a curve's keys are in seconds of the state. The same state data
// may be played by many animators at once (share the controller).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Animator;

enum class TrackTarget { LocalPosition, LocalEulerAngles, LocalScale, Float };

// How a float track reaches its component: find it on the target object, write it, and read it back.
struct FloatProperty {
    std::string name;
    std::function<Component*(GameObject&)> find;
    std::function<void(Component&, float)> set;
    std::function<float(Component&)> get;  // may be empty
};

struct AnimationTrack {
    std::string path;
    TrackTarget target = TrackTarget::LocalPosition;
    Vector3Curve vector;     // the transform targets
    AnimationCurve curve;    // TrackTarget::Float
    FloatProperty property;  // TrackTarget::Float
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::function<void(Animator&)> callback;
};

class AnimatorState {
public:
    AnimatorState(std::string name, float length, bool loop);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // A state without length cannot repeat; it reads as not looping.
    bool Loop() const { return loop_ && length_ > 0.0f; }

    AnimatorState& AnimateLocalPosition(std::string path, Vector3Curve curve);
    // Degrees, in the Euler convention of Quaternion.h.
    AnimatorState& AnimateLocalEulerAngles(std::string path, Vector3Curve curve);
    AnimatorState& AnimateLocalScale(std::string path, Vector3Curve curve);

    template <typename T>
    AnimatorState& AnimateFloat(std::string path, std::string property, AnimationCurve curve,
                                std::function<void(T&, float)> setter, std::function<float(T&)> getter = {}) {
        FloatProperty p;
        p.name = std::move(property);
        p.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
        p.set = [setter = std::move(setter)](Component& c, float v) { setter(static_cast<T&>(c), v); };
        if (getter)
            p.get = [getter = std::move(getter)](Component& c) { return getter(static_cast<T&>(c)); };
        return AddFloatTrack(std::move(path), std::move(p), std::move(curve));
    }
    template <typename T>
    AnimatorState& AnimateFloat(std::string path, float T::*member, std::string property,
                                AnimationCurve curve) {
        return AnimateFloat<T>(
            std::move(path), std::move(property), std::move(curve),
            [member](T& c, float v) { c.*member = v; }, [member](T& c) { return c.*member; });
    }

    AnimatorState& AddEvent(float time, std::string name, std::function<void(Animator&)> callback);

    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    // In time order; events at an equal time keep the order they were added in.
    const std::vector<AnimationEvent>& Events() const { return events_; }

private:
    AnimatorState& AddTransformTrack(std::string path, TrackTarget target, Vector3Curve curve);
    AnimatorState& AddFloatTrack(std::string path, FloatProperty property, AnimationCurve curve);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
