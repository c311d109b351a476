/*
 * Drives the circuit breaker through closed, open and half-open on a clock that the tests advance
 * by hand. Actions succeed or throw on demand, and the break, half-open and reset callbacks write
 * timestamped entries to a log. The tests then compare states, outcomes and that log, covering the
 * failure count, the trial after the open period, cancellation and callbacks that throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyErrors.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

// A breaker of 3 failures and 5 s on the manual clock; executions and callbacks land in one log.
class CircuitBreakerTest : public ::testing::Test {
protected:
    // The clock and log are declared before the breaker because members are built in declaration
    // order: the breaker's initialiser copies the clock pointer, so it must already be set.
    std::shared_ptr<ManualPolicyClock> clock = std::make_shared<ManualPolicyClock>();
    EventLog log;
    CircuitBreakerPolicy breaker{3,
                                 5s,
                                 [this](const std::exception& error, PolicyClock::Duration duration) {
                                     log.Add("break (" + std::string(error.what()) + ", " + Stamp(duration) +
                                             ") @" + Stamp(clock->Now()));
                                 },
                                 [this] { log.Add("reset @" + Stamp(clock->Now())); },
                                 [this] { log.Add("half-open @" + Stamp(clock->Now())); },
                                 clock};
    PolicyContext context;

    // "ok" or "failed" when the action ran, "refused" when the breaker turned it away unrun.
    std::string Run(bool succeed, const CancellationToken& token = {}) {
        // Separates an action that failed from one that was never called. A refusal after the
        // action ran, or an unexpected runtime error, returns a "wrong" text that matches no
        // expected outcome.
        bool ran = false;
        try {
            breaker.Execute(
                [&] {
                    ran = true;
                    if (!succeed)
                        throw std::runtime_error("service down");
                },
                context, token);
            return "ok";
        } catch (const BrokenCircuitError&) {
            return ran ? "wrong: ran, then refused" : "refused";
        } catch (const std::runtime_error& e) {
            return ran && std::string(e.what()) == "service down" ? "failed"
                                                                  : "wrong: " + std::string(e.what());
        }
    }

    // Three failures at the same clock time reach the threshold. A failed assertion here leaves
    // only this helper, not the test that called it.
    void OpenIt() {
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(Run(false), "failed");
    }
};

TEST_F(CircuitBreakerTest, ThreeFailuresOpenItForFiveSecondsThenOneSuccessfulTrialClosesIt) {
    EXPECT_EQ(Run(false), "failed");
    EXPECT_EQ(Run(false), "failed");
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
    EXPECT_EQ(Run(false), "failed");
    EXPECT_EQ(breaker.State(), CircuitState::Open);

    EXPECT_EQ(Run(true), "refused");
    // One millisecond short of the 5 s period the breaker still refuses; the next millisecond
    // makes it 5000 ms and allows the trial.
    clock->Advance(4999ms);
    EXPECT_EQ(Run(true), "refused");
    EXPECT_EQ(breaker.State(), CircuitState::Open);

    clock->Advance(1ms);
    EXPECT_EQ(breaker.State(), CircuitState::HalfOpen);
    EXPECT_EQ(Run(true), "ok");
    EXPECT_EQ(breaker.State(), CircuitState::Closed);

    EXPECT_EQ(log.Events(),
              (std::vector<std::string>{"break (service down, 5s) @0s", "half-open @5s", "reset @5s"}));
}

// A single failed trial is enough to open it again, without three new failures. The new period
// starts at the trial, so a break at 5 s leads to the next half-open at 10 s.
TEST_F(CircuitBreakerTest, AFailedTrialOpensItForAnotherFiveSeconds) {
    OpenIt();
    clock->Advance(5s);
    EXPECT_EQ(Run(false), "failed");
    EXPECT_EQ(breaker.State(), CircuitState::Open);

    clock->Advance(4999ms);
    EXPECT_EQ(Run(true), "refused");
    clock->Advance(1ms);
    EXPECT_EQ(Run(true), "ok");

    EXPECT_EQ(log.Events(),
              (std::vector<std::string>{"break (service down, 5s) @0s", "half-open @5s",
                                        "break (service down, 5s) @5s", "half-open @10s", "reset @10s"}));
}

// Four refused calls, at 1 to 4 s, must not restart the period: it is measured from the break at 0
// s, so the trial is still due at 5 s.
TEST_F(CircuitBreakerTest, RefusalsNeitherCountNorPutOffTheTrial) {
    OpenIt();
    for (int second = 1; second < 5; ++second) {
        clock->Advance(1s);
        EXPECT_EQ(Run(false), "refused");
    }
    clock->Advance(1s);
    EXPECT_EQ(Run(true), "ok");
}

// The count goes 1, 2, back to 0 on the success, then 1, 2: four failures in all, but never three
// in a row, so it stays closed until the next one.
TEST_F(CircuitBreakerTest, OnlyFailuresInARowOpenIt) {
    // A success while closed starts the count again.
    for (const bool succeed : {false, false, true, false, false})
        Run(succeed);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
    Run(false);
    EXPECT_EQ(breaker.State(), CircuitState::Open);

    // After closing, the count starts from zero too.
    clock->Advance(5s);
    // This success is the trial that closes the breaker. The two failures after it only bring a
    // fresh count to 2; if the old count had survived, they would open it again.
    Run(true);
    Run(false);
    Run(false);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
}

TEST_F(CircuitBreakerTest, ACancelledExecutionStartsNothingAndDoesNotCount) {
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // Two failures leave the count one short of the threshold, so if even one of the three
    // cancelled calls below counted, the breaker would open.
    Run(false);
    Run(false);
    bool ran = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(breaker.Execute([&] { ran = true; }, context, cancelled.Token()),
                     OperationCancelledError);
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
}

// Three different kinds of thrown value make up the three failures. The cancellation error counts
// here because the action itself throws it, while the token passed in is not cancelled.
TEST_F(CircuitBreakerTest, EveryThrownValueCountsAndReachesTheCallerUnchanged) {
    EXPECT_THROW(breaker.Execute([] { throw std::logic_error("bad state"); }, context, {}), std::logic_error);
    EXPECT_THROW(breaker.Execute([] { throw OperationCancelledError(); }, context, {}),
                 OperationCancelledError);
    try {
        // An int has no message, so the break callback receives a fixed text in its place, while
        // the caller still catches the original 42.
        breaker.Execute([] { throw 42; }, context, {});
        FAIL() << "nothing thrown";
    } catch (int value) {
        EXPECT_EQ(value, 42);
    }
    EXPECT_EQ(breaker.State(), CircuitState::Open);
    EXPECT_EQ(log.Events(),
              (std::vector<std::string>{"break (A value that is not a std::exception was thrown., 5s) @0s"}));
    try {
        breaker.Execute([] {}, context, {});
        FAIL() << "not refused";
    } catch (const BrokenCircuitError& e) {
        EXPECT_STREQ(e.what(), "The circuit is open; the call was not made.");
    }
}

// A throwing onHalfOpen fails the execution it was running for, but must not leave the breaker waiting
// forever for a trial that never ran.
TEST(CircuitBreaker, AThrowingHalfOpenCallbackHandsTheTrialToTheNextExecution) {
    auto clock = std::make_shared<ManualPolicyClock>();
    int halfOpenCalls = 0;
    // A threshold of 1 lets one failure open the breaker. The break and reset callbacks are left
    // empty although the test both opens and closes it, so the breaker must cope with having none.
    CircuitBreakerPolicy breaker(
        1, 5s, {}, {},
        [&] {
            ++halfOpenCalls;
            throw std::runtime_error("callback failed");
        },
        clock);
    PolicyContext context;
    EXPECT_THROW(breaker.Execute([] { throw std::runtime_error("down"); }, context, {}), std::runtime_error);
    clock->Advance(5s);

    bool ran = false;
    // The half-open callback throws before the action starts, so the caller gets the callback's
    // error and the trial remains unused.
    EXPECT_THROW(breaker.Execute([&] { ran = true; }, context, {}), std::runtime_error);
    EXPECT_FALSE(ran);
    // This call takes over the trial and its success closes the breaker. The callback is not
    // repeated, which is why its count stays at 1; a second call would throw again.
    breaker.Execute([&] { ran = true; }, context, {});
    EXPECT_TRUE(ran);
    EXPECT_EQ(breaker.State(), CircuitState::Closed);
    EXPECT_EQ(halfOpenCalls, 1);
}

}  // namespace
