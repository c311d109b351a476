/*
 * Tests a clock that tests move by hand and one that runs in real time, through the same WaitFor
 * call: true means the time passed, false that the token was cancelled. The fixture runs each wait
 * on its own thread and keeps the future, leaving the test thread free to move time or cancel.
 * Tests on the manual clock first hold until the worker counts as a waiter, because time advanced
 * earlier would not count towards its wait.
 */
#include <gtest/gtest.h>

#include <deque>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/resilience/ManualPolicyClock.h"
#include "platform/resilience/SteadyPolicyClock.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

// Waits run on workers under the fixture's token, which is cancelled at the end so that a failed
// assertion never leaves a worker blocked.
class ClockTest : public ::testing::Test {
protected:
    ~ClockTest() override { stop.Cancel(); }

    // Adding to the end of a deque leaves its existing elements in place, so a test can hold
    // several of the returned references at once; a vector could move them. The clock is captured
    // by reference and must outlive the worker.
    std::future<bool>& WaitOnWorker(PolicyClock& waitOn, PolicyClock::Duration duration) {
        return waits.emplace_back(std::async(std::launch::async, [&waitOn, duration, token = stop.Token()] {
            return waitOn.WaitFor(duration, token);
        }));
    }

    // Declared before `waits` and so destroyed after it: futures from std::async block in their
    // destructors until their workers, which still use this clock, have finished.
    ManualPolicyClock clock;
    std::deque<std::future<bool>> waits;  // joined after the destructor has cancelled
    CancellationTokenSource stop;
};

using ManualPolicyClockTest = ClockTest;

TEST_F(ManualPolicyClockTest, AWaitEndsExactlyWhenTimeReachesItsEnd) {
    clock.Advance(10s);  // the wait counts from Now() at the call, not from zero
    std::future<bool>& wait = WaitOnWorker(clock, 3s);
    ASSERT_TRUE(clock.WaitForWaiters(1, kHangLimit));

    clock.Advance(2999ms);
    EXPECT_EQ(clock.WaiterCount(), 1u);
    EXPECT_NE(wait.wait_for(0s), std::future_status::ready);

    clock.Advance(1ms);
    EXPECT_EQ(clock.WaiterCount(), 0u);  // released inside Advance, before it returns
    ASSERT_EQ(wait.wait_for(kHangLimit), std::future_status::ready);
    EXPECT_TRUE(wait.get());
    EXPECT_EQ(Stamp(clock.Now()), "13s");
}

TEST_F(ManualPolicyClockTest, OneAdvanceReleasesOnlyTheWaitsThatEnded) {
    std::future<bool>& oneSecond = WaitOnWorker(clock, 1s);
    std::future<bool>& twoSeconds = WaitOnWorker(clock, 2s);
    std::future<bool>& threeSeconds = WaitOnWorker(clock, 3s);
    ASSERT_TRUE(clock.WaitForWaiters(3, kHangLimit));

    // The three waits began at 0 s, so at 2 s the first is past its end and the second exactly on
    // it; the third has 1 s left.
    clock.Advance(2s);
    EXPECT_EQ(clock.WaiterCount(), 1u);
    EXPECT_TRUE(oneSecond.get());
    EXPECT_TRUE(twoSeconds.get());
    clock.Advance(1s);
    EXPECT_TRUE(threeSeconds.get());
}

TEST_F(ManualPolicyClockTest, CancellationEndsAWaitWithoutTimeMoving) {
    std::future<bool>& wait = WaitOnWorker(clock, 3s);
    ASSERT_TRUE(clock.WaitForWaiters(1, kHangLimit));

    stop.Cancel();
    EXPECT_EQ(clock.WaiterCount(), 0u);
    ASSERT_EQ(wait.wait_for(kHangLimit), std::future_status::ready);
    EXPECT_FALSE(wait.get());
    EXPECT_EQ(Stamp(clock.Now()), "0s");
}

TEST(ManualPolicyClock, RejectsGoingBack) {
    ManualPolicyClock clock;
    EXPECT_THROW(clock.Advance(-1ms), std::invalid_argument);
}

// Both clocks: what returns without blocking.
TEST(PolicyClock, ACancelledTokenOrAnEmptyWaitReturnsAtOnce) {
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    ManualPolicyClock manual;
    SteadyPolicyClock steady;
    for (PolicyClock* clock : {static_cast<PolicyClock*>(&manual), static_cast<PolicyClock*>(&steady)}) {
        // Cancellation outranks the duration: even the zero wait on the next line, true with a
        // live token, gives false here.
        EXPECT_FALSE(clock->WaitFor(1h, cancelled.Token()));
        EXPECT_FALSE(clock->WaitFor(0s, cancelled.Token()));
        EXPECT_TRUE(clock->WaitFor(0s, {}));
        EXPECT_TRUE(clock->WaitFor(-5s, {}));
    }
    EXPECT_EQ(manual.WaiterCount(), 0u);
}

TEST(SteadyPolicyClock, ShortWaitElapses) {
    SteadyPolicyClock clock;
    const auto start = clock.Now();
    EXPECT_TRUE(clock.WaitFor(5ms, {}));
    EXPECT_GE(clock.Now() - start, 5ms);
}

using SteadyPolicyClockTest = ClockTest;

TEST_F(SteadyPolicyClockTest, CancellationEndsEvenTheLongestWait) {
    std::future<bool>& hour = WaitOnWorker(*SteadyPolicyClock::Shared(), 1h);
    // The current time plus the largest duration overflows a time point; a deadline that wrapped
    // into the past would end this wait at once with true.
    std::future<bool>& forever = WaitOnWorker(*SteadyPolicyClock::Shared(), PolicyClock::Duration::max());
    // Lets the workers block first, so that the wake-up is what ends them; the outcome is the same anyway.
    std::this_thread::sleep_for(20ms);
    stop.Cancel();
    ASSERT_EQ(hour.wait_for(kHangLimit), std::future_status::ready);
    ASSERT_EQ(forever.wait_for(kHangLimit), std::future_status::ready);
    EXPECT_FALSE(hour.get());
    EXPECT_FALSE(forever.get());
}

}  // namespace
