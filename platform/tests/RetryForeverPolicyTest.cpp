/*
 * Follows a retry that repeats a failing action every 3 s until it succeeds or is cancelled, alone
 * and wrapped around a circuit breaker. Executions run on a worker through the runner, or directly
 * on the test thread where cancellation or an error ends them before any wait. Attempts and
 * callbacks write to one log stamped with manual-clock time, so the tests compare order and timing
 * as plain strings. The test thread moves time only once the worker is counted as waiting, which
 * keeps the stamps exact.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyErrors.h"
#include "platform/resilience/PolicyRunner.h"
#include "platform/resilience/PolicyWrap.h"
#include "platform/resilience/RetryForeverPolicy.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

// A retry of 3 s on the manual clock, run on a worker as the SDK runs it; attempts and callbacks land in
// one log stamped with clock time.
class RetryTest : public ::testing::Test {
protected:
    ~RetryTest() override { gate.Open(); }

    // The stored source shares its state with the fixture's, so cancelling through the context
    // also cancels the token passed by Start.
    PolicyContext MakeContext() {
        PolicyContext context("RetryContext");
        context.Set("CancellationTokenSource", cancellation);
        return context;
    }

    std::future<PolicyResult> Start(std::shared_ptr<Policy> policy, Policy::Action action) {
        return runner.Start(std::move(policy), std::move(action), MakeContext(), cancellation.Token());
    }

    // Fails while the service is down, that is before `serviceBackAt` on the clock.
    Policy::Action Attempt() {
        return [this] {
            ++attempts;
            log.Add("attempt @" + Stamp(clock->Now()));
            // The comparison is strict: with a service back at 6 s, the attempt at 3 s fails and
            // the one at exactly 6 s succeeds.
            if (clock->Now().time_since_epoch() < serviceBackAt)
                throw std::runtime_error("service down");
        };
    }

    // Lets each wait of the worker end until the execution is over.
    void DriveUntilDone(std::future<PolicyResult>& done) {
        // Time moves only while the worker waits, by exactly one retry wait; moving it during an
        // attempt would shift the stamps. Advance releases the ended wait before it returns, so
        // one wait is not counted twice. The limit of 1000 steps, up to 10 ms each when no waiter
        // appears, ends the loop if the execution hangs.
        for (int step = 0; step < 1000 && done.wait_for(0s) != std::future_status::ready; ++step) {
            if (clock->WaitForWaiters(1, 10ms))
                clock->Advance(3s);
        }
    }

    std::shared_ptr<ManualPolicyClock> clock = std::make_shared<ManualPolicyClock>();
    EventLog log;
    Gate gate;
    std::atomic<int> attempts{0};
    // By default the service never comes back. Workers read this without a lock, so a test must
    // set it before starting the execution.
    PolicyClock::Duration serviceBackAt = PolicyClock::Duration::max();
    CancellationTokenSource cancellation;
    // Needs `clock` to be initialized already. The callback runs on the thread that executes the
    // policy, after the failed attempt and before the wait; retry numbers start at 1.
    std::shared_ptr<RetryForeverPolicy> retry = std::make_shared<RetryForeverPolicy>(
        3s,
        [this](const std::exception& error, int retryNumber, PolicyContext&) {
            log.Add("retry " + std::to_string(retryNumber) + " (" + error.what() + ") @" +
                    Stamp(clock->Now()));
        },
        clock);
    PolicyRunner runner;  // last, so that its workers are joined before anything they use goes
};

TEST_F(RetryTest, WaitsExactlyThreeSecondsAndReportsEachRetryBeforeItsWait) {
    serviceBackAt = 6s;
    std::future<PolicyResult> done = Start(retry, Attempt());
    // A waiter also proves that the log is complete so far, since the attempt and the retry
    // callback both come before the wait.
    ASSERT_TRUE(clock->WaitForWaiters(1, kHangLimit));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"attempt @0s", "retry 1 (service down) @0s"}));

    clock->Advance(2999ms);
    // At 2.999 s the wait still has 1 ms to go, so there must be no second attempt.
    EXPECT_EQ(clock->WaiterCount(), 1u);
    EXPECT_EQ(attempts, 1);

    clock->Advance(1ms);
    ASSERT_TRUE(clock->WaitForWaiters(1, kHangLimit));
    clock->Advance(3s);
    ASSERT_TRUE(Ready(done));
    EXPECT_EQ(done.get().outcome, PolicyOutcome::Successful);
    EXPECT_EQ(log.Events(),
              (std::vector<std::string>{"attempt @0s", "retry 1 (service down) @0s", "attempt @3s",
                                        "retry 2 (service down) @3s", "attempt @6s"}));
}

TEST_F(RetryTest, CancellingDuringAWaitEndsItAtOnceWithNoFurtherAttempt) {
    std::future<PolicyResult> done = Start(retry, Attempt());
    ASSERT_TRUE(clock->WaitForWaiters(1, kHangLimit));

    cancellation.Cancel();
    ASSERT_TRUE(Ready(done));
    const PolicyResult result = done.get();
    EXPECT_EQ(result.outcome, PolicyOutcome::Cancelled);
    EXPECT_EQ(result.FinalErrorMessage(), "The operation was cancelled.");
    // Passes the end of the cancelled wait, which was at 3 s, to show that nothing is left to
    // start another attempt.
    clock->Advance(1h);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(Stamp(clock->Now()), "3600s");
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"attempt @0s", "retry 1 (service down) @0s"}));
}

TEST_F(RetryTest, AnExecutionStartedAfterCancelMakesNoAttempt) {
    cancellation.Cancel();
    PolicyContext context = MakeContext();
    EXPECT_EQ(retry->ExecuteAndCapture(Attempt(), context, cancellation.Token()).outcome,
              PolicyOutcome::Cancelled);
    EXPECT_EQ(attempts, 0);
}

// Cancelling never interrupts a running attempt; what it ends is the loop after it.
TEST_F(RetryTest, AnAttemptRunningAtCancelEndsOnItsOwnAndIsNotRetried) {
    struct Case {
        bool attemptSucceeds;
        PolicyOutcome expected;
    };
    for (const Case& c : {Case{false, PolicyOutcome::Cancelled}, Case{true, PolicyOutcome::Successful}}) {
        CancellationTokenSource source;
        // Two gates fix the order: the first reports that the attempt has begun, the second holds
        // it there until the source is cancelled. Without them the cancel could come before the
        // attempt, and the action would not run.
        Gate attemptRunning;
        Gate release;
        PolicyContext context;
        std::future<PolicyResult> done = runner.Start(
            retry,
            [&, succeed = c.attemptSucceeds] {
                attemptRunning.Open();
                release.Wait();
                if (!succeed)
                    throw std::runtime_error("failed after cancel");
            },
            context, source.Token());
        attemptRunning.Wait();
        source.Cancel();
        release.Open();
        ASSERT_TRUE(Ready(done));
        // A success stands even though the token was cancelled during the attempt; a failure gives
        // way to Cancelled and its own error is not the outcome.
        EXPECT_EQ(done.get().outcome, c.expected) << "attempt succeeds: " << c.attemptSucceeds;
    }
    EXPECT_EQ(log.Events(), std::vector<std::string>{});  // no retry was announced
}

TEST_F(RetryTest, OnRetryCanCancelThroughTheSourceInItsContext) {
    auto cancelling = std::make_shared<RetryForeverPolicy>(
        3s,
        [](const std::exception&, int, PolicyContext& context) {
            ASSERT_EQ(context.Name(), "RetryContext");
            CancellationTokenSource* source = context.Get<CancellationTokenSource>("CancellationTokenSource");
            ASSERT_NE(source, nullptr);
            source->Cancel();
        },
        clock);
    PolicyContext context = MakeContext();
    // Runs on the test thread, where nobody could advance the clock. The call returns because the
    // callback cancels before the wait begins.
    EXPECT_EQ(cancelling->ExecuteAndCapture(Attempt(), context, cancellation.Token()).outcome,
              PolicyOutcome::Cancelled);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(cancellation.IsCancellationRequested());
}

TEST_F(RetryTest, AThrowingOnRetryEndsTheExecutionWithItsError) {
    auto throwing = std::make_shared<RetryForeverPolicy>(
        3s, [](const std::exception&, int, PolicyContext&) { throw std::runtime_error("log sink broke"); },
        clock);
    PolicyContext context;
    const PolicyResult result = throwing->ExecuteAndCapture(Attempt(), context, {});
    EXPECT_EQ(result.outcome, PolicyOutcome::Failed);
    // The callback's error replaces "service down" as the final one. No wait starts either: with
    // an empty token and a still clock it would never end.
    EXPECT_EQ(result.FinalErrorMessage(), "log sink broke");
    EXPECT_EQ(attempts, 1);
}

// Retry outermost, breaker of 3 failures and 5 s inside: every attempt passes the breaker, and its
// refusals are failures that the retry waits out like any other.
struct AroundBreakerCase {
    PolicyClock::Duration serviceBackAt;
    std::vector<std::string> expected;

    // GoogleTest finds this by argument lookup and uses it to print the parameter in place of its
    // raw bytes.
    friend void PrintTo(const AroundBreakerCase& c, std::ostream* out) {
        *out << "service back at " << Stamp(c.serviceBackAt);
    }
};

class RetryAroundBreakerTest : public RetryTest, public ::testing::WithParamInterface<AroundBreakerCase> {};

// A std::string, because the expected lines join it to literals with +, which two literals do not
// allow.
const std::string kRefused = "(The circuit is open; the call was not made.)";

// The third failure, at 6 s, opens the circuit until 11 s, so the retry at 9 s is refused and logs
// no attempt. At 12 s a trial is let through. If the service is back at 12 s it succeeds and
// resets the breaker; if it is back at 18 s, that one failure opens the circuit again until 17 s,
// the call at 15 s is refused and the trial at 18 s succeeds. "break" precedes its "retry" because
// the breaker, being inside, sees the failure first.
INSTANTIATE_TEST_SUITE_P(
    ServiceBack, RetryAroundBreakerTest,
    ::testing::Values(AroundBreakerCase{12s,
                                        {"attempt @0s", "retry 1 (service down) @0s", "attempt @3s",
                                         "retry 2 (service down) @3s", "attempt @6s", "break @6s",
                                         "retry 3 (service down) @6s", "retry 4 " + kRefused + " @9s",
                                         "half-open @12s", "attempt @12s", "reset @12s"}},
                      AroundBreakerCase{18s,
                                        {"attempt @0s", "retry 1 (service down) @0s", "attempt @3s",
                                         "retry 2 (service down) @3s", "attempt @6s", "break @6s",
                                         "retry 3 (service down) @6s", "retry 4 " + kRefused + " @9s",
                                         "half-open @12s", "attempt @12s", "break @12s",
                                         "retry 5 (service down) @12s", "retry 6 " + kRefused + " @15s",
                                         "half-open @18s", "attempt @18s", "reset @18s"}}));

TEST_P(RetryAroundBreakerTest, RefusalsAreRetriedUntilATrialGetsThrough) {
    auto breaker = std::make_shared<CircuitBreakerPolicy>(
        3, 5s,
        [this](const std::exception&, PolicyClock::Duration) { log.Add("break @" + Stamp(clock->Now())); },
        [this] { log.Add("reset @" + Stamp(clock->Now())); },
        [this] { log.Add("half-open @" + Stamp(clock->Now())); }, clock);
    serviceBackAt = GetParam().serviceBackAt;

    // The first policy is the outer one. The other way round, the breaker would see the whole
    // retry loop as a single call and never count the failures within it.
    std::future<PolicyResult> done = Start(std::make_shared<PolicyWrap>(retry, breaker), Attempt());
    DriveUntilDone(done);
    // The driver stops after its step limit without reporting it, so this check is what turns a
    // hang into a failure.
    ASSERT_TRUE(Ready(done));
    EXPECT_EQ(done.get().outcome, PolicyOutcome::Successful);
    EXPECT_EQ(log.Events(), GetParam().expected);
}

}  // namespace
