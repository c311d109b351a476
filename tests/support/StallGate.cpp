/*
 * One mutex guards a latch and a counter, and one condition variable wakes both kinds of waiter:
 * handlers parked in Wait until the latch opens, and a test in AwaitEntered until enough handlers
 * have arrived.
 */
#include "tests/support/StallGate.h"

#include <grpcpp/server_context.h>

namespace test_support {
namespace {

// The synchronous API gives no cancellation callback, so a waiter looks at its call this often.
constexpr std::chrono::milliseconds kCancellationPoll{5};

}  // namespace

bool StallGate::Wait(const grpc::ServerContextBase& context) {
    std::unique_lock lock(mutex_);
    ++entered_;
    changed_.notify_all();
    while (!released_) {
        if (context.IsCancelled()) {
            return false;
        }
        // The mutex is given up while asleep, so Release and AwaitEntered can get in; a spurious
        // wakeup merely repeats both checks.
        changed_.wait_for(lock, kCancellationPoll);
    }
    return true;
}

void StallGate::Release() {
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool StallGate::Released() const {
    const std::lock_guard lock(mutex_);
    return released_;
}

std::size_t StallGate::Entered() const {
    const std::lock_guard lock(mutex_);
    return entered_;
}

bool StallGate::AwaitEntered(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return entered_ >= count; });
}

}  // namespace test_support
