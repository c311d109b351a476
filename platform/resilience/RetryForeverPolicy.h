#pragma once
// Retries without limit: every error is handled, each retry follows a fixed wait, and onRetry runs before
// each wait. Cancellation ends it: no further attempt starts and a pending wait ends at once (the execution
// then throws OperationCancelledError). An attempt already running is never interrupted.
//
//   attempt fails -> onRetry(error, n, context) with n = 1 for the first retry -> wait -> attempt again

#include <functional>
#include <memory>

#include "platform/resilience/Policy.h"
#include "platform/resilience/PolicyClock.h"
#include "platform/resilience/SteadyPolicyClock.h"

namespace platform::resilience {

class RetryForeverPolicy final : public Policy {
public:
    using Duration = PolicyClock::Duration;
    using OnRetry = std::function<void(const std::exception& error, int retryNumber, PolicyContext& context)>;

    // Throws std::invalid_argument for a negative wait or a null clock. onRetry may be empty; an exception
    // from it ends the execution with that error.
    RetryForeverPolicy(Duration waitBeforeRetry, OnRetry onRetry,
                       std::shared_ptr<PolicyClock> clock = SteadyPolicyClock::Shared());

    // Runs on the calling thread, waits included.
    void Execute(const Action& action, PolicyContext& context, const CancellationToken& token) override;

private:
    const Duration waitBeforeRetry_;
    const OnRetry onRetry_;
    const std::shared_ptr<PolicyClock> clock_;
};

}  // namespace platform::resilience
