#pragma once
// The shape every resilience policy shares, and its capturing form.
//
//   Policy::Execute            runs the action under the policy; the final error is thrown
//   Policy::ExecuteAndCapture  the same, but the outcome is returned and nothing is thrown
//   PolicyResult               Successful, Failed (with the final error) or Cancelled

#include <exception>
#include <functional>
#include <string>

#include "platform/resilience/CancellationToken.h"
#include "platform/resilience/PolicyContext.h"

namespace platform::resilience {

enum class PolicyOutcome { Successful, Failed, Cancelled };

struct PolicyResult {
    PolicyOutcome outcome = PolicyOutcome::Successful;
    // The error that ended the execution: null when Successful, an OperationCancelledError when Cancelled.
    std::exception_ptr finalError;

    // The final error's what(); empty when there is none.
    std::string FinalErrorMessage() const;
};

class Policy {
public:
    using Action = std::function<void()>;

    Policy() = default;
    Policy(const Policy&) = delete;
    Policy& operator=(const Policy&) = delete;
    virtual ~Policy() = default;

    // Runs `action` (an attempt) under the policy on the calling thread. An attempt fails by throwing; every
    // thrown value counts as an error. A cancelled token throws OperationCancelledError and starts nothing.
    virtual void Execute(const Action& action, PolicyContext& context, const CancellationToken& token) = 0;

    // Execute, with the outcome captured instead of thrown. An error of cancellation while the token is
    // cancelled is Cancelled; any other error is Failed.
    PolicyResult ExecuteAndCapture(const Action& action, PolicyContext& context,
                                   const CancellationToken& token);
};

}  // namespace platform::resilience
