#pragma once
// Internals (see Sequence.h for the manual): a sequence is a timeline of parts and callbacks, each at a
// start time. A move of the sequence hands every part it reaches its own position (sequence time minus
// the part's start), in start order going forward and in reverse going back, so leftover time of a long
// frame flows on into later parts and each part records its from-values when the sequence reaches it.
// (A strict list of steps would not allow Insert at any time; steps are the special case of appends.)

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(TweenManager& manager);

    // Places a part (or, with a null part, a callback) at `start`; items stay ordered by start, equal
    // starts in the order added. The sequence's length grows to cover the part.
    void Add(TweenTime start, std::shared_ptr<TweenNode> part, Callback callback);
    TweenTime LastStart() const { return lastStart_; }
    void SetLastStart(TweenTime start) { lastStart_ = start; }
    bool Contains(const TweenNode& node) const;

    void MarkKilled(bool silent) override;

protected:
    void Begin() override {}
    void Render(TweenTime from, TweenTime to, bool silent) override;
    void RewindBody() override;

private:
    struct Item {
        TweenTime start;
        TweenTime length;
        std::shared_ptr<TweenNode> part;  // null for a callback
        Callback callback;
    };

    // Sequence time through the sequence's own ease (linear leaves it exact).
    TweenTime Warp(TweenTime local) const;
    // Moves the items from local time `from` to `to`; with `entry` a callback at `from` itself runs too.
    void PlaySegment(TweenTime from, TweenTime to, bool entry, bool silent);
    // The same for a stretch in which no item starts or ends.
    void PlayStretch(TweenTime from, TweenTime to, bool entry, bool silent);

    std::vector<Item> items_;
    TweenTime lastStart_ = 0;
};

}  // namespace engine::detail
