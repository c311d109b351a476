/*
 * Moves a tween along its own timeline and decides when values are rendered and callbacks run.
 * Goto does the work: it clamps the position, strips the delay, calls Begin on the first entry,
 * then Render, and settles completion. Finish reaches the end through Goto, while Rewind clears
 * the pass so that Goto can enter the body again. Callbacks may kill the node, so killed is tested
 * again after they run.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine::detail {

TweenTime ToTweenTime(float seconds) {
    // Negated so that NaN, for which > is false, returns 0 too.
    if (!(seconds > 0.0f))
        return 0;
    // A billion seconds is beyond any animation and keeps every sum of times far from overflowing.
    const double clamped = std::min(static_cast<double>(seconds), 1e9);
    return std::llround(clamped * 1e6) * 1000;
}

float ToSeconds(TweenTime time) {
    if (time == kEndless)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(static_cast<double>(time) / 1e9);
}

Callback MakeCallback(std::function<void()> fn) {
    if (!fn)
        return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

TweenNode::TweenNode(TweenManager& manager) : manager_(manager) {}

int TweenNode::EffectiveLoops() const {
    // A zero duration makes even endless loops play once, which keeps FullLength finite and spares
    // Finish a division by zero.
    if (duration == 0 || loops == 0)
        return 1;
    return loops < 0 ? -1 : loops;
}

TweenTime TweenNode::FullLength() const {
    const int n = EffectiveLoops();
    if (n < 0)
        return kEndless;
    // Tests by division, since duration * n could overflow; n is at least 1 here. A total that
    // does not fit counts as endless.
    if (duration > (kEndless - delay) / n)
        return kEndless;
    return delay + duration * n;
}

TweenNode::LoopPosition TweenNode::Locate(TweenTime body) const {
    if (duration == 0)
        return {0, 0};
    const TweenTime full = FullLength();
    // Without this case the exact end would fall into a loop past the last one: with duration 100
    // and 3 loops, body 300 gives {2, 100}, not {3, 0}.
    if (full != kEndless && body >= full - delay)
        return {EffectiveLoops() - 1, duration};
    // A loop's start belongs to that loop: a restart shows its first frame the moment it begins.
    return {body / duration, body % duration};
}

TweenTime TweenNode::Directed(TweenTime loop, TweenTime raw) const {
    return (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - raw : raw;
}

void TweenNode::Goto(TweenTime position, bool silent) {
    if (killed || TargetGone())
        return;
    const BusyScope scope(*this);
    const TweenTime full = FullLength();
    position = std::clamp<TweenTime>(position, 0, full);
    const TweenTime from = elapsed;
    elapsed = position;
    if (!started) {
        if (position < delay)
            return;  // still in its delay
        started = true;
        // begun outlives Rewind, so a second pass keeps the from-values of the first.
        if (!begun) {
            begun = true;
            Begin();
        }
        Render(-1, position - delay, silent);
    } else {
        if (position == from)
            return;
        // An entered node moved back into its delay renders the start of its body, since both ends
        // are raised to 0.
        Render(std::max<TweenTime>(from - delay, 0), std::max<TweenTime>(position - delay, 0), silent);
    }
    if (killed)
        return;
    if (!silent) {
        Fire(onUpdate);
        if (killed)
            return;
    }
    const bool atEnd = full != kEndless && position >= full;
    if (!atEnd) {
        complete = false;  // a parent playing backwards takes the end back
    } else if (!complete) {
        complete = true;
        if (!silent)
            Fire(onComplete);
    }
}

void TweenNode::Rewind() {
    if (killed)
        return;
    if (started) {
        const BusyScope scope(*this);
        RewindBody();
    }
    elapsed = 0;
    started = false;
    complete = false;
}

void TweenNode::RewindBody() {
    Render(std::max<TweenTime>(elapsed - delay, 0), 0, true);
}

void TweenNode::Finish(bool silent) {
    if (killed || complete)
        return;
    if (FullLength() == kEndless) {
        // Endless loops end with the loop they are in.
        const TweenTime body = std::max<TweenTime>(elapsed - delay, 0);
        // With duration 100 and body 250 this is 3, so the body now ends at 300. Writing loops
        // makes the node finite from here on.
        const TweenTime current = body / duration + 1;
        loops = current > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                          : static_cast<int>(current);
    }
    Goto(FullLength(), silent);
    if (killed || complete)
        return;
    // Already at the end without having completed (an endless tween stopped on a loop boundary).
    complete = true;
    if (!silent)
        Fire(onComplete);
}

void TweenNode::MarkKilled(bool silent) {
    if (killed)
        return;
    killed = true;
    if (!silent)
        Fire(onKill);
}

void TweenNode::Fire(const Callback& callback) {
    if (callback) {
        const Callback hold = callback;
        (*hold)();
    }
}

}  // namespace engine::detail
