#pragma once
// Routine helpers for any component (the component hosts the routines they start).
//
//   RoutineSlot                                 a variable that keeps the routine started through it
//   StartCoroutineSafely(c, slot, routine)      stops the slot's routine on c (when it holds one), keeps the
//                                               new one in the slot and starts it on c: one routine per slot
//   StopCoroutineSafely(c, slot)                stops the slot's routine on c and empties the slot
//   StopCoroutineSafely(c, handle)              stops that routine on c; an empty handle does nothing, and
//                                               the caller's handle is left as it was
//   Invoke(c, delay, action)                    runs action after `delay` seconds of scaled time
//   Invoke(c, wait, action)                     runs action once `wait` is over (any engine wait, a
//                                               condition one from engine::WaitUntil included); returns the
//                                               handle
//
// Invoke needs an action: an empty one is refused with an error line (and an empty handle). Its action
// never runs inside the call, runs at most once, and dies with the component. Main thread only.
//
// Example:
//   RoutineSlot blink_;
//   ComponentExtensions::StartCoroutineSafely(*this, blink_, Blink(GetTransform()));  // restarts the blink

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class RoutineSlot {
public:
    // True once a routine was started through it, until it is emptied (even after the routine ended).
    bool HoldsRoutine() const { return !handle_.IsEmpty(); }
    const engine::RoutineHandle& Handle() const { return handle_; }

private:
    friend struct ComponentExtensions;
    engine::RoutineHandle handle_;
};

struct ComponentExtensions {
    static void StartCoroutineSafely(engine::Component& component, RoutineSlot& variable,
                                     engine::Routine enumerator);
    static void StopCoroutineSafely(engine::Component& component, RoutineSlot& iEnumerator);
    static void StopCoroutineSafely(engine::Component& component, const engine::RoutineHandle& coroutine);

    static void Invoke(engine::Component& component, float delay, std::function<void()> action);
    static engine::RoutineHandle Invoke(engine::Component& component, engine::Wait instruction,
                                        std::function<void()> action);
};
