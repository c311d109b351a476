#pragma once
// Internal: the world's routine stepping (the public side is Routine.h and Component's routine calls).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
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
    Routine::Handle frame;
    Component* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    std::string name;
    Wait wait = Wait::NextFrame();
    std::int64_t waitFrame = 0;   // frame in which the current wait began
    std::int64_t deadlineNs = 0;  // for time waits, on the wait's own timeline
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one's end
    std::exception_ptr error;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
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
    void Step(const std::shared_ptr<detail::RoutineState>& state);
    void Stop(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool Ready(detail::RoutineState& state) const;
    bool HostLeaving(const detail::RoutineState& state) const;
    void WakeWaiters();

    World& world_;
    const TimeState& time_;
    std::vector<std::shared_ptr<detail::RoutineState>> active_;  // start order; finished ones swept per stage
    std::vector<std::weak_ptr<detail::RoutineState>> wakeList_;
    bool inStage_ = false;
};

}  // namespace engine
