/*
 * Turns waits into data the scheduler can test. A co_await first asks await_ready whether to go on
 * at once; if not, await_suspend hands the wait to the scheduler, which copies what it needs into
 * the routine's state.
 */
#include "engine/core/Routine.h"

#include <cmath>

#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {

// Gives nanoseconds rounded to a whole microsecond: 0.5 s becomes 500000, then 500000000. The
// negated test also sends NaN to 0.
std::int64_t Microseconds(double seconds) {
    if (!(seconds > 0.0))
        return 0;
    if (seconds > 1e9)
        return INT64_MAX / 2;  // "forever", still safe to add to a time stamp
    return std::llround(seconds * 1e6) * 1000;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->finished;
}

bool RoutineHandle::IsEmpty() const {
    // An expired pointer still has its control block, so comparing owners tells an ended routine
    // from a handle never assigned; lock() would fail for both.
    const std::weak_ptr<detail::RoutineState> none;
    return !state_.owner_before(none) && !none.owner_before(state_);
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Kept for Step, which rethrows it once the coroutine frame is destroyed.
    if (state != nullptr)
        state->error = std::current_exception();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Wait Wait::ScaledSeconds(double seconds) {
    Wait wait(Kind::ScaledTime);
    wait.nanoseconds_ = Microseconds(seconds);
    return wait;
}

Wait Wait::RealSeconds(double seconds) {
    Wait wait(Kind::RealTime);
    wait.nanoseconds_ = Microseconds(seconds);
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition);
    wait.payload_ = std::move(condition);
    return wait;
}

Wait Wait::RoutineEnd(const RoutineHandle& handle) {
    Wait wait(Kind::RoutineEnd);
    wait.payload_ = handle.state_;
    return wait;
}

Wait Wait::AsyncDone(std::shared_ptr<detail::AsyncStateBase> state) {
    Wait wait(Kind::AsyncResult);
    wait.payload_ = std::move(state);
    return wait;
}

bool Wait::await_ready() const noexcept {
    switch (kind_) {
        case Kind::RoutineEnd: {
            const auto target = Awaited().lock();
            return !target || target->finished;
        }
        case Kind::AsyncResult:
            return !Async() || Async()->done;
        case Kind::Condition:
            // A condition that is set is not tested here, so the routine suspends even if it
            // already holds.
            return !Condition();  // nothing to wait for
        default:
            return false;
    }
}

void Wait::await_suspend(Routine::Handle routine) {
    detail::RoutineState* state = routine.promise().state;
    state->scheduler->Suspend(*state, *this);
}

}  // namespace engine
