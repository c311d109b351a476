// Many sends, each with a retry of its own, through one shared breaker, on runner workers at once.
// Built on its own and run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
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

constexpr int kSends = 16;

// The counters are atomic because the send's callbacks run on runner workers while the test reads
// from its own thread. failFirst can be a plain int: it is set before Start and not changed
// afterwards.
struct SendRecord {
    int failFirst = 0;  // attempts that fail before the service answers this send
    std::atomic<int> attempts{0};
    std::atomic<int> retries{0};
    std::atomic<int> refusals{0};
    std::atomic<bool> retryNumbersInOrder{true};
};

// Everything the sends share; the runner is last so that its workers are joined first.
struct SendsUnderLoad {
    std::shared_ptr<ManualPolicyClock> clock = std::make_shared<ManualPolicyClock>();
    EventLog transitions;
    std::shared_ptr<CircuitBreakerPolicy> breaker = std::make_shared<CircuitBreakerPolicy>(
        3, 5s, [this](const std::exception&, PolicyClock::Duration) { transitions.Add("break"); },
        [this] { transitions.Add("reset"); }, [this] { transitions.Add("half-open"); }, clock);
    std::array<SendRecord, kSends> sends;
    CancellationTokenSource cancellation;
    PolicyRunner runner;

    // The retry wraps the breaker, so a refusal by the breaker is itself retried after 3 s,
    // without the action having run. The callbacks hold a reference to send, which therefore has
    // to outlive the run.
    std::future<PolicyResult> Start(SendRecord& send) {
        auto retry = std::make_shared<RetryForeverPolicy>(
            3s,
            [&send](const std::exception& error, int retryNumber, PolicyContext&) {
                // Retry numbers have to arrive as 1, 2, 3 and so on without a gap; a refusal takes
                // a number too.
                if (retryNumber != ++send.retries)
                    send.retryNumbersInOrder = false;
                if (dynamic_cast<const BrokenCircuitError*>(&error) != nullptr)
                    ++send.refusals;
            },
            clock);
        PolicyContext context("RetryContext");
        context.Set("CancellationTokenSource", cancellation);
        return runner.Start(
            std::make_shared<PolicyWrap>(retry, breaker),
            [&send] {
                if (++send.attempts <= send.failFirst)
                    throw std::runtime_error("down");
            },
            std::move(context), cancellation.Token());
    }
};

// Polls each future with a zero wait, so it neither blocks nor takes the result, which get() needs
// later.
std::size_t CountPending(std::vector<std::future<PolicyResult>>& futures) {
    std::size_t pending = 0;
    for (auto& future : futures)
        pending += future.wait_for(0s) != std::future_status::ready;
    return pending;
}

TEST(RetryConcurrency, EverySendGetsThroughAndTheCountsAddUp) {
    SendsUnderLoad load;
    std::vector<std::future<PolicyResult>> futures;
    for (int i = 0; i < kSends; ++i) {
        // Sends 0 to 3 fail 0, 1, 2 and 3 times before they succeed, and the pattern repeats.
        load.sends[i].failFirst = i % 4;
        futures.push_back(load.Start(load.sends[i]));
    }

    // Time moves once every pending send waits (or a moment has passed), until all are through.
    const auto giveUpAt = std::chrono::steady_clock::now() + kHangLimit;
    // The limit is measured in real time, since the manual clock moves only when this loop
    // advances it.
    for (std::size_t pending = CountPending(futures);
         pending > 0 && std::chrono::steady_clock::now() < giveUpAt; pending = CountPending(futures)) {
        // The 5 ms bound keeps the loop going when a send counted as pending finishes instead of
        // waiting on the clock.
        load.clock->WaitForWaiters(pending, 5ms);
        load.clock->Advance(1s);
    }

    for (std::future<PolicyResult>& done : futures) {
        ASSERT_TRUE(Ready(done, 0s));
        EXPECT_EQ(done.get().outcome, PolicyOutcome::Successful);
    }
    for (int i = 0; i < kSends; ++i) {
        const SendRecord& send = load.sends[i];
        EXPECT_EQ(send.attempts, send.failFirst + 1) << "send " << i;
        // Refusals add retries but no attempts: with failFirst 3 and two refusals, attempts is 4
        // and retries is 5.
        EXPECT_EQ(send.retries, send.failFirst + send.refusals) << "send " << i;
        EXPECT_TRUE(send.retryNumbersInOrder) << "send " << i;
    }
    EXPECT_TRUE(FollowsBreakerStates(load.transitions.Events()));
}

// Sends that never get through, stopped while time keeps moving on another thread: by cancelling their
// token, or by shutting the runner down.
TEST(RetryConcurrency, CancelOrShutdownStopsEverySendWhileTimeMoves) {
    for (const bool byShutdown : {false, true}) {
        SendsUnderLoad load;
        std::vector<std::future<PolicyResult>> futures;
        for (SendRecord& send : load.sends) {
            // Over a billion failures, so no send can succeed during the test.
            send.failFirst = 1 << 30;
            futures.push_back(load.Start(send));
        }
        // All 16 sends are waiting on the clock before the ticker starts.
        ASSERT_TRUE(load.clock->WaitForWaiters(kSends, kHangLimit));

        Gate busy;
        std::atomic<bool> stopTicking{false};
        std::thread ticker([&] {
            for (int tick = 0; !stopTicking; ++tick) {
                load.clock->WaitForWaiters(1, 1ms);
                load.clock->Advance(1s);
                // Opens after 21 ticks, which is 21 s of manual time, long enough for several 3 s
                // retry waits to fall due before the stop.
                if (tick == 20)
                    busy.Open();
            }
        });
        busy.Wait();
        if (byShutdown) {
            load.runner.Shutdown();
        } else {
            load.cancellation.Cancel();
        }

        for (std::future<PolicyResult>& done : futures) {
            ASSERT_TRUE(Ready(done));
            EXPECT_EQ(done.get().outcome, PolicyOutcome::Cancelled) << "by shutdown: " << byShutdown;
        }
        // The ticker runs on until every future is done, so that waits end by time and by the stop
        // at once.
        stopTicking = true;
        ticker.join();
        // A stopped send must leave no waiter behind on the clock, and a shutdown must not mark
        // the shared token source as cancelled.
        EXPECT_EQ(load.clock->WaiterCount(), 0u);
        EXPECT_EQ(load.cancellation.IsCancellationRequested(), !byShutdown);
        EXPECT_TRUE(FollowsBreakerStates(load.transitions.Events()));
    }
}

}  // namespace
