#include "foundation/timing/CoroutineController.h"

#include <utility>

#include "engine/core/Time.h"

namespace Helper::CoroutineSystem {

engine::RoutineHandle CoroutineController::Begin(engine::Routine enumerator) {
    return Instance().StartRoutine(std::move(enumerator));
}

void CoroutineController::End(const engine::RoutineHandle& coroutine) {
    if (coroutine.IsEmpty())
        return;
    Instance().StopRoutine(coroutine);
}

engine::RoutineHandle CoroutineController::DoAfterGivenTime(float waitTime,
                                                            std::function<void()> actionToInvoke) {
    return Begin(Wait(waitTime, std::move(actionToInvoke)));
}

engine::RoutineHandle CoroutineController::DoAfterGivenUnscaledTime(float waitTime,
                                                                    std::function<void()> actionToInvoke) {
    return Begin(WaitUnscaled(waitTime, std::move(actionToInvoke)));
}

void CoroutineController::DoAfterFixedUpdate(std::function<void()> actionToInvoke) {
    Begin(Wait(engine::Time::FixedDeltaTime(), std::move(actionToInvoke)));
}

engine::Routine CoroutineController::Wait(float time, std::function<void()> onCompleted) {
    co_await engine::WaitForSeconds(time);
    if (onCompleted)
        onCompleted();
}

engine::Routine CoroutineController::WaitUnscaled(float time, std::function<void()> onCompleted) {
    co_await engine::WaitForRealSeconds(time);
    if (onCompleted)
        onCompleted();
}

}  // namespace Helper::CoroutineSystem
