#pragma once
// The real time source: std::chrono::steady_clock, waits on a condition variable that cancellation wakes.

#include <memory>

#include "platform/resilience/PolicyClock.h"

namespace platform::resilience {

class SteadyPolicyClock final : public PolicyClock {
public:
    // The one instance the policies use unless given another clock.
    static std::shared_ptr<PolicyClock> Shared();

    TimePoint Now() const override;
    bool WaitFor(Duration duration, const CancellationToken& token) override;
};

}  // namespace platform::resilience
