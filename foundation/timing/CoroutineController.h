#pragma once
// The older timing service: routines and delayed actions hosted by one scene component, reached through
// SceneSingleton<CoroutineController>::Instance() (found, or created on a new root object
// "~CoroutineController").
//
//   Begin(routine)                   starts it on the controller; returns the handle
//   End(handle)                      stops it on the controller; an empty handle does nothing
//   DoAfterGivenTime(t, a)           runs a after t seconds of scaled time; returns the handle
//   DoAfterGivenUnscaledTime(t, a)   the same in real time
//   DoAfterFixedUpdate(a)            after a scaled wait of the fixed step length, read at the call
//
// Unlike CoroutineManager an empty action is allowed: the wait runs and nothing is called. Actions never
// run inside the scheduling call, run at most once, and die with the controller. Main thread only.

#include <functional>

#include "engine/core/Routine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace Helper::CoroutineSystem {

class CoroutineController : public Helper::Patterns::Singleton::SceneSingleton<CoroutineController> {
public:
    static engine::RoutineHandle Begin(engine::Routine enumerator);
    static void End(const engine::RoutineHandle& coroutine);
    static engine::RoutineHandle DoAfterGivenTime(float waitTime, std::function<void()> actionToInvoke);
    static engine::RoutineHandle DoAfterGivenUnscaledTime(float waitTime,
                                                          std::function<void()> actionToInvoke);
    static void DoAfterFixedUpdate(std::function<void()> actionToInvoke);

private:
    static engine::Routine Wait(float time, std::function<void()> onCompleted);
    static engine::Routine WaitUnscaled(float time, std::function<void()> onCompleted);
};

}  // namespace Helper::CoroutineSystem
