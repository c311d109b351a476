#include "foundation/timing/ComponentExtensions.h"

#include <utility>

#include "engine/log/Logger.h"

namespace {

engine::Routine OneShot(engine::Wait instruction, std::function<void()> action) {
    co_await instruction;
    action();
}

}  // namespace

void ComponentExtensions::StartCoroutineSafely(engine::Component& component, RoutineSlot& variable,
                                               engine::Routine enumerator) {
    if (variable.HoldsRoutine())
        component.StopRoutine(variable.handle_);
    // The new routine's first step runs inside the start; when it restarts through this slot itself, the
    // slot keeps that newer routine.
    variable.handle_ = {};
    engine::RoutineHandle started = component.StartRoutine(std::move(enumerator));
    if (!variable.HoldsRoutine())
        variable.handle_ = std::move(started);
}

void ComponentExtensions::StopCoroutineSafely(engine::Component& component, RoutineSlot& iEnumerator) {
    if (!iEnumerator.HoldsRoutine())
        return;
    component.StopRoutine(iEnumerator.handle_);
    iEnumerator.handle_ = {};
}

void ComponentExtensions::StopCoroutineSafely(engine::Component& component,
                                              const engine::RoutineHandle& coroutine) {
    if (!coroutine.IsEmpty())
        component.StopRoutine(coroutine);
}

void ComponentExtensions::Invoke(engine::Component& component, float delay, std::function<void()> action) {
    Invoke(component, engine::WaitForSeconds(delay), std::move(action));
}

engine::RoutineHandle ComponentExtensions::Invoke(engine::Component& component, engine::Wait instruction,
                                                  std::function<void()> action) {
    // An empty action would only fail once the wait is over, far from the caller.
    if (!action) {
        engine::Logger::Error("ComponentExtensions::Invoke needs an action");
        return {};
    }
    return component.StartRoutine(OneShot(std::move(instruction), std::move(action)));
}
