/*
 * Checks cancellation across sources, tokens and registrations. Copies of a source share one
 * cancelled state, tokens observe it, and a registration ties a callback to it for as long as the
 * registration lives. The tests cover which callbacks run, how often and on which thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/resilience/CancellationToken.h"

using platform::resilience::CancellationRegistration;
using platform::resilience::CancellationToken;
using platform::resilience::CancellationTokenSource;

namespace {

TEST(CancellationToken, CancelReachesEveryCopyOfTheSourceAndItsTokens) {
    CancellationTokenSource source;
    const CancellationTokenSource storedCopy = source;  // as kept in a policy context
    const CancellationToken token = source.Token();
    EXPECT_TRUE(token.CanBeCancelled());
    EXPECT_FALSE(token.IsCancellationRequested());

    // Cancels through a temporary copy of a copy, so the checks below pass only if the state is
    // shared rather than copied.
    CancellationTokenSource(storedCopy).Cancel();

    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST(CancellationToken, NoneIsNeverCancelled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCancelled());
    int calls = 0;
    const CancellationRegistration registration = none.Register([&] { ++calls; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_EQ(calls, 0);
}

TEST(CancellationToken, CallbacksRunOnceOnTheCancellingThreadBeforeCancelReturns) {
    CancellationTokenSource source;
    std::vector<std::thread::id> ranOn;
    // Both registrations are kept in named variables; a discarded one would be destroyed at once
    // and its callback would never run.
    const CancellationRegistration first =
        source.Token().Register([&] { ranOn.push_back(std::this_thread::get_id()); });
    const CancellationRegistration second =
        source.Token().Register([&] { ranOn.push_back(std::this_thread::get_id()); });

    std::thread canceller([&] {
        source.Cancel();
        source.Cancel();
        // Checked on the cancelling thread right after the second Cancel: two entries, both with
        // this thread's id, so each callback ran once and had finished by then.
        EXPECT_EQ(ranOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    });
    canceller.join();
    EXPECT_EQ(ranOn.size(), 2u);
}

TEST(CancellationToken, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    const CancellationRegistration registration = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationToken, ADisposedOrDestroyedRegistrationNeverRuns) {
    CancellationTokenSource source;
    int calls = 0;
    CancellationRegistration disposed = source.Token().Register([&] { ++calls; });
    disposed.Dispose();
    {
        const CancellationRegistration destroyed = source.Token().Register([&] { ++calls; });
    }
    // Adds 10 rather than 1, so the total tells which callbacks ran: 10 means this one alone,
    // once, and 11 or 12 would mean a dropped one ran too.
    CancellationRegistration moved = source.Token().Register([&] { calls += 10; });
    const CancellationRegistration kept = std::move(moved);

    source.Cancel();
    EXPECT_EQ(calls, 10);  // only the moved-to registration
}

}  // namespace
