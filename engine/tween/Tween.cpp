/*
 * Carries out handle calls on a tween node that may already be gone. Each HandleOps operation
 * locks the weak reference through one shared check, so on a gone or killed node queries answer
 * false or 0 and changes do nothing. Settings are written straight into the node, while completing
 * and killing go through its manager. Loops, delay and pausing are refused with an error line once
 * the tween is part of a sequence.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/log/Logger.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

namespace {

// The node, when it is there and not killed.
std::shared_ptr<TweenNode> Live(const HandleOps::Node& handle) {
    // A killed node can still be locked while something else owns it, so the flag is tested too.
    auto node = handle.lock();
    return node && !node->killed ? node : nullptr;
}

// Timing of a part is fixed once it is placed in a sequence.
bool TimingRefused(const TweenNode& node, const char* what) {
    // A sequence reads a part's full length once, when the part is added; later changes to loops
    // or delay would no longer match its place.
    if (node.IsTopLevel())
        return false;
    Logger::Error(std::string("The ") + what + " of a tween inside a sequence cannot change");
    return true;
}

}  // namespace

void LogFromRefused() {
    Logger::Error("From() must come before the tween begins");
}

bool HandleOps::IsActive(const Node& handle) {
    return Live(handle) != nullptr;
}

bool HandleOps::IsComplete(const Node& handle) {
    const auto node = Live(handle);
    return node && node->complete;
}

bool HandleOps::IsPlaying(const Node& handle) {
    const auto node = Live(handle);
    // A tween kept alive at its end answers false whatever its playing flag says.
    return node && node->playing && !node->complete;
}

float HandleOps::Duration(const Node& handle) {
    const auto node = Live(handle);
    return node ? ToSeconds(node->duration) : 0.0f;
}

float HandleOps::FullDuration(const Node& handle) {
    const auto node = Live(handle);
    return node ? ToSeconds(node->FullLength()) : 0.0f;
}

void HandleOps::Play(const Node& handle, bool play) {
    if (const auto node = Live(handle)) {
        if (!node->IsTopLevel()) {
            Logger::Error(
                "A tween inside a sequence cannot be paused or played on its own; use its sequence");
            return;
        }
        // Only the flag changes, so Play does not restart a complete tween.
        node->playing = play;
    }
}

void HandleOps::Complete(const Node& handle, bool withCallbacks) {
    // The local pointer keeps the node allocated while callbacks run, even if one of them resets
    // the handle.
    if (const auto node = Live(handle))
        node->Manager().Complete(*node, withCallbacks);
}

void HandleOps::Kill(const Node& handle, bool complete) {
    if (const auto node = Live(handle))
        node->Manager().Kill(*node, complete);
}

void HandleOps::SetEase(const Node& handle, Ease ease) {
    if (const auto node = Live(handle)) {
        node->ease = ease;
        // Drops an earlier custom curve so that the named ease takes effect.
        node->customEase = nullptr;
    }
}

void HandleOps::SetEase(const Node& handle, EaseFunction curve) {
    if (const auto node = Live(handle))
        node->customEase = std::move(curve);
}

void HandleOps::SetLoops(const Node& handle, int loops, LoopType type) {
    // The null test comes first: a gone tween is ignored without an error line.
    if (const auto node = Live(handle); node && !TimingRefused(*node, "loops")) {
        node->loops = loops;
        node->loopType = type;
    }
}

void HandleOps::SetDelay(const Node& handle, float seconds) {
    if (const auto node = Live(handle); node && !TimingRefused(*node, "delay"))
        node->delay = ToTweenTime(seconds);
}

void HandleOps::SetUnscaledTime(const Node& handle, bool unscaled) {
    if (const auto node = Live(handle))
        node->unscaled = unscaled;
}

void HandleOps::SetAutoKill(const Node& handle, bool autoKill) {
    if (const auto node = Live(handle))
        node->autoKill = autoKill;
}

void HandleOps::SetTarget(const Node& handle, Object& target) {
    if (const auto node = Live(handle))
        node->target = Ref<Object>(&target);
}

void HandleOps::OnUpdate(const Node& handle, std::function<void()> callback) {
    // One callback is held per event; a second call replaces the first.
    if (const auto node = Live(handle))
        node->onUpdate = MakeCallback(std::move(callback));
}

void HandleOps::OnComplete(const Node& handle, std::function<void()> callback) {
    if (const auto node = Live(handle))
        node->onComplete = MakeCallback(std::move(callback));
}

void HandleOps::OnKill(const Node& handle, std::function<void()> callback) {
    if (const auto node = Live(handle))
        node->onKill = MakeCallback(std::move(callback));
}

}  // namespace engine::detail
