#pragma once
// Connects a world to the engine's process-wide services, so the game and tests run the same frame:
//
//   input        the Input stage starts each frame's input state (Input::BeginFrame with the frame number
//                and the world's unscaled time)
//   preferences  the current preference store is saved when the application pauses and when it quits
//
// The returned object undoes both when destroyed; keep it alive as long as the world runs.

#include <memory>

#include "engine/core/World.h"

namespace engine {

class StandardServices {
public:
    explicit StandardServices(World& world);
    ~StandardServices();
    StandardServices(const StandardServices&) = delete;
    StandardServices& operator=(const StandardServices&) = delete;

private:
    World& world_;
    EventToken inputHook_;
    EventToken pausedSubscription_;
    EventToken quittingSubscription_;
};

}  // namespace engine
