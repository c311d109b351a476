#pragma once
// The timing service: delayed actions and routines hosted by one scene component, the manager.
// Every static operation reaches the manager through SceneSingleton<CoroutineManager>::Instance() (found in
// the loaded scenes, or created on a new root object "~CoroutineManager").
//
//   DoAfterGivenTime(t, a)           runs a after t seconds of scaled (game) time; returns the handle
//   DoAfterGivenUnscaledTime(t, a)   the same in real time (keeps counting while the time scale is 0)
//   DoAfterUpdate(a)                 after a scaled wait of this frame's delta time, read at the call
//                                    (a timed wait of one frame's length, not "the next update")
//   DoAfterFixedUpdate(a)            after a scaled wait of the fixed step length, read at the call
//   StartChildCoroutine(routine)     starts it on the manager; returns the handle
//   StartChildCoroutine(name)        starts the manager's routine registered under that name
//   StopChildCoroutine(handle|name)  stops it on the manager; an empty handle does nothing
//   ProcessMultipleCoroutines(rs, a) (member) a routine, not started, that starts each of rs on this manager
//                                    in turn, waiting for each to end, then runs a when given. With no
//                                    routines a runs in its first step, inside the start that begins it
//
// Delayed actions never run inside the call that schedules them, even after a wait of 0: they run in the
// routines stage of a later frame, at most once. They need an action: an empty one is refused with an
// error line and an empty handle. Pending actions die with the manager: when its object is deactivated or
// destroyed (its scene unloaded), they never run, and the next call reaches (or creates) another manager.
// A manager found on an inactive object cannot host routines: the engine logs an error for each start.
// Main thread only.
//
// Example:
//   using HolmGames::CoroutineSystem::CoroutineManager;
//   auto cut = CoroutineManager::DoAfterGivenTime(0.75f, [bands] { CutAll(bands); });
//   CoroutineManager::StopChildCoroutine(cut);  // changed our mind

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace HolmGames::CoroutineSystem {

class CoroutineManager : public Helper::Patterns::Singleton::SceneSingleton<CoroutineManager> {
public:
    static engine::RoutineHandle DoAfterGivenTime(float waitTime, std::function<void()> actionToInvoke);
    static engine::RoutineHandle DoAfterGivenUnscaledTime(float waitTime,
                                                          std::function<void()> actionToInvoke);
    static void DoAfterUpdate(std::function<void()> actionToInvoke);
    static void DoAfterFixedUpdate(std::function<void()> actionToInvoke);

    static engine::RoutineHandle StartChildCoroutine(engine::Routine method);
    // Logs an error when the manager has no routine of that name.
    static void StartChildCoroutine(std::string_view method);
    static void StopChildCoroutine(const engine::RoutineHandle& method);
    static void StopChildCoroutine(std::string_view method);

    // The chain stops silently, without the action, when this manager is gone before it is through.
    // Stopping the chain leaves the routines it already started running.
    engine::Routine ProcessMultipleCoroutines(std::vector<engine::Routine> coroutineArray,
                                              std::function<void()> actionToInvoke);

private:
    static engine::RoutineHandle StartDelayed(const char* operation, engine::Routine routine, bool hasAction);
    static engine::Routine Wait(float time, std::function<void()> actionToInvoke);
    static engine::Routine WaitUnscaled(float time, std::function<void()> actionToInvoke);
    static engine::Routine Chain(engine::Ref<CoroutineManager> manager, std::vector<engine::Routine> routines,
                                 std::function<void()> actionToInvoke);
};

}  // namespace HolmGames::CoroutineSystem
