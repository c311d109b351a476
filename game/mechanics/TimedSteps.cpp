/*
 * Hands each action to the coroutine service with a weak reference to the current token, so
 * replacing or destroying the token silences the actions still waiting.
 */
#include "game/mechanics/TimedSteps.h"

#include <utility>

#include "foundation/timing/CoroutineManager.h"

namespace Gameplay {

void TimedSteps::After(float seconds, std::function<void()> action) {
    std::weak_ptr<char> attempt = token_;
    HolmGames::CoroutineSystem::CoroutineManager::DoAfterGivenTime(
        seconds, [attempt = std::move(attempt), action = std::move(action)] {
            if (!attempt.expired())
                action();
        });
}

}  // namespace Gameplay
