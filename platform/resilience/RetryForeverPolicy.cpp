#include "platform/resilience/RetryForeverPolicy.h"

#include <stdexcept>

#include "platform/resilience/PolicyErrors.h"

namespace platform::resilience {

RetryForeverPolicy::RetryForeverPolicy(Duration waitBeforeRetry, OnRetry onRetry,
                                       std::shared_ptr<PolicyClock> clock)
    : waitBeforeRetry_(waitBeforeRetry), onRetry_(std::move(onRetry)), clock_(std::move(clock)) {
    if (waitBeforeRetry_ < Duration::zero())
        throw std::invalid_argument("RetryForeverPolicy: negative wait");
    if (!clock_)
        throw std::invalid_argument("RetryForeverPolicy: no clock");
}

void RetryForeverPolicy::Execute(const Action& action, PolicyContext& context,
                                 const CancellationToken& token) {
    for (int retryNumber = 1;; ++retryNumber) {
        if (token.IsCancellationRequested())
            throw OperationCancelledError();
        std::exception_ptr error;
        try {
            action();
            return;
        } catch (...) {
            error = std::current_exception();
        }
        // Cancelled while the attempt ran: its failure is not retried, nor reported as a retry.
        if (token.IsCancellationRequested())
            throw OperationCancelledError();
        if (onRetry_)
            VisitError(error, [&](const std::exception& e) { onRetry_(e, retryNumber, context); });
        if (!clock_->WaitFor(waitBeforeRetry_, token))
            throw OperationCancelledError();
    }
}

}  // namespace platform::resilience
