#pragma once
// Internals (see Tweens.h for the manual): the tweens of one world. The manager is made on the first
// tween of a world and lives in that world's Tweens-stage hook, so it goes with the world's frame loop
// and a later world at the same address starts with a fresh one.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenNode.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::detail {

class TweenManager {
public:
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(World& world);
    // The manager of World::Current(); throws std::logic_error when no world exists.
    static TweenManager& Current();

    template <typename Node>
    std::shared_ptr<Node> Create() {
        auto node = std::make_shared<Node>(*this);
        Adopt(node);
        return node;
    }

    // The Tweens stage: every top-level tween present when the stage began moves by its frame time.
    void Tick();

    // Top-level control; a part of a sequence is refused with an error line.
    void Complete(TweenNode& node, bool withCallbacks);
    void Kill(TweenNode& node, bool complete);
    int KillTarget(const Ref<Object>& target, bool complete);
    int CompleteTarget(const Ref<Object>& target, bool withCallbacks);
    std::size_t ActiveCount() const;

private:
    void Adopt(std::shared_ptr<TweenNode> node);
    bool RefuseNested(const TweenNode& node, const char* what) const;
    void AfterMove(TweenNode& node);
    std::vector<std::shared_ptr<TweenNode>> Matching(const Ref<Object>& target) const;
    void Sweep();

    World& world_;
    std::vector<std::shared_ptr<TweenNode>> nodes_;  // top-level, plus killed or adopted ones until a sweep
    bool ticking_ = false;
};

}  // namespace engine::detail
