#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine::detail {

namespace {

struct Installed {
    World* world;
    std::weak_ptr<TweenManager> manager;
};

std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    return registry;
}

TweenTime SaturatingAdd(TweenTime a, TweenTime b) {
    return a > kEndless - b ? kEndless : a + b;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager& TweenManager::Of(World& world) {
    auto& registry = Registry();
    std::erase_if(registry, [](const Installed& entry) { return entry.manager.expired(); });
    for (const Installed& entry : registry) {
        if (entry.world == &world)
            return *entry.manager.lock();
    }
    auto manager = std::make_shared<TweenManager>(world);
    // The hook owns the manager: when the world's frame loop goes, its tweens go with it.
    world.Loop().AddHook(Stage::Tweens, [manager] { manager->Tick(); });
    registry.push_back({&world, manager});
    return *manager;
}

TweenManager& TweenManager::Current() {
    return Of(World::Current());
}

void TweenManager::Adopt(std::shared_ptr<TweenNode> node) {
    // Time counts from the frame the tween was made in, so a tween made before this frame's Tweens stage
    // moves by nothing in it, and one made at any other moment moves by the whole next frame.
    node->lastScaled = world_.GetTime().ScaledNanoseconds();
    node->lastUnscaled = world_.GetTime().UnscaledNanoseconds();
    nodes_.push_back(std::move(node));
}

void TweenManager::Tick() {
    struct TickScope {
        explicit TickScope(bool& flag) : ticking(flag) { ticking = true; }
        ~TickScope() { ticking = false; }
        bool& ticking;
    };
    const TimeState& time = world_.GetTime();
    const TweenTime scaled = time.ScaledNanoseconds();
    const TweenTime unscaled = time.UnscaledNanoseconds();
    {
        const TickScope scope(ticking_);
        // Tweens made by callbacks during the walk wait for the next frame: a zero-length tween that
        // restarts itself from its completion runs once per frame instead of forever.
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<TweenNode> node = nodes_[i];
            if (node->killed || !node->IsTopLevel())
                continue;
            const TweenTime delta =
                node->unscaled ? unscaled - node->lastUnscaled : scaled - node->lastScaled;
            node->lastScaled = scaled;
            node->lastUnscaled = unscaled;
            if (node->TargetGone()) {
                node->MarkKilled(true);  // its callbacks may well reach for the object that is gone
                continue;
            }
            if (!node->playing || node->complete || delta < 0)
                continue;
            node->Goto(SaturatingAdd(node->elapsed, delta), false);
            AfterMove(*node);
        }
    }
    Sweep();
}

void TweenManager::AfterMove(TweenNode& node) {
    if (!node.killed && node.complete && node.autoKill)
        node.MarkKilled(false);
}

bool TweenManager::RefuseNested(const TweenNode& node, const char* what) const {
    if (node.IsTopLevel())
        return false;
    Logger::Error(std::string("A tween inside a sequence cannot be ") + what +
                  " on its own; use its sequence");
    return true;
}

void TweenManager::Complete(TweenNode& node, bool withCallbacks) {
    if (node.killed || RefuseNested(node, "completed"))
        return;
    if (node.TargetGone()) {
        node.MarkKilled(true);
        return;
    }
    if (node.complete)
        return;
    if (node.busy) {
        Logger::Error("A tween cannot be completed from its own callbacks");
        return;
    }
    node.Finish(!withCallbacks);
    AfterMove(node);
}

void TweenManager::Kill(TweenNode& node, bool complete) {
    if (node.killed || RefuseNested(node, "killed"))
        return;
    if (node.TargetGone()) {
        node.MarkKilled(true);
        return;
    }
    if (complete)
        Complete(node, true);
    node.MarkKilled(false);
}

std::vector<std::shared_ptr<TweenNode>> TweenManager::Matching(const Ref<Object>& target) const {
    std::vector<std::shared_ptr<TweenNode>> found;
    if (target.IsEmpty())
        return found;
    for (const auto& node : nodes_) {
        if (!node->killed && node->IsTopLevel() && node->target == target)
            found.push_back(node);
    }
    return found;
}

int TweenManager::KillTarget(const Ref<Object>& target, bool complete) {
    int count = 0;
    // A copy: callbacks may make or kill tweens while these are killed.
    for (const auto& node : Matching(target)) {
        if (node->killed)
            continue;
        Kill(*node, complete);
        ++count;
    }
    return count;
}

int TweenManager::CompleteTarget(const Ref<Object>& target, bool withCallbacks) {
    int count = 0;
    for (const auto& node : Matching(target)) {
        if (node->killed || node->complete)
            continue;
        Complete(*node, withCallbacks);
        ++count;
    }
    return count;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        nodes_.begin(), nodes_.end(), [](const auto& node) { return !node->killed && node->IsTopLevel(); }));
}

void TweenManager::Sweep() {
    // Only between walks: the walk above goes by index.
    if (ticking_)
        return;
    std::erase_if(nodes_, [](const auto& node) { return node->killed || !node->IsTopLevel(); });
}

}  // namespace engine::detail
