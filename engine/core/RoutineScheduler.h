#pragma once
// Internal: the world's routine stepping (the public side is Routine.h and Component's routine calls).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class TimeState;
class World;

namespace detail {

// Completion flag of an AsyncResult; written on the main thread only (through the main-thread queue).
struct AsyncStateBase {
    virtual ~AsyncStateBase() = default;
    bool done = false;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    // Read for every routine in every routines stage: kept together at the front.
    Routine::Handle frame;
    Component* host = nullptr;
    std::int64_t waitFrame = 0;   // frame in which the current wait began
    std::int64_t deadlineNs = 0;  // for time waits, on the wait's own timeline
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool hasPayload = false;  // one of condition, awaited, async below is set

    RoutineScheduler* scheduler = nullptr;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncStateBase> async;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one's end
    std::string name;
    std::exception_ptr error;
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine, std::string name);
    void Stop(const RoutineHandle& handle, const Component& host);
    void StopAll(Component& host);
    void StopNamed(Component& host, std::string_view name);
    // The frame's routines stage: resumes every routine whose wait is over, in start order.
    void ResumeReady();
    std::size_t RunningCount() const;

    // From Wait::await_suspend: records what the suspended routine waits for.
    void Suspend(detail::RoutineState& state, const Wait& wait);

private:
    void Step(detail::RoutineState& state);
    void Stop(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool Ready(detail::RoutineState& state) const;
    bool HostLeaving(const detail::RoutineState& state) const;
    void WakeWaiters();

    World& world_;
    const TimeState& time_;
    std::vector<std::shared_ptr<detail::RoutineState>> active_;  // start order; finished ones swept per stage
    std::vector<std::weak_ptr<detail::RoutineState>> wakeList_;
    std::size_t finishedInList_ = 0;  // finished routines still in active_, swept at the next stage
    bool inStage_ = false;
};

}  // namespace engine
