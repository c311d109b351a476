#include "foundation/timing/CoroutineManager.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Logger.h"

namespace HolmGames::CoroutineSystem {

engine::RoutineHandle CoroutineManager::DoAfterGivenTime(float waitTime,
                                                         std::function<void()> actionToInvoke) {
    const bool hasAction = static_cast<bool>(actionToInvoke);
    return StartDelayed("DoAfterGivenTime", Wait(waitTime, std::move(actionToInvoke)), hasAction);
}

engine::RoutineHandle CoroutineManager::DoAfterGivenUnscaledTime(float waitTime,
                                                                 std::function<void()> actionToInvoke) {
    const bool hasAction = static_cast<bool>(actionToInvoke);
    return StartDelayed("DoAfterGivenUnscaledTime", WaitUnscaled(waitTime, std::move(actionToInvoke)),
                        hasAction);
}

void CoroutineManager::DoAfterUpdate(std::function<void()> actionToInvoke) {
    const bool hasAction = static_cast<bool>(actionToInvoke);
    StartDelayed("DoAfterUpdate", Wait(engine::Time::DeltaTime(), std::move(actionToInvoke)), hasAction);
}

void CoroutineManager::DoAfterFixedUpdate(std::function<void()> actionToInvoke) {
    const bool hasAction = static_cast<bool>(actionToInvoke);
    StartDelayed("DoAfterFixedUpdate", Wait(engine::Time::FixedDeltaTime(), std::move(actionToInvoke)),
                 hasAction);
}

engine::RoutineHandle CoroutineManager::StartDelayed(const char* operation, engine::Routine routine,
                                                     bool hasAction) {
    // An empty action would only fail once the wait is over, far from the caller.
    if (!hasAction) {
        engine::Logger::Error(std::string("CoroutineManager::") + operation + " needs an action");
        return {};
    }
    return Instance().StartRoutine(std::move(routine));
}

engine::RoutineHandle CoroutineManager::StartChildCoroutine(engine::Routine method) {
    return Instance().StartRoutine(std::move(method));
}

void CoroutineManager::StartChildCoroutine(std::string_view method) {
    Instance().StartRoutine(method);
}

void CoroutineManager::StopChildCoroutine(const engine::RoutineHandle& method) {
    if (method.IsEmpty())
        return;
    Instance().StopRoutine(method);
}

void CoroutineManager::StopChildCoroutine(std::string_view method) {
    Instance().StopRoutine(method);
}

engine::Routine CoroutineManager::ProcessMultipleCoroutines(std::vector<engine::Routine> coroutineArray,
                                                            std::function<void()> actionToInvoke) {
    return Chain(engine::Ref<CoroutineManager>(this), std::move(coroutineArray), std::move(actionToInvoke));
}

engine::Routine CoroutineManager::Wait(float time, std::function<void()> actionToInvoke) {
    co_await engine::WaitForSeconds(time);
    actionToInvoke();
}

engine::Routine CoroutineManager::WaitUnscaled(float time, std::function<void()> actionToInvoke) {
    co_await engine::WaitForRealSeconds(time);
    actionToInvoke();
}

engine::Routine CoroutineManager::Chain(engine::Ref<CoroutineManager> manager,
                                        std::vector<engine::Routine> routines,
                                        std::function<void()> actionToInvoke) {
    // The chain may be hosted elsewhere, so the manager is looked up again before each start.
    for (engine::Routine& routine : routines) {
        CoroutineManager* host = manager.Get();
        if (host == nullptr)
            co_return;
        co_await host->StartRoutine(std::move(routine));
    }
    if (actionToInvoke)
        actionToInvoke();
}

}  // namespace HolmGames::CoroutineSystem
