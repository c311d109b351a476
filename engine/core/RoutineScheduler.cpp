/*
 * Steps routines from one co_await to the next. Start runs the first step at once; after that
 * ResumeReady goes through active_ in starting order and steps those whose recorded wait is over.
 * A return, an exception or a stop ends in Finish, which drops the state from its host and
 * destroys the coroutine frame, while active_ keeps the state itself until a later stage begins.
 * Routines waiting for one that ended during a stage are queued in wakeList_, so they can run in
 * that same stage.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

RoutineScheduler::RoutineScheduler(World& world) : world_(world), time_(world.GetTime()) {}

RoutineScheduler::~RoutineScheduler() {
    // Hosts stop their routines when they go; this only catches what a failed teardown left.
    for (const auto& state : active_) {
        state->finished = true;
        if (state->frame)
            std::exchange(state->frame, {}).destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
    if (routine.IsEmpty())
        return {};
    if (!world_.CanHostRoutines(host)) {
        Logger::Error("Routine \"" + (name.empty() ? std::string("(unnamed)") : name) + "\" not started: \"" +
                      host.Name() + "\" is not active and enabled");
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->frame = routine.Release();
    // Must be set before the first step, since await_suspend finds the scheduler through it.
    state->frame.promise().state = state.get();
    state->host = &host;
    state->scheduler = this;
    state->name = std::move(name);
    host.routines_.push_back(state);
    active_.push_back(state);
    RoutineHandle handle(state);
    Step(*state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component& host) {
    const auto state = handle.state_.lock();
    // A handle stops its routine only through the host that started it; for another component this
    // does nothing.
    if (state && state->host == &host)
        Stop(*state);
}

void RoutineScheduler::StopAll(Component& host) {
    const auto routines = host.routines_;  // Finish edits the host's list
    for (const auto& state : routines)
        Stop(*state);
}

void RoutineScheduler::StopNamed(Component& host, std::string_view name) {
    const auto routines = host.routines_;
    for (const auto& state : routines) {
        if (state->name == name)
            Stop(*state);
    }
}

void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (state.finished)
        return;
    if (state.running) {
        state.stopRequested = true;  // its frame is executing; it is destroyed once the step suspends
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
    if (state.finished)
        return;
    // Set before the frame is destroyed: destructors of its locals may stop this routine again,
    // and that call must return early.
    state.finished = true;
    ++finishedInList_;
    if (state.host != nullptr) {
        std::erase_if(state.host->routines_, [&](const auto& s) { return s.get() == &state; });
    }
    if (state.frame)
        std::exchange(state.frame, {}).destroy();
    // Outside the stage no wake-up is queued; the waiters see finished when the next stage tests
    // them.
    if (inStage_) {
        for (auto& waiter : state.waiters)
            wakeList_.push_back(std::move(waiter));
    }
    state.waiters.clear();
}

void RoutineScheduler::Suspend(detail::RoutineState& state, const Wait& wait) {
    state.waitKind = wait.kind_;
    // Ready compares against this frame number, so a 0 s wait, whose deadline is met at once,
    // still lasts into a later frame.
    state.waitFrame = time_.FrameCount();
    if (state.hasPayload) {  // release what an earlier wait held
        state.condition = nullptr;
        state.awaited.reset();
        state.async.reset();
        state.hasPayload = false;
    }
    switch (wait.kind_) {
        case Wait::Kind::ScaledTime:
            state.deadlineNs = time_.ScaledNanoseconds() + wait.nanoseconds_;
            break;
        case Wait::Kind::RealTime:
            state.deadlineNs = time_.UnscaledNanoseconds() + wait.nanoseconds_;
            break;
        case Wait::Kind::Condition:
            state.condition = wait.Condition();
            state.hasPayload = true;
            break;
        case Wait::Kind::RoutineEnd:
            state.awaited = wait.Awaited();
            state.hasPayload = true;
            if (const auto target = state.awaited.lock())
                target->waiters.push_back(state.weak_from_this());
            break;
        case Wait::Kind::AsyncResult:
            state.async = wait.Async();
            state.hasPayload = true;
            break;
        case Wait::Kind::NextFrame:
            break;
    }
}

// Runs the coroutine up to its next suspension. While running is set, a Stop from inside the step
// only leaves a request, because an executing frame must not be destroyed; the request is honoured
// here. The error is rethrown last, so the routine has fully ended before the caller sees the
// exception.
void RoutineScheduler::Step(detail::RoutineState& state) {
    state.running = true;
    state.frame.resume();
    state.running = false;
    if (state.frame.done() || state.stopRequested || state.error) {
        const std::exception_ptr error = std::exchange(state.error, nullptr);
        Finish(state);
        if (error)
            std::rethrow_exception(error);
    }
}

bool RoutineScheduler::Ready(detail::RoutineState& state) const {
    const bool laterFrame = time_.FrameCount() > state.waitFrame;
    switch (state.waitKind) {
        case Wait::Kind::NextFrame:
            return laterFrame;
        case Wait::Kind::ScaledTime:
            return laterFrame && time_.ScaledNanoseconds() >= state.deadlineNs;
        case Wait::Kind::RealTime:
            return laterFrame && time_.UnscaledNanoseconds() >= state.deadlineNs;
        case Wait::Kind::Condition:
            return laterFrame && (!state.condition || state.condition());
        // No later frame is required, so a waiter can resume in the stage its target ended in. An
        // expired target counts as ended.
        case Wait::Kind::RoutineEnd: {
            const auto target = state.awaited.lock();
            return !target || target->finished;
        }
        case Wait::Kind::AsyncResult:
            return !state.async || state.async->done;
    }
    return false;
}

bool RoutineScheduler::HostLeaving(const detail::RoutineState& state) const {
    return state.host->destroyRequested_ || state.host->objectLeaving_;
}

void RoutineScheduler::ResumeReady() {
    // The destructor resets the stage even when a routine's exception leaves the loop; routines
    // not reached stay in active_ for the next stage.
    struct StageScope {
        explicit StageScope(RoutineScheduler& s) : scheduler(s) {
            scheduler.inStage_ = true;
            scheduler.wakeList_.clear();
        }
        ~StageScope() {
            scheduler.inStage_ = false;
            scheduler.wakeList_.clear();
        }
        RoutineScheduler& scheduler;
    } scope(*this);

    if (finishedInList_ > 0) {
        std::erase_if(active_, [](const auto& s) { return s->finished; });
        finishedInList_ = 0;
    }
    const std::size_t count = active_.size();  // routines started during the stage wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // active_ keeps the state alive through the stage (it may grow, but nothing leaves it until the
        // next).
        detail::RoutineState& state = *active_[i];
        if (state.finished || state.running || HostLeaving(state))
            continue;
        // Testing a condition calls code that may stop this very routine, so finished is read
        // again before its frame is resumed.
        if (!Ready(state) || state.finished)
            continue;
        Step(state);
        if (!wakeList_.empty())
            WakeWaiters();
    }
}

// Serves waiters that come before their target: with the waiter at index 0 and the target at 3,
// the loop has already passed the waiter when the target ends. Reading the size afresh on each
// pass lets a chain of waits unwind in one call.
void RoutineScheduler::WakeWaiters() {
    for (std::size_t i = 0; i < wakeList_.size(); ++i) {
        const auto waiter = wakeList_[i].lock();
        if (!waiter || waiter->finished || waiter->running || HostLeaving(*waiter))
            continue;
        if (waiter->waitKind != Wait::Kind::RoutineEnd || !Ready(*waiter))
            continue;
        Step(*waiter);  // may append to wakeList_
    }
    wakeList_.clear();
}

// Finished states linger in active_ until a stage removes them, so they are left out of the count.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
