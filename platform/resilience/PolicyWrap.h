#pragma once
// Two policies as one: the outer one runs the inner one as its action, so with a retry around a breaker
// every attempt passes through the breaker and a refusal by the breaker is a failure the retry handles.
// Both get the same context and token.

#include <memory>

#include "platform/resilience/Policy.h"

namespace platform::resilience {

class PolicyWrap final : public Policy {
public:
    // Throws std::invalid_argument when either policy is null. The inner one may be shared by several wraps
    // (one breaker for every send).
    PolicyWrap(std::shared_ptr<Policy> outer, std::shared_ptr<Policy> inner);

    void Execute(const Action& action, PolicyContext& context, const CancellationToken& token) override;

private:
    const std::shared_ptr<Policy> outer_;
    const std::shared_ptr<Policy> inner_;
};

}  // namespace platform::resilience
