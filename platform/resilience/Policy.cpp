#include "platform/resilience/Policy.h"

#include "platform/resilience/PolicyErrors.h"

namespace platform::resilience {

std::string PolicyResult::FinalErrorMessage() const {
    std::string message;
    if (finalError)
        VisitError(finalError, [&](const std::exception& e) { message = e.what(); });
    return message;
}

PolicyResult Policy::ExecuteAndCapture(const Action& action, PolicyContext& context,
                                       const CancellationToken& token) {
    try {
        Execute(action, context, token);
        return {};
    } catch (const OperationCancelledError&) {
        if (token.IsCancellationRequested())
            return {PolicyOutcome::Cancelled, std::current_exception()};
        return {PolicyOutcome::Failed, std::current_exception()};
    } catch (...) {
        return {PolicyOutcome::Failed, std::current_exception()};
    }
}

}  // namespace platform::resilience
