#pragma once
// Internals of the tween kit (read Tweens.h for the manual): the node every tween and sequence is, its
// clock and the one contract all nodes keep. A node is moved to a position on its own timeline
// (delay, then its loops); on first reaching its body it records its from-values (Begin), and each move
// renders the value for that position (Render). Eases and loops only map the position, so sequences
// compose nodes by handing each part its own position.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenManager;
class SequenceNode;

using TweenTime = std::int64_t;  // nanoseconds
inline constexpr TweenTime kEndless = std::numeric_limits<TweenTime>::max();

// Seconds to tween time in whole microseconds, as routine waits count, so the steps of a manual clock
// land exactly on float durations such as 0.15f. Negative and NaN are 0.
TweenTime ToTweenTime(float seconds);
float ToSeconds(TweenTime time);

using Callback = std::shared_ptr<const std::function<void()>>;
Callback MakeCallback(std::function<void()> fn);

class TweenNode {
public:
    explicit TweenNode(TweenManager& manager);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenManager& Manager() const { return manager_; }

    // ---- settings ----
    TweenTime delay = 0;
    TweenTime duration = 0;  // one loop
    int loops = 1;           // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseFunction customEase;  // wins over `ease` when set
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    Ref<Object> target;  // empty: bound to nothing
    Callback onUpdate, onComplete, onKill;

    // ---- state ----
    TweenTime elapsed = 0;  // position on the whole timeline, delay included
    bool begun = false;     // from-values recorded (once for the node's life)
    bool started = false;   // the body was entered in this pass (a restart of a parent clears it)
    bool complete = false;
    bool killed = false;
    SequenceNode* parent = nullptr;  // set while the node is a part of a sequence
    bool busy = false;               // moving or rendering: its own callbacks may not move it again
    TweenTime lastScaled = 0, lastUnscaled = 0;  // world time the node last saw

    // Loops as played: a loop of no length plays once, whatever was asked.
    int EffectiveLoops() const;
    TweenTime FullLength() const;  // delay + loops; kEndless when endless
    bool TargetGone() const { return !target.IsEmpty() && target.Get() == nullptr; }
    bool IsTopLevel() const { return parent == nullptr; }

    // Moves to `position` (clamped to the timeline) and renders it; callbacks run unless `silent`.
    void Goto(TweenTime position, bool silent);
    // Back to the start of the body, values included, as if not yet entered (from-values are kept).
    void Rewind();
    // To the end: OnComplete (unless silent) even for endless loops, which end with their current loop.
    void Finish(bool silent);
    // Marks this node (and its parts) killed; OnKill runs unless silent.
    virtual void MarkKilled(bool silent);

    float EaseAt(float t) const { return customEase ? customEase(t) : EvaluateEase(ease, t); }
    // Runs a callback; holds it, so that it may replace or kill its own node while it runs.
    static void Fire(const Callback& callback);

protected:
    struct LoopPosition {
        TweenTime loop;
        TweenTime raw;  // 0..duration into the loop
    };
    // Where a body position lies: loop index and time into it.
    LoopPosition Locate(TweenTime body) const;
    // Time into a loop as played: odd loops of a yoyo run backwards.
    TweenTime Directed(TweenTime loop, TweenTime raw) const;
    // Renders the body back to its start, silently.
    virtual void RewindBody();

    struct BusyScope {
        explicit BusyScope(TweenNode& n) : node(n), was(n.busy) { n.busy = true; }
        ~BusyScope() { node.busy = was; }
        TweenNode& node;
        bool was;
    };

    // Records the from-values.
    virtual void Begin() = 0;
    // Renders the body moving from `from` (-1: just entered) to `to`.
    virtual void Render(TweenTime from, TweenTime to, bool silent) = 0;

private:
    TweenManager& manager_;
};

}  // namespace detail
}  // namespace engine
