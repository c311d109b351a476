#pragma once
// Tween handles (the manual is Tweens.h). A handle is a weak reference: copying it copies the reference,
// and every call on a handle whose tween is gone (killed, finished, or its world gone) does nothing.
//
//   BasicTween<Self>   what every handle offers: state, control and chainable settings
//   Tween              a handle to any tween or sequence; every other handle converts to it
//   ValueTween<T>      a tween of one value; adds From(value)
//   Sequence           in Sequence.h
//
// State:    IsEmpty, IsActive, IsComplete, IsPlaying, Duration, FullDuration
// Control:  Play, Pause, Complete(withCallbacks), Kill(complete)
// Settings: SetEase, SetLoops, SetDelay, SetUnscaledTime, SetAutoKill, SetTarget,
//           OnUpdate, OnComplete, OnKill

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/ValueNode.h"

namespace engine {

class Object;
class Tween;
class Sequence;
class Tweens;

namespace detail {
// What the handles do, on a node that may be gone.
struct HandleOps {
    using Node = std::weak_ptr<TweenNode>;
    static bool IsActive(const Node& node);
    static bool IsComplete(const Node& node);
    static bool IsPlaying(const Node& node);
    static float Duration(const Node& node);
    static float FullDuration(const Node& node);
    static void Play(const Node& node, bool play);
    static void Complete(const Node& node, bool withCallbacks);
    static void Kill(const Node& node, bool complete);
    static void SetEase(const Node& node, Ease ease);
    static void SetEase(const Node& node, EaseFunction curve);
    static void SetLoops(const Node& node, int loops, LoopType type);
    static void SetDelay(const Node& node, float seconds);
    static void SetUnscaledTime(const Node& node, bool unscaled);
    static void SetAutoKill(const Node& node, bool autoKill);
    static void SetTarget(const Node& node, Object& target);
    static void OnUpdate(const Node& node, std::function<void()> callback);
    static void OnComplete(const Node& node, std::function<void()> callback);
    static void OnKill(const Node& node, std::function<void()> callback);
};
}  // namespace detail

template <typename Self>
class BasicTween {
public:
    // ---- state ----
    // Never named a tween (a default-constructed or Reset handle).
    bool IsEmpty() const {
        return !node_.owner_before(std::weak_ptr<detail::TweenNode>{}) &&
               !std::weak_ptr<detail::TweenNode>{}.owner_before(node_);
    }
    // Alive: made and not yet killed. A tween that finishes is killed unless SetAutoKill(false).
    bool IsActive() const { return detail::HandleOps::IsActive(node_); }
    // Alive and at its end: inside its own OnComplete, or finished with SetAutoKill(false).
    bool IsComplete() const { return detail::HandleOps::IsComplete(node_); }
    // Alive, not paused and not complete.
    bool IsPlaying() const { return detail::HandleOps::IsPlaying(node_); }
    // Seconds of one loop, without the delay.
    float Duration() const { return detail::HandleOps::Duration(node_); }
    // Seconds of the delay plus every loop; infinity for endless loops.
    float FullDuration() const { return detail::HandleOps::FullDuration(node_); }

    // ---- control (tweens inside a sequence are controlled through their sequence: refused here) ----
    // Tweens play from the moment they are made; Pause holds one where it is, Play resumes it.
    void Play() const { detail::HandleOps::Play(node_, true); }
    void Pause() const { detail::HandleOps::Play(node_, false); }
    // Jumps to the end (an endless tween: the end of its current loop). With callbacks, OnUpdate and
    // OnComplete run (and a sequence's callbacks still ahead); OnKill runs when the completion kills it
    // (SetAutoKill) either way. A complete or killed tween is left alone.
    void Complete(bool withCallbacks = true) const { detail::HandleOps::Complete(node_, withCallbacks); }
    // Stops it where it is (first completing it, with callbacks, when `complete`); OnKill runs.
    void Kill(bool complete = false) const { detail::HandleOps::Kill(node_, complete); }

    // ---- settings: chainable, best set right after making the tween ----
    // Default Ease::OutQuad for tweens, Ease::Linear for sequences, punch and shake.
    Self& SetEase(Ease ease) {
        detail::HandleOps::SetEase(node_, ease);
        return static_cast<Self&>(*this);
    }
    Self& SetEase(EaseFunction curve) {
        detail::HandleOps::SetEase(node_, std::move(curve));
        return static_cast<Self&>(*this);
    }
    // `loops` passes (negative: endless; 0 counts as 1). Restart jumps back to the start for each pass;
    // Yoyo plays every other pass backwards. Refused for a part already in a sequence.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::HandleOps::SetLoops(node_, loops, type);
        return static_cast<Self&>(*this);
    }
    // Waits `seconds` before the first pass (once, not per loop). Refused for a part already in a sequence.
    Self& SetDelay(float seconds) {
        detail::HandleOps::SetDelay(node_, seconds);
        return static_cast<Self&>(*this);
    }
    // Real time instead of scaled time: runs while the time scale is 0. Parts follow their sequence.
    Self& SetUnscaledTime(bool unscaled = true) {
        detail::HandleOps::SetUnscaledTime(node_, unscaled);
        return static_cast<Self&>(*this);
    }
    // false keeps the tween alive at its end (IsComplete() true) until it is killed.
    Self& SetAutoKill(bool autoKill) {
        detail::HandleOps::SetAutoKill(node_, autoKill);
        return static_cast<Self&>(*this);
    }
    // Binds the tween to an object: it dies with it, without callbacks, and Tweens::Kill(target) and
    // Tweens::Complete(target) find it. The factories bind their tweens already.
    Self& SetTarget(Object& target) {
        detail::HandleOps::SetTarget(node_, target);
        return static_cast<Self&>(*this);
    }
    // After every move of the value (each frame it plays).
    Self& OnUpdate(std::function<void()> callback) {
        detail::HandleOps::OnUpdate(node_, std::move(callback));
        return static_cast<Self&>(*this);
    }
    // When it reaches its end (for a part of a looping sequence: each time the sequence passes its end).
    Self& OnComplete(std::function<void()> callback) {
        detail::HandleOps::OnComplete(node_, std::move(callback));
        return static_cast<Self&>(*this);
    }
    // When it is killed: by Kill, by finishing (SetAutoKill), or with its sequence; not when its target dies.
    Self& OnKill(std::function<void()> callback) {
        detail::HandleOps::OnKill(node_, std::move(callback));
        return static_cast<Self&>(*this);
    }

    void Reset() { node_.reset(); }

protected:
    BasicTween() = default;
    explicit BasicTween(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    std::weak_ptr<detail::TweenNode> node_;

private:
    friend class Tween;
    friend class Sequence;
    friend class Tweens;
};

class Tween final : public BasicTween<Tween> {
public:
    Tween() = default;
    template <typename Other>
    Tween(const BasicTween<Other>& other)
        : BasicTween<Tween>(other.node_) {}  // NOLINT: any handle is a Tween
};

template <typename T>
class ValueTween final : public BasicTween<ValueTween<T>> {
public:
    ValueTween() = default;

    // Starts from `value` instead of the current value. The value is set at once, so the old one never
    // shows; refused once the tween has begun.
    ValueTween& From(T value);

private:
    friend class Tweens;
    explicit ValueTween(const std::shared_ptr<detail::ValueNode<T>>& node)
        : BasicTween<ValueTween<T>>(std::weak_ptr<detail::TweenNode>(node)) {}
};

namespace detail {
void LogFromRefused();
}  // namespace detail

template <typename T>
ValueTween<T>& ValueTween<T>::From(T value) {
    const auto node = std::static_pointer_cast<detail::ValueNode<T>>(this->node_.lock());
    if (!node || node->killed)
        return *this;
    if (node->begun) {
        detail::LogFromRefused();
        return *this;
    }
    node->from = value;
    if (node->set && !node->TargetGone())
        node->set(value);
    return *this;
}

}  // namespace engine
