#pragma once
// The stages of a frame, and the hooks other modules hang on them (input, physics, tweens, render, ...).
//
// One frame (World::RunFrame), in order:
//   Input        poll input                            hooks only
//   Physics      per fixed step: FixedUpdate, then the Physics hooks (a frame may have 0..n steps)
//   Update       pending Starts, then Update
//   Routines     routines whose waits are over
//   Tweens       hooks only
//   LateUpdate   LateUpdate
//   Render       hooks only
//   EndOfFrame   deferred destruction, then a requested scene load, then the EndOfFrame hooks
//   MainThread   the main-thread queue drains
//
// AddHook(stage, fn) adds fn after the engine's own work of that stage, after earlier hooks of it.
// Hooks may be added or removed while hooks run (a removed hook is not called again).

#include <array>
#include <cstddef>
#include <functional>

#include "engine/core/Event.h"

namespace engine {

enum class Stage { Input, Physics, Update, Routines, Tweens, LateUpdate, Render, EndOfFrame, MainThread };

class FrameLoop {
public:
    EventToken AddHook(Stage stage, std::function<void()> hook);
    bool RemoveHook(Stage stage, EventToken token);
    void RunHooks(Stage stage);

private:
    static constexpr std::size_t kStageCount = static_cast<std::size_t>(Stage::MainThread) + 1;
    std::array<Event<>, kStageCount> hooks_;
};

}  // namespace engine
