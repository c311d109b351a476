#include "platform/resilience/SteadyPolicyClock.h"

#include <condition_variable>
#include <mutex>

namespace platform::resilience {

std::shared_ptr<PolicyClock> SteadyPolicyClock::Shared() {
    static const std::shared_ptr<PolicyClock> instance = std::make_shared<SteadyPolicyClock>();
    return instance;
}

PolicyClock::TimePoint SteadyPolicyClock::Now() const {
    return std::chrono::steady_clock::now();
}

bool SteadyPolicyClock::WaitFor(Duration duration, const CancellationToken& token) {
    if (token.IsCancellationRequested())
        return false;
    if (duration <= Duration::zero())
        return true;
    const TimePoint deadline = DeadlineAfter(Now(), duration);

    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
    // Declared after what it touches, so it is disposed (and a running callback finished) before they go.
    CancellationRegistration registration = token.Register([&] {
        {
            std::lock_guard lock(mutex);
            cancelled = true;
        }
        wake.notify_all();
    });
    std::unique_lock lock(mutex);
    const bool wokenByCancel = wake.wait_until(lock, deadline, [&] { return cancelled; });
    lock.unlock();
    registration.Dispose();
    return !wokenByCancel;
}

}  // namespace platform::resilience
