#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// A frame passes at most this many whole loops one by one; beyond that (a tiny loop and a long stall)
// the loops in between are skipped rather than stalling the frame.
constexpr TweenTime kMaxLoopsPerMove = 1000;
}  // namespace

SequenceNode::SequenceNode(TweenManager& manager) : TweenNode(manager) {
    ease = Ease::Linear;  // a sequence plays its parts' times as they are unless told otherwise
}

void SequenceNode::Add(TweenTime start, std::shared_ptr<TweenNode> part, Callback callback) {
    const TweenTime length = part ? part->FullLength() : 0;
    const auto at = std::upper_bound(items_.begin(), items_.end(), start,
                                     [](TweenTime s, const Item& item) { return s < item.start; });
    items_.insert(at, Item{start, length, std::move(part), std::move(callback)});
    lastStart_ = start;
    const TweenTime end = length > kEndless - start ? kEndless : start + length;
    duration = std::max(duration, end);
}

bool SequenceNode::Contains(const TweenNode& node) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return item.part.get() == &node; });
}

void SequenceNode::MarkKilled(bool silent) {
    if (killed)
        return;
    for (const Item& item : items_) {
        if (item.part)
            item.part->MarkKilled(silent);
    }
    TweenNode::MarkKilled(silent);
}

TweenTime SequenceNode::Warp(TweenTime local) const {
    if (!customEase && ease == Ease::Linear)
        return local;
    if (duration == 0)
        return 0;
    const float t = static_cast<float>(static_cast<double>(local) / static_cast<double>(duration));
    const TweenTime warped = std::llround(static_cast<double>(EaseAt(t)) * static_cast<double>(duration));
    return std::clamp(warped, TweenTime{0}, duration);
}

void SequenceNode::Render(TweenTime from, TweenTime to, bool silent) {
    const bool entering = from < 0;
    const LoopPosition a = Locate(entering ? 0 : from);
    const LoopPosition b = Locate(to);
    if (entering || to >= from) {
        TweenTime first = a.loop;
        if (b.loop - first > kMaxLoopsPerMove) {
            first = b.loop - kMaxLoopsPerMove;
            RewindBody();
        }
        for (TweenTime loop = first; loop <= b.loop; ++loop) {
            const bool firstLoop = loop == a.loop;
            const TweenTime ra = firstLoop ? a.raw : 0;
            const TweenTime rb = loop == b.loop ? b.raw : duration;
            // A restart jumps back to the start: parts rewind, and callbacks at time 0 run again. A yoyo
            // turns around in place.
            const bool restart = !firstLoop && loopType == LoopType::Restart;
            if (restart)
                RewindBody();
            PlaySegment(Warp(Directed(loop, ra)), Warp(Directed(loop, rb)), firstLoop ? entering : restart,
                        silent);
            if (killed)
                return;
        }
        return;
    }
    // Backwards: only when a parent sequence plays this one in reverse.
    for (TweenTime loop = a.loop; loop >= b.loop; --loop) {
        const bool firstLoop = loop == a.loop;
        const TweenTime ra = firstLoop ? a.raw : duration;
        const TweenTime rb = loop == b.loop ? b.raw : 0;
        if (!firstLoop && loopType == LoopType::Restart) {
            for (const Item& item : items_) {
                if (item.part)
                    item.part->Goto(item.part->FullLength(), true);
            }
        }
        PlaySegment(Warp(Directed(loop, ra)), Warp(Directed(loop, rb)), false, silent);
        if (killed)
            return;
    }
}

void SequenceNode::RewindBody() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->part)
            it->part->Rewind();
    }
}

void SequenceNode::PlaySegment(TweenTime from, TweenTime to, bool entry, bool silent) {
    // Cut the move at every start and end it passes, so that what happens in a long frame happens in
    // time order: a short part completes before a long one that began with it.
    const TweenTime low = std::min(from, to);
    const TweenTime high = std::max(from, to);
    std::vector<TweenTime> stops;
    for (const Item& item : items_) {
        const TweenTime end = item.length > kEndless - item.start ? kEndless : item.start + item.length;
        for (const TweenTime at : {item.start, end}) {
            if (at > low && at < high)
                stops.push_back(at);
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (to < from)
        std::reverse(stops.begin(), stops.end());
    TweenTime at = from;
    for (const TweenTime stop : stops) {
        PlayStretch(at, stop, entry, silent);
        if (killed)
            return;
        at = stop;
        entry = false;
    }
    PlayStretch(at, to, entry, silent);
}

void SequenceNode::PlayStretch(TweenTime from, TweenTime to, bool entry, bool silent) {
    // Items are not added once a sequence has started, so indexes stay valid while callbacks run.
    if (to > from || (to == from && entry)) {
        for (const Item& item : items_) {
            if (item.start > to)
                break;  // ordered by start: nothing later is reached
            if (!item.part) {
                if (!silent && (entry ? item.start >= from : item.start > from))
                    Fire(item.callback);
            } else {
                TweenNode& part = *item.part;
                const TweenTime partTime = std::clamp(to - item.start, TweenTime{0}, item.length);
                if (!part.started || part.elapsed != partTime)
                    part.Goto(partTime, silent);
            }
            if (killed)
                return;
        }
    } else if (to < from) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            const Item& item = *it;
            if (item.start > from)
                continue;  // not reached in this pass
            if (!item.part) {
                if (!silent && item.start >= to && item.start < from)
                    Fire(item.callback);
            } else {
                TweenNode& part = *item.part;
                const TweenTime partTime = std::clamp(to - item.start, TweenTime{0}, item.length);
                if (part.elapsed != partTime)
                    part.Goto(partTime, silent);
            }
            if (killed)
                return;
        }
    }
}

}  // namespace engine::detail
