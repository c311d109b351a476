/*
 * Heap-allocates the stop callback, which cannot be moved, so that the registration owning it can
 * be.
 */
#include "platform/resilience/CancellationToken.h"

namespace platform::resilience {

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    return CancellationRegistration(
        std::make_unique<CancellationRegistration::Callback>(token_, std::move(callback)));
}

}  // namespace platform::resilience
