/*
 * Checks how the runner carries policy executions on worker threads and how it ends them. Most
 * tests pair it with a 3 s retry on a manual clock that nobody advances, so a failing action runs
 * once and then stays in its wait until shutdown cancels it. Results come back through futures,
 * which are ready by the time shutdown returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/resilience/PolicyRunner.h"
#include "platform/resilience/RetryForeverPolicy.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

class PolicyRunnerTest : public ::testing::Test {
protected:
    // Must come before `retry`, whose initializer copies this pointer.
    std::shared_ptr<ManualPolicyClock> clock = std::make_shared<ManualPolicyClock>();
    std::shared_ptr<RetryForeverPolicy> retry = std::make_shared<RetryForeverPolicy>(3s, nullptr, clock);
    std::atomic<int> attempts{0};
    Policy::Action alwaysFails = [this] {
        ++attempts;
        throw std::runtime_error("down");
    };
};

TEST_F(PolicyRunnerTest, RunsTheExecutionOffTheCallingThread) {
    PolicyRunner runner;
    std::thread::id ranOn;
    // The worker writes `ranOn` without a lock; the test may read it because the future has become
    // ready first.
    std::future<PolicyResult> done = runner.Start(retry, [&] { ranOn = std::this_thread::get_id(); }, {});
    ASSERT_TRUE(Ready(done));
    EXPECT_EQ(done.get().outcome, PolicyOutcome::Successful);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

// Shutdown, explicit or by destruction, cancels what is waiting and joins it; the callers' tokens stay as
// they were.
TEST_F(PolicyRunnerTest, ShutdownCancelsEveryPendingExecutionAndJoinsIt) {
    for (const bool byDestructor : {false, true}) {
        // The optional lets the second round destroy the runner in the middle of the test, while
        // the futures and the callers' source live on.
        std::optional<PolicyRunner> runner(std::in_place);
        CancellationTokenSource callers;
        std::vector<std::future<PolicyResult>> pending;
        for (int i = 0; i < 3; ++i)
            pending.push_back(runner->Start(retry, alwaysFails, {}, callers.Token()));
        // Three waiters mean that each execution has failed once and is now between attempts, so
        // shutdown meets waits and not running actions.
        ASSERT_TRUE(clock->WaitForWaiters(3, kHangLimit));

        if (byDestructor) {
            runner.reset();
        } else {
            runner->Shutdown();
        }

        EXPECT_EQ(clock->WaiterCount(), 0u);
        for (std::future<PolicyResult>& done : pending) {
            ASSERT_EQ(done.wait_for(0s), std::future_status::ready);  // joined: nothing left to wait for
            EXPECT_EQ(done.get().outcome, PolicyOutcome::Cancelled);
        }
        EXPECT_FALSE(callers.IsCancellationRequested());
    }
    // Two rounds of three executions with one attempt each; a retry after cancellation would push
    // the count above 6.
    EXPECT_EQ(attempts, 6);
}

TEST_F(PolicyRunnerTest, NothingStartsAfterShutdown) {
    PolicyRunner runner;
    runner.Shutdown();
    std::future<PolicyResult> done = runner.Start(retry, alwaysFails, {});
    ASSERT_EQ(done.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(done.get().outcome, PolicyOutcome::Cancelled);
    EXPECT_EQ(attempts, 0);
    // A null policy is an error of the caller and throws even after shutdown, where a valid start
    // merely yields Cancelled.
    EXPECT_THROW(runner.Start(nullptr, alwaysFails, {}), std::invalid_argument);
}

// A caller may destroy what the action refers to as soon as the future is ready.
TEST_F(PolicyRunnerTest, TheWorkerLetsGoOfTheActionBeforeTheOutcomeIsReady) {
    PolicyRunner runner;
    auto owned = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = owned;
    PolicyContext context;
    context.Set("owned", owned);
    std::future<PolicyResult> done = runner.Start(
        retry, [owned] { ++*owned; }, std::move(context));
    // Drops the test's own share. The action and the context held the others, so the weak pointer
    // expires only if the runner has released both.
    owned.reset();
    ASSERT_TRUE(Ready(done));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
