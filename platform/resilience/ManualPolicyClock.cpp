#include "platform/resilience/ManualPolicyClock.h"

#include <stdexcept>

namespace platform::resilience {

PolicyClock::TimePoint ManualPolicyClock::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool ManualPolicyClock::WaitFor(Duration duration, const CancellationToken& token) {
    if (token.IsCancellationRequested())
        return false;
    if (duration <= Duration::zero())
        return true;

    Waiter waiter;
    // Registered before the lock is taken: on an already cancelled token the callback runs right here.
    CancellationRegistration registration = token.Register([this, &waiter] {
        {
            std::lock_guard lock(mutex_);
            if (!waiter.released) {
                waiter.released = true;
                waiter.cancelled = true;
                waiters_.remove(&waiter);
            }
        }
        changed_.notify_all();
    });

    std::unique_lock lock(mutex_);
    if (!waiter.released) {
        waiter.until = DeadlineAfter(now_, duration);
        waiters_.push_back(&waiter);
        changed_.notify_all();
        changed_.wait(lock, [&] { return waiter.released; });
    }
    const bool elapsed = !waiter.cancelled;
    lock.unlock();
    registration.Dispose();
    return elapsed;
}

void ManualPolicyClock::Advance(Duration step) {
    if (step < Duration::zero())
        throw std::invalid_argument("ManualPolicyClock::Advance: negative step");
    {
        std::lock_guard lock(mutex_);
        now_ = DeadlineAfter(now_, step);
        waiters_.remove_if([this](Waiter* waiter) {
            if (waiter->until > now_)
                return false;
            waiter->released = true;
            return true;
        });
    }
    changed_.notify_all();
}

std::size_t ManualPolicyClock::WaiterCount() const {
    std::lock_guard lock(mutex_);
    return waiters_.size();
}

bool ManualPolicyClock::WaitForWaiters(std::size_t count, std::chrono::milliseconds realTimeLimit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, realTimeLimit, [&] { return waiters_.size() >= count; });
}

}  // namespace platform::resilience
