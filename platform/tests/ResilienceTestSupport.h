#pragma once
// Helpers shared by the resilience tests: a thread-safe event log stamped with manual-clock time, and a
// check that breaker callbacks follow the breaker's states.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/resilience/ManualPolicyClock.h"
#include "platform/resilience/Policy.h"

namespace resilience_test {

using namespace std::chrono_literals;

// Real-time bound for a worker to reach a point; only a hang ever reaches it.
inline constexpr std::chrono::milliseconds kHangLimit = 20s;

// "6s" for whole seconds, "4999ms" otherwise.
inline std::string Stamp(platform::resilience::PolicyClock::Duration duration) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + "s" : std::to_string(ms) + "ms";
}
// Counted from the manual clock's zero.
inline std::string Stamp(platform::resilience::PolicyClock::TimePoint at) {
    return Stamp(at.time_since_epoch());
}

class EventLog {
public:
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// Holds attempts until the test lets them go. Open it in teardown too, so that no worker stays blocked.
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

inline bool Ready(std::future<platform::resilience::PolicyResult>& future,
                  std::chrono::milliseconds limit = kHangLimit) {
    return future.wait_for(limit) == std::future_status::ready;
}

// Events are "break", "half-open" and "reset". From closed only a break; from open only half-open; from
// half-open a reset or a break. Every half-open is settled by the end.
inline ::testing::AssertionResult FollowsBreakerStates(const std::vector<std::string>& events) {
    enum { Closed, Open, HalfOpen } state = Closed;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string& e = events[i];
        const bool allowed = (e == "break" && state != Open) || (e == "half-open" && state == Open) ||
                             (e == "reset" && state == HalfOpen);
        if (!allowed)
            return ::testing::AssertionFailure() << "event " << i << " (" << e << ") out of order";
        state = e == "break" ? Open : e == "half-open" ? HalfOpen : Closed;
    }
    if (state == HalfOpen)
        return ::testing::AssertionFailure() << "a trial was never settled";
    return ::testing::AssertionSuccess();
}

}  // namespace resilience_test
