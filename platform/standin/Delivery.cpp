/*
 * Posts work to the current world's main-thread queue, or discards it when there is none.
 */
#include "platform/standin/Delivery.h"

#include "engine/core/World.h"

namespace platform {

void PostToMainThread(std::function<void()> work) {
    if (engine::World* world = engine::World::TryCurrent())
        world->MainThread().Post(std::move(work));
}

}  // namespace platform
