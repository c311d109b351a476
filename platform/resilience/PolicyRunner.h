#pragma once
// Runs policy executions off the calling thread, so that the main thread starts a send and never blocks.
// Each execution gets a worker thread of its own (any number may be pending, each mostly waiting), and its
// outcome is captured into the returned future.
//
// Shutdown() cancels every execution (their waits end at once, no new attempt starts) and joins every
// worker; the destructor does the same, so no worker outlives the runner. An attempt already running is not
// interrupted: Shutdown() returns once it has ended on its own.

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/resilience/CancellationToken.h"
#include "platform/resilience/Policy.h"
#include "platform/resilience/PolicyContext.h"

namespace platform::resilience {

class PolicyRunner {
public:
    PolicyRunner() = default;
    PolicyRunner(const PolicyRunner&) = delete;
    PolicyRunner& operator=(const PolicyRunner&) = delete;
    ~PolicyRunner();

    // policy->ExecuteAndCapture(action, context, token) on a new worker; it stops early when the token or
    // Shutdown() cancels it. The worker lets go of the policy, action and context before the future becomes
    // ready. After Shutdown() nothing starts: the future is ready at once, Cancelled. Throws
    // std::invalid_argument for a null policy.
    std::future<PolicyResult> Start(std::shared_ptr<Policy> policy, Policy::Action action,
                                    PolicyContext context, CancellationToken token = {});

    // Idempotent. Call it from the owning thread, never from a worker's callback.
    void Shutdown();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void JoinFinishedLocked();

    CancellationTokenSource shutdown_;
    std::mutex mutex_;
    bool shutDown_ = false;
    std::vector<Worker> workers_;
};

}  // namespace platform::resilience
