#pragma once
// The time source of the policies: the breaker reads Now(), the retry waits through WaitFor(). Injected so
// that tests step time by hand (ManualPolicyClock) while the product waits for real (SteadyPolicyClock).
// Both are used from worker threads and are thread-safe.

#include <chrono>

#include "platform/resilience/CancellationToken.h"

namespace platform::resilience {

class PolicyClock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    PolicyClock() = default;
    PolicyClock(const PolicyClock&) = delete;
    PolicyClock& operator=(const PolicyClock&) = delete;
    virtual ~PolicyClock() = default;

    virtual TimePoint Now() const = 0;
    // Blocks the calling thread for `duration`. Returns true when it elapsed, false as soon as the token is
    // cancelled (at once when it already is). A duration of zero or less returns true without blocking.
    virtual bool WaitFor(Duration duration, const CancellationToken& token) = 0;

protected:
    // start + duration, saturated at the largest time point instead of overflowing.
    static TimePoint DeadlineAfter(TimePoint start, Duration duration);
};

}  // namespace platform::resilience
