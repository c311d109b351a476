#include "platform/resilience/CircuitBreakerPolicy.h"

#include <stdexcept>

#include "platform/resilience/PolicyErrors.h"

namespace platform::resilience {

CircuitBreakerPolicy::CircuitBreakerPolicy(int failuresBeforeBreaking, Duration breakDuration,
                                           OnBreak onBreak, OnReset onReset, OnHalfOpen onHalfOpen,
                                           std::shared_ptr<PolicyClock> clock)
    : failuresBeforeBreaking_(failuresBeforeBreaking),
      breakDuration_(breakDuration),
      onBreak_(std::move(onBreak)),
      onReset_(std::move(onReset)),
      onHalfOpen_(std::move(onHalfOpen)),
      clock_(std::move(clock)) {
    if (failuresBeforeBreaking_ < 1)
        throw std::invalid_argument("CircuitBreakerPolicy: threshold below 1");
    if (breakDuration_ < Duration::zero())
        throw std::invalid_argument("CircuitBreakerPolicy: negative duration");
    if (!clock_)
        throw std::invalid_argument("CircuitBreakerPolicy: no clock");
}

void CircuitBreakerPolicy::Execute(const Action& action, PolicyContext& /*context*/,
                                   const CancellationToken& token) {
    if (token.IsCancellationRequested())
        throw OperationCancelledError();
    const Admission admission = Admit();
    try {
        action();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        VisitError(error, [&](const std::exception& e) { RecordFailure(admission, e); });
        std::rethrow_exception(error);
    }
    RecordSuccess(admission);
}

CircuitState CircuitBreakerPolicy::State() const {
    std::lock_guard lock(mutex_);
    if (state_ == CircuitState::Open && clock_->Now() - openedAt_ >= breakDuration_)
        return CircuitState::HalfOpen;
    return state_;
}

CircuitBreakerPolicy::Admission CircuitBreakerPolicy::Admit() {
    std::lock_guard lock(mutex_);
    if (state_ == CircuitState::Open && clock_->Now() - openedAt_ >= breakDuration_) {
        state_ = CircuitState::HalfOpen;
        // Should the callback throw, this execution fails with its error and the next one takes the trial.
        if (onHalfOpen_)
            onHalfOpen_();
        trialRunning_ = true;
        return {true, closedPeriod_};
    }
    switch (state_) {
        case CircuitState::Closed:
            return {false, closedPeriod_};
        case CircuitState::HalfOpen:
            // No trial running: the execution let through at the break's end failed in onHalfOpen.
            if (!trialRunning_) {
                trialRunning_ = true;
                return {true, closedPeriod_};
            }
            break;
        case CircuitState::Open:
            break;
    }
    throw BrokenCircuitError();
}

void CircuitBreakerPolicy::RecordSuccess(const Admission& admission) {
    std::lock_guard lock(mutex_);
    if (admission.trial) {
        trialRunning_ = false;
        state_ = CircuitState::Closed;
        consecutiveFailures_ = 0;
        ++closedPeriod_;
        if (onReset_)
            onReset_();
    } else if (state_ == CircuitState::Closed && admission.closedPeriod == closedPeriod_) {
        consecutiveFailures_ = 0;
    }
}

void CircuitBreakerPolicy::RecordFailure(const Admission& admission, const std::exception& error) {
    std::lock_guard lock(mutex_);
    if (admission.trial) {
        trialRunning_ = false;
        BreakLocked(error);
    } else if (state_ == CircuitState::Closed && admission.closedPeriod == closedPeriod_) {
        if (++consecutiveFailures_ >= failuresBeforeBreaking_)
            BreakLocked(error);
    }
}

void CircuitBreakerPolicy::BreakLocked(const std::exception& error) {
    state_ = CircuitState::Open;
    openedAt_ = clock_->Now();
    consecutiveFailures_ = 0;
    if (onBreak_)
        onBreak_(error, breakDuration_);
}

}  // namespace platform::resilience
