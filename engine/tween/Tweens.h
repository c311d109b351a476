#pragma once
// The tweening kit: values that move over time on the frame loop's Tweens stage.
//
//   Tweens.h     this manual; the factories and the calls by target
//   Tween.h      handles: state, control (kill, complete, pause) and settings (ease, loops, delay, ...)
//   Sequence.h   timelines of tweens, intervals and callbacks
//   Ease.h       the easing curves; the default is OutQuad
//
// How a tween runs:
//   - It plays from the moment it is made, in the current world (World::Current(); with none, making a
//     tween throws std::logic_error). Nothing happens inside the call that makes it: it begins in the next
//     Tweens stage, so even a zero-length tween completes there, never inside the call. Tweens made while
//     the stage runs (in a completion, say) begin in the next frame's stage: a tween that restarts itself
//     from its completion runs once per frame instead of recursing.
//   - Time counts from the frame the tween was made in: a tween made in this frame's Update moves by
//     nothing in this frame's stage; one made between frames (as tests do) moves by the whole next frame.
//     Scaled time by default (a time scale of 0 freezes it), real time with SetUnscaledTime(). Durations
//     count in whole microseconds, like routine waits, so steps of a manual clock land exactly.
//   - When it begins (after its delay) it reads its start value; each frame it writes the value for its
//     eased time; at its end it runs OnComplete and is killed (SetAutoKill(false) keeps it).
//   - A tween bound to an object (every factory below binds to the object it animates) dies with it
//     silently: none of its callbacks run once the object is gone.
//   - Main thread only, like the objects it animates.
//
// Factories, all returning a handle (Tween.h) to chain settings on:
//   To(get, set, end, seconds)               any value through a getter and a setter, bound to nothing
//   To(target, get, set, end, seconds)       the same on an engine object: get(target), set(target, value);
//                                            bound to it (members such as &CanvasGroup::Alpha work)
//   Virtual(from, to, seconds, onValue)      a float handed to onValue at every move
//   Move / MoveLocal(transform, to, seconds)             world or local position
//   Scale(transform, to, seconds)            local scale; to is a vector or one number for all axes
//   ScaleFrom(transform, from, seconds)      from `from` to the scale it has now (set to `from` at once)
//   Rotate / RotateLocal(transform, euler, seconds)      to Euler degrees, the shortest way round
//   RotateQuaternion(transform, rotation, seconds)       world rotation, the shortest way round
//   PunchPosition / PunchScale(transform, punch, seconds, vibrato, elasticity)
//                                            out by `punch` and back, swinging, to where it began
//   ShakePosition(transform, seconds, strength, vibrato, fadeOut)     random swings about where it began
//   Path(transform, waypoints, seconds, type, resolution)             world position through waypoints
//   PathAtSpeed(transform, waypoints, speed, type, resolution)        the same at `speed` units a second
//   NewSequence()                            an empty sequence (Sequence.h)
// Values a tween can carry: float, double, int (rounded to the nearest), Vector2, Vector3, Vector4,
// Color, Quaternion.
//
// By target (tweens directly on the object; parts inside sequences belong to their sequence):
//   Kill(target, complete)                   kills them; returns how many
//   Complete(target, withCallbacks)          completes them; returns how many
//   ActiveCount()                            live tweens and sequences of the current world
//
// Example: a button's endless pulse after a second's wait
//   pulse_ = engine::Tweens::Scale(GetTransform(), rest * 1.075f, 0.625f)
//                .SetEase(engine::Ease::OutBack)
//                .SetLoops(-1, engine::LoopType::Yoyo)
//                .SetDelay(1.0f);
//   ...
//   pulse_.Kill();
//
// Writing an adapter for a component of another module: bind it to the component with the target form
// of To, so it reads and writes through the live object and dies with it:
//   inline engine::ValueTween<float> FadeTo(engine::CanvasGroup& group, float alpha, float seconds) {
//       return engine::Tweens::To(group, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha,
//                                 alpha, seconds);
//   }
// For a value that is not an engine object (a material), capture it and bind the tween to its owner:
//   auto get = [m] { return m->GetColor("_Color"); };
//   auto set = [m](engine::Color c) { m->SetColor("_Color", c); };
//   engine::Tweens::To(get, set, end, seconds).SetTarget(renderer);

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueNode.h"

namespace engine {

class Transform;

enum class PathType {
    Linear,      // straight segments between waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

class Tweens {
public:
    // ---- any value ----
    template <typename Get, typename Set>
    requires std::invocable<Get&>
    static auto To(Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> end, float seconds) {
        using Value = std::decay_t<std::invoke_result_t<Get&>>;
        auto node = MakeValue<Value>(seconds);
        node->get = std::move(get);
        node->set = std::move(set);
        node->end = end;
        return ValueTween<Value>(node);
    }

    template <typename Target, typename Get, typename Set>
    requires(std::is_base_of_v<Object, Target>&& std::invocable<Get&, Target&>) static auto To(
        Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get&, Target&>> end,
        float seconds) {
        using Value = std::decay_t<std::invoke_result_t<Get&, Target&>>;
        auto node = MakeBound<Value>(target, std::move(get), std::move(set), seconds);
        node->end = end;
        return ValueTween<Value>(node);
    }

    static ValueTween<float> Virtual(float from, float to, float seconds, std::function<void(float)> onValue);

    // ---- transforms ----
    static ValueTween<Vector3> Move(Transform& transform, Vector3 to, float seconds);
    static ValueTween<Vector3> MoveLocal(Transform& transform, Vector3 to, float seconds);
    static ValueTween<Vector3> Scale(Transform& transform, Vector3 to, float seconds);
    static ValueTween<Vector3> Scale(Transform& transform, float to, float seconds);
    static ValueTween<Vector3> ScaleFrom(Transform& transform, Vector3 from, float seconds);
    static ValueTween<Vector3> ScaleFrom(Transform& transform, float from, float seconds);
    // Slerps to the rotation of the Euler angles: never more than half a turn, whatever the angles.
    static ValueTween<Quaternion> Rotate(Transform& transform, Vector3 eulerDegrees, float seconds);
    static ValueTween<Quaternion> RotateLocal(Transform& transform, Vector3 eulerDegrees, float seconds);
    static ValueTween<Quaternion> RotateQuaternion(Transform& transform, Quaternion rotation, float seconds);

    // Local position (or scale) goes out to start + punch, then swings back and forth about the start
    // with shrinking swings and settles there at the end. vibrato: swings a second, one way each;
    // elasticity 0..1: how far a swing goes past the start, as a share of the swing before it
    // (0 never crosses the start). The first peak reaches the full punch. Linear ease.
    static ValueTween<Vector3> PunchPosition(Transform& transform, Vector3 punch, float seconds,
                                             int vibrato = 10, float elasticity = 1.0f);
    static ValueTween<Vector3> PunchScale(Transform& transform, Vector3 punch, float seconds,
                                          int vibrato = 10, float elasticity = 1.0f);
    // Local position swings to alternate sides of its start on each axis, by a random 50 to 100 percent of
    // `strength` on that axis (the swings drawn from engine::Random when the tween is made), vibrato times
    // a second, shrinking to nothing by the end with fadeOut; it ends where it began. Linear ease.
    static ValueTween<Vector3> ShakePosition(Transform& transform, float seconds, Vector3 strength,
                                             int vibrato = 10, bool fadeOut = true);

    // World position from where it is when the tween begins through each waypoint in order, at an even
    // speed along the path (the eased time is the share of the path's length). Paths are full 3D (no axis
    // is locked) and do not turn the object. `resolution` is the samples per segment that measure a
    // CatmullRom curve; straight segments are measured exactly.
    static ValueTween<Vector3> Path(Transform& transform, std::vector<Vector3> waypoints, float seconds,
                                    PathType type = PathType::Linear, int resolution = 10);
    // The length (from the position now, through the waypoints) over `speed` is the duration. A speed that
    // is not above 0 is refused with an error line and gives a zero-length tween.
    static ValueTween<Vector3> PathAtSpeed(Transform& transform, std::vector<Vector3> waypoints, float speed,
                                           PathType type = PathType::Linear, int resolution = 10);
    // Length of the path from `start` through `waypoints`, measured as Path measures it.
    static float PathLength(Vector3 start, const std::vector<Vector3>& waypoints,
                            PathType type = PathType::Linear, int resolution = 10);

    // ---- sequences ----
    static Sequence NewSequence();

    // ---- by target ----
    static int Kill(Object& target, bool complete = false);
    static int Complete(Object& target, bool withCallbacks = true);
    static std::size_t ActiveCount();

private:
    template <typename Value>
    static std::shared_ptr<detail::ValueNode<Value>> MakeValue(float seconds) {
        auto node = detail::TweenManager::Current().Create<detail::ValueNode<Value>>();
        node->duration = detail::ToTweenTime(seconds);
        return node;
    }

    template <typename Value, typename Target, typename Get, typename Set>
    static std::shared_ptr<detail::ValueNode<Value>> MakeBound(Target& target, Get get, Set set,
                                                               float seconds) {
        auto node = MakeValue<Value>(seconds);
        const Ref<Target> ref(&target);
        // The node checks its target before every read and write, so *ref always finds it here.
        node->get = [ref, get = std::move(get)]() mutable -> Value { return std::invoke(get, *ref); };
        node->set = [ref, set = std::move(set)](Value value) mutable { std::invoke(set, *ref, value); };
        node->target = Ref<Object>(&target);
        return node;
    }
    // A local-position or local-scale tween of a transform whose shape is a curve about its start.
    static ValueTween<Vector3> CurveTween(Transform& transform, bool scale, float seconds,
                                          std::function<Vector3(const Vector3&, float)> curve);
};

}  // namespace engine
