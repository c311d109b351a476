#pragma once
// A consecutive-failure circuit breaker, safe to share between threads.
//
//   Closed    executions run; each failure counts, any success resets the count; the Nth failure in a row
//             opens the circuit (onBreak)
//   Open      for the break duration every execution is refused with BrokenCircuitError, without running
//   HalfOpen  after the break the next execution is the one trial (onHalfOpen as it is let through), while
//             the others are refused; its success closes the circuit (onReset), its failure opens it again
//             (onBreak)
//
// Only executions admitted in the current closed period, or the trial, change the state: the outcome of an
// execution admitted before the circuit last opened arrives too late to count.
//
// Callbacks run on the executing thread, one at a time, in the order of the transitions, while the breaker's
// lock is held: keep them short and never call back into this breaker from one. A callback that throws
// fails that execution with its error; the transition stands.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/resilience/Policy.h"
#include "platform/resilience/PolicyClock.h"
#include "platform/resilience/SteadyPolicyClock.h"

namespace platform::resilience {

enum class CircuitState { Closed, Open, HalfOpen };

class CircuitBreakerPolicy final : public Policy {
public:
    using Duration = PolicyClock::Duration;
    using OnBreak = std::function<void(const std::exception& lastError, Duration breakDuration)>;
    using OnReset = std::function<void()>;
    using OnHalfOpen = std::function<void()>;

    // Throws std::invalid_argument for a threshold below 1, a negative duration or a null clock. Empty
    // callbacks are allowed.
    CircuitBreakerPolicy(int failuresBeforeBreaking, Duration breakDuration, OnBreak onBreak, OnReset onReset,
                         OnHalfOpen onHalfOpen,
                         std::shared_ptr<PolicyClock> clock = SteadyPolicyClock::Shared());

    void Execute(const Action& action, PolicyContext& context, const CancellationToken& token) override;

    // HalfOpen as soon as the break has elapsed, even before the next execution takes the trial.
    CircuitState State() const;

    // The same rules for an execution whose outcome arrives later (an asynchronous call): Admit() before
    // starting it (throws BrokenCircuitError when refused), then exactly one Record... with its admission.
    struct Admission {
        bool trial = false;
        std::uint64_t closedPeriod = 0;
    };
    Admission Admit();
    void RecordSuccess(const Admission& admission);
    void RecordFailure(const Admission& admission, const std::exception& error);

private:
    void BreakLocked(const std::exception& error);

    const int failuresBeforeBreaking_;
    const Duration breakDuration_;
    const OnBreak onBreak_;
    const OnReset onReset_;
    const OnHalfOpen onHalfOpen_;
    const std::shared_ptr<PolicyClock> clock_;

    mutable std::mutex mutex_;
    CircuitState state_ = CircuitState::Closed;
    int consecutiveFailures_ = 0;
    PolicyClock::TimePoint openedAt_{};
    bool trialRunning_ = false;
    // Counts the closed periods, so that late outcomes from an earlier one are told apart.
    std::uint64_t closedPeriod_ = 0;
};

}  // namespace platform::resilience
