#include "platform/resilience/PolicyWrap.h"

#include <stdexcept>

namespace platform::resilience {

PolicyWrap::PolicyWrap(std::shared_ptr<Policy> outer, std::shared_ptr<Policy> inner)
    : outer_(std::move(outer)), inner_(std::move(inner)) {
    if (!outer_ || !inner_)
        throw std::invalid_argument("PolicyWrap: null policy");
}

void PolicyWrap::Execute(const Action& action, PolicyContext& context, const CancellationToken& token) {
    outer_->Execute([&] { inner_->Execute(action, context, token); }, context, token);
}

}  // namespace platform::resilience
