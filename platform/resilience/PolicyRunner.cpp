#include "platform/resilience/PolicyRunner.h"

#include <stdexcept>

#include "platform/resilience/PolicyErrors.h"

namespace platform::resilience {

namespace {

PolicyResult CancelledResult() {
    return {PolicyOutcome::Cancelled, std::make_exception_ptr(OperationCancelledError())};
}

}  // namespace

PolicyRunner::~PolicyRunner() {
    Shutdown();
}

std::future<PolicyResult> PolicyRunner::Start(std::shared_ptr<Policy> policy, Policy::Action action,
                                              PolicyContext context, CancellationToken token) {
    if (!policy)
        throw std::invalid_argument("PolicyRunner::Start: null policy");
    std::promise<PolicyResult> promise;
    std::future<PolicyResult> future = promise.get_future();

    std::lock_guard lock(mutex_);
    if (shutDown_) {
        promise.set_value(CancelledResult());
        return future;
    }
    JoinFinishedLocked();

    workers_.reserve(workers_.size() + 1);  // so that a started thread is always kept
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([policy = std::move(policy), action = std::move(action), context = std::move(context),
                        token = std::move(token), shutdownToken = shutdown_.Token(),
                        promise = std::move(promise), finished]() mutable {
        PolicyResult result;
        {
            // The execution stops on whichever comes first: the caller's token or shutdown.
            CancellationTokenSource linked;
            const CancellationRegistration byCaller = token.Register([linked]() mutable { linked.Cancel(); });
            const CancellationRegistration byShutdown =
                shutdownToken.Register([linked]() mutable { linked.Cancel(); });
            result = policy->ExecuteAndCapture(action, context, linked.Token());
        }
        // Whoever waits on the future may then destroy what the action refers to.
        policy.reset();
        action = nullptr;
        context = PolicyContext();
        promise.set_value(std::move(result));
        finished->store(true, std::memory_order_release);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
    return future;
}

void PolicyRunner::Shutdown() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
        workers.swap(workers_);
    }
    shutdown_.Cancel();
    for (Worker& worker : workers)
        worker.thread.join();
}

void PolicyRunner::JoinFinishedLocked() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.finished->load(std::memory_order_acquire))
            return false;
        worker.thread.join();
        return true;
    });
}

}  // namespace platform::resilience
