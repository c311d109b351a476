#pragma once
// A time source that moves only when told to, for tests. A worker in WaitFor stays blocked until the test
// advances time past the wait's end or cancels its token; timings are then asserted exactly.
//
//   Advance(d)             moves time on and releases, before returning, every wait that has ended
//   WaiterCount()          how many threads are blocked in WaitFor right now
//   WaitForWaiters(n, t)   blocks the test (up to real time t) until at least n threads are waiting

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>

#include "platform/resilience/PolicyClock.h"

namespace platform::resilience {

class ManualPolicyClock final : public PolicyClock {
public:
    explicit ManualPolicyClock(TimePoint start = TimePoint{}) : now_(start) {}

    TimePoint Now() const override;
    // The wait ends when time reaches (Now() at the call) + duration.
    bool WaitFor(Duration duration, const CancellationToken& token) override;

    // Throws std::invalid_argument for a negative step: time never goes back.
    void Advance(Duration step);
    std::size_t WaiterCount() const;
    // False when the real-time limit passed first.
    bool WaitForWaiters(std::size_t count, std::chrono::milliseconds realTimeLimit) const;

private:
    struct Waiter {
        TimePoint until;
        bool released = false;
        bool cancelled = false;
    };

    mutable std::mutex mutex_;
    // Tells waiting workers that they were released, and observers that the set of waiters changed.
    mutable std::condition_variable changed_;
    TimePoint now_;
    std::list<Waiter*> waiters_;
};

}  // namespace platform::resilience
