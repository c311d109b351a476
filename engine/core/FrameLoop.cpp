/*
 * Keeps one event per stage, indexed by the stage's enum value, so adding, removing and running
 * hooks touch only that stage's list.
 */
#include "engine/core/FrameLoop.h"

#include <utility>

namespace engine {

EventToken FrameLoop::AddHook(Stage stage, std::function<void()> hook) {
    return hooks_[static_cast<std::size_t>(stage)].Subscribe(std::move(hook));
}

bool FrameLoop::RemoveHook(Stage stage, EventToken token) {
    return hooks_[static_cast<std::size_t>(stage)].Unsubscribe(token);
}

void FrameLoop::RunHooks(Stage stage) {
    hooks_[static_cast<std::size_t>(stage)].Raise();
}

}  // namespace engine
