/*
 * Builds a sequence by placing tweens, callbacks and gaps on the time line of a node held through
 * a weak handle. The adding calls choose a start time and pass it to Place, which does the checks;
 * AppendInterval checks for itself because it only moves the end. On a dead node nothing is
 * placed, and refusals are logged rather than thrown, so a chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/log/Logger.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

namespace {

// Place swaps this marker for the current duration, once it knows that the node is alive.
constexpr detail::TweenTime kAtEnd = -1;

detail::TweenTime AtTime(float seconds) {
    if (seconds < 0.0f)
        Logger::Error("A sequence time before 0 is taken as 0");
    return detail::ToTweenTime(seconds);
}

}  // namespace

Sequence& Sequence::Append(const Tween& part) {
    Place(kAtEnd, &part, nullptr);
    return *this;
}

Sequence& Sequence::Join(const Tween& part) {
    const auto node = std::static_pointer_cast<detail::SequenceNode>(node_.lock());
    if (node)
        Place(node->LastStart(), &part, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& part) {
    Place(AtTime(atSeconds), &part, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    const auto node = std::static_pointer_cast<detail::SequenceNode>(node_.lock());
    if (!node || node->killed)
        return *this;
    if (node->begun || node->elapsed > 0 || !node->IsTopLevel()) {
        Logger::Error("A sequence cannot grow once it has begun or has become part of another");
        return *this;
    }
    // Must come before the duration grows. With 2 s so far and a 1 s gap, the last start becomes 2
    // s and the end 3 s.
    node->SetLastStart(node->duration);
    node->duration += detail::ToTweenTime(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Place(kAtEnd, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Place(AtTime(atSeconds), nullptr, std::move(callback));
    return *this;
}

void Sequence::Place(detail::TweenTime start, const Tween* part, std::function<void()> callback) {
    const auto node = std::static_pointer_cast<detail::SequenceNode>(node_.lock());
    if (!node || node->killed)
        return;
    if (node->begun || node->elapsed > 0 || !node->IsTopLevel()) {
        Logger::Error("A sequence cannot grow once it has begun or has become part of another");
        return;
    }
    if (start == kAtEnd)
        start = node->duration;
    if (part == nullptr) {
        if (callback)
            node->Add(start, nullptr, detail::MakeCallback(std::move(callback)));
        return;
    }
    const auto child = part->node_.lock();
    if (!child || child->killed) {
        Logger::Error("A sequence cannot take a tween that is gone");
        return;
    }
    // The identity test is needed because a fresh sequence would pass the other three and become
    // its own parent.
    if (child.get() == node.get() || !child->IsTopLevel() || child->begun || child->elapsed > 0) {
        Logger::Error(
            "A sequence takes only a fresh tween: not itself, not one already playing or in a sequence");
        return;
    }
    if (&child->Manager() != &node->Manager()) {
        Logger::Error("A sequence cannot take a tween of another world");
        return;
    }
    // Stands after every refusal, so a rejected tween keeps its own loop count.
    if (child->FullLength() == detail::kEndless)
        child->loops = 1;  // an endless part would never let the sequence end
    // A plain pointer, so the part does not keep its sequence alive.
    child->parent = node.get();
    node->Add(start, child, nullptr);
}

}  // namespace engine
