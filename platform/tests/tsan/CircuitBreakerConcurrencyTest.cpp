// One breaker under executions from many threads at once. Built on its own and run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyErrors.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

// The breaker opens after three failures, for five seconds of a clock moved by hand, and logs each
// transition. Its callbacks capture this, so an instance has to stay where it was built; clock and
// transitions are declared before breaker because it uses both.
struct BreakerUnderLoad {
    std::shared_ptr<ManualPolicyClock> clock = std::make_shared<ManualPolicyClock>();
    EventLog transitions;
    CircuitBreakerPolicy breaker{
        3,
        5s,
        [this](const std::exception&, PolicyClock::Duration) { transitions.Add("break"); },
        [this] { transitions.Add("reset"); },
        [this] { transitions.Add("half-open"); },
        clock};
};

// Eight threads make 400 executions each, and every execution has to end as exactly one of
// succeeded, failed or refused, 3200 in total. How the total splits depends on the interleaving,
// so the other checks ask for a legal order of transitions and for at least one break, reset and
// refusal.
TEST(CircuitBreakerConcurrency, ManyThreadsKeepCountsAndStatesConsistent) {
    constexpr int kThreads = 8;
    constexpr int kExecutions = 400;
    BreakerUnderLoad load;
    std::atomic<int> succeeded{0};
    std::atomic<int> failed{0};
    std::atomic<int> refused{0};
    std::atomic<int> wrong{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            PolicyContext context;
            for (int i = 0; i < kExecutions; ++i) {
                // Six failures in seven: the breaker opens however the threads interleave, and trials
                // meet both outcomes.
                const bool fail = (i + t) % 7 != 0;
                try {
                    load.breaker.Execute(
                        [&] {
                            if (fail) {
                                ++failed;
                                throw std::runtime_error("down");
                            }
                            ++succeeded;
                        },
                        context, {});
                } catch (const BrokenCircuitError&) {
                    // A refused execution does not reach the lambda, so neither failed nor
                    // succeeded has moved for it.
                    ++refused;
                } catch (const std::runtime_error& e) {
                    // The action's own error has to come out of Execute unchanged; any other text
                    // counts as wrong.
                    if (std::string(e.what()) != "down")
                        ++wrong;
                }
                (void)load.breaker.State();
                load.clock->Advance(1s);  // time moves on every thread, so breaks end mid-run
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(succeeded + failed + refused, kThreads * kExecutions);
    const std::vector<std::string> events = load.transitions.Events();
    EXPECT_TRUE(FollowsBreakerStates(events));
    // The load went through every state.
    EXPECT_GT(std::count(events.begin(), events.end(), "break"), 0);
    EXPECT_GT(std::count(events.begin(), events.end(), "reset"), 0);
    EXPECT_GT(refused, 0);
}

// Three failures open the circuit and five seconds end the break, so the next execution becomes
// the trial. It is held inside its action while eight others try, and all eight have to be
// refused.
TEST(CircuitBreakerConcurrency, HalfOpenLetsExactlyOneTrialThrough) {
    constexpr int kContenders = 8;
    BreakerUnderLoad load;
    PolicyContext context;
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(load.breaker.Execute([] { throw std::runtime_error("down"); }, context, {}),
                     std::runtime_error);
    }
    load.clock->Advance(5s);

    Gate trialRunning;
    Gate release;
    std::thread trial([&] {
        PolicyContext own;
        load.breaker.Execute(
            [&] {
                trialRunning.Open();
                release.Wait();
            },
            own, {});
    });
    // The contenders start only once the trial is inside its action; otherwise one of them could
    // become the trial.
    trialRunning.Wait();

    std::atomic<int> ran{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> contenders;
    for (int i = 0; i < kContenders; ++i) {
        contenders.emplace_back([&] {
            PolicyContext own;
            try {
                load.breaker.Execute([&] { ++ran; }, own, {});
            } catch (const BrokenCircuitError&) {
                ++refused;
            }
        });
    }
    // All contenders finish before the trial is released: a trial that succeeded earlier would
    // close the circuit and let them run.
    for (std::thread& contender : contenders)
        contender.join();
    release.Open();
    trial.join();

    EXPECT_EQ(ran, 0);
    EXPECT_EQ(refused, kContenders);
    EXPECT_EQ(load.breaker.State(), CircuitState::Closed);
    EXPECT_EQ(load.transitions.Events(), (std::vector<std::string>{"break", "half-open", "reset"}));
}

// An execution let in while closed can end after other threads opened the circuit, or after it closed again:
// its outcome comes too late to change a state it was not let in under.
TEST(CircuitBreakerConcurrency, AnOutcomeFromBeforeTheBreakDoesNotCount) {
    // lateSuccess picks how the slow execution ends, closedAgainFirst whether it ends while the
    // circuit is open or after a trial has closed it.
    struct Case {
        bool lateSuccess;
        bool closedAgainFirst;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "late success: " << c.lateSuccess << ", closed again: " << c.closedAgainFirst);
        BreakerUnderLoad load;
        PolicyContext context;
        const auto fail = [&] {
            EXPECT_THROW(load.breaker.Execute([] { throw std::runtime_error("down"); }, context, {}),
                         std::runtime_error);
        };
        Gate slowRunning;
        Gate release;
        std::thread slow([&] {
            PolicyContext own;
            try {
                load.breaker.Execute(
                    [&] {
                        slowRunning.Open();
                        release.Wait();
                        if (!c.lateSuccess)
                            throw std::runtime_error("late failure");
                    },
                    own, {});
            } catch (const std::runtime_error&) {
            }
        });
        // The slow execution has to be let in while the circuit is closed, before the three
        // failures open it.
        slowRunning.Wait();
        for (int i = 0; i < 3; ++i)
            fail();

        if (!c.closedAgainFirst) {
            release.Open();
            slow.join();
            EXPECT_EQ(load.breaker.State(), CircuitState::Open);
            EXPECT_EQ(load.transitions.Events(), std::vector<std::string>{"break"});
            continue;
        }
        load.clock->Advance(5s);
        // The break is over, so this success is the trial that closes the circuit, and the failure
        // after it is the first of the new period.
        load.breaker.Execute([] {}, context, {});
        fail();
        // The late outcome arrives at a count of one. Were a late failure counted, the next fail()
        // would be the third and open the circuit too early; were a late success to clear the
        // count, the two calls to fail() that follow would reach only two and leave it closed.
        release.Open();
        slow.join();
        fail();
        EXPECT_EQ(load.breaker.State(), CircuitState::Closed);  // two failures of this period so far
        fail();
        EXPECT_EQ(load.breaker.State(), CircuitState::Open);
        EXPECT_EQ(load.transitions.Events(),
                  (std::vector<std::string>{"break", "half-open", "reset", "break"}));
    }
}

}  // namespace
