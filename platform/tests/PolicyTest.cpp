/*
 * Covers what policies share: turning an action's end into a result, the context that travels with
 * an execution, and the checks made at construction. ExecuteAndCapture runs on the test thread
 * here, so no runner or waiting is involved. A circuit breaker serves as the sample policy for the
 * outcomes, with a manual clock that never moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/ManualPolicyClock.h"
#include "platform/resilience/Policy.h"
#include "platform/resilience/PolicyContext.h"
#include "platform/resilience/PolicyErrors.h"
#include "platform/resilience/PolicyWrap.h"
#include "platform/resilience/RetryForeverPolicy.h"

using namespace platform::resilience;
using namespace std::chrono_literals;

namespace {

TEST(PolicyCapture, OutcomesAreReturnedNotThrown) {
    struct Case {
        const char* name;
        std::function<void()> action;
        bool cancelBefore;
        PolicyOutcome outcome;
        std::string message;
    };
    // Each row gives the action, whether the token is cancelled before the call, and the expected
    // result. The thrown 7 has no what() to read, so a fixed message takes its place. The last row
    // has the same message as the row before it but a different outcome, since its token was never
    // cancelled.
    const Case cases[] = {
        {"success", [] {}, false, PolicyOutcome::Successful, ""},
        {"error", [] { throw std::runtime_error("boom"); }, false, PolicyOutcome::Failed, "boom"},
        {"foreign value", [] { throw 7; }, false, PolicyOutcome::Failed,
         "A value that is not a std::exception was thrown."},
        {"cancelled", [] {}, true, PolicyOutcome::Cancelled, "The operation was cancelled."},
        // Only our own token's cancellation is Cancelled; an action's own cancellation error is a failure.
        {"action's cancellation", [] { throw OperationCancelledError(); }, false, PolicyOutcome::Failed,
         "The operation was cancelled."},
    };
    for (const Case& c : cases) {
        // A new breaker for each row keeps failures from adding up, and with a threshold of 100 a
        // single one cannot open the circuit and change the outcome.
        CircuitBreakerPolicy breaker(100, 5s, {}, {}, {}, std::make_shared<ManualPolicyClock>());
        CancellationTokenSource source;
        if (c.cancelBefore)
            source.Cancel();
        PolicyContext context;
        const PolicyResult result = breaker.ExecuteAndCapture(c.action, context, source.Token());
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.FinalErrorMessage(), c.message) << c.name;
        // A cancelled execution carries an error as well; the pointer is null for success alone.
        EXPECT_EQ(result.finalError == nullptr, c.outcome == PolicyOutcome::Successful) << c.name;
    }
}

TEST(PolicyContext, StoresValuesByKeyAndType) {
    PolicyContext context("RetryContext");
    EXPECT_EQ(context.Name(), "RetryContext");
    EXPECT_FALSE(context.Contains("attempt"));
    EXPECT_EQ(context.Get<int>("attempt"), nullptr);

    context.Set("attempt", 1);
    // Setting a key again replaces its value.
    context.Set("attempt", 2);
    const int* attempt = context.Get<int>("attempt");
    ASSERT_NE(attempt, nullptr);
    EXPECT_EQ(*attempt, 2);
    EXPECT_EQ(context.Get<std::string>("attempt"), nullptr);  // another type reads as missing

    // A stored source is the caller's source, not a detached one.
    CancellationTokenSource cancellation;
    context.Set("CancellationTokenSource", cancellation);
    CancellationTokenSource* stored = context.Get<CancellationTokenSource>("CancellationTokenSource");
    ASSERT_NE(stored, nullptr);
    stored->Cancel();
    EXPECT_TRUE(cancellation.IsCancellationRequested());
}

TEST(PolicyConstruction, RejectsSettingsThatCannotWork) {
    const auto clock = std::make_shared<ManualPolicyClock>();
    // Each entry has exactly one bad argument, so a throw can be traced to it. The empty callbacks
    // are not the cause: the outcome test above builds a breaker with them.
    const std::function<void()> builds[] = {
        [&] { CircuitBreakerPolicy(0, 5s, {}, {}, {}, clock); },
        [&] { CircuitBreakerPolicy(3, -1s, {}, {}, {}, clock); },
        [&] { CircuitBreakerPolicy(3, 5s, {}, {}, {}, nullptr); },
        [&] { RetryForeverPolicy(-1s, {}, clock); },
        [&] { RetryForeverPolicy(3s, {}, nullptr); },
        [&] { PolicyWrap(std::make_shared<RetryForeverPolicy>(3s, nullptr, clock), nullptr); },
        [&] { PolicyWrap(nullptr, std::make_shared<RetryForeverPolicy>(3s, nullptr, clock)); },
    };
    // The index is printed on failure because the builds have no names; 3, for example, is the
    // retry with a negative wait.
    for (std::size_t i = 0; i < std::size(builds); ++i)
        EXPECT_THROW(builds[i](), std::invalid_argument) << i;
}

}  // namespace
