// Registering, disposing and cancelling from many threads at once. Built on its own and run under
// ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/resilience/CancellationToken.h"
#include "platform/tests/ResilienceTestSupport.h"

using namespace platform::resilience;
using namespace resilience_test;

namespace {

// Even registrations are disposed at once and odd ones are kept, while another thread cancels
// partway through. At the end a disposed callback must have run exactly as often as when its
// Dispose returned, and a kept one exactly once.
TEST(CancellationConcurrency, EachCallbackRunsAtMostOnceAndNeverAfterItsDispose) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 300;
    CancellationTokenSource source;
    std::vector<std::atomic<int>> runs(kThreads * kPerThread);
    // -1 marks a slot that was not disposed; 0 or more is the run count read right after Dispose.
    std::vector<int> runsAtDispose(kThreads * kPerThread, -1);
    std::vector<std::vector<CancellationRegistration>> kept(kThreads);
    Gate halfway;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const CancellationToken token = source.Token();
            for (int j = 0; j < kPerThread; ++j) {
                // Gives each registration a counter of its own: thread 2 at j = 5 uses slot 605.
                const int slot = t * kPerThread + j;
                CancellationRegistration registration = token.Register([&runs, slot] { ++runs[slot]; });
                if (j % 2 == 0) {
                    registration.Dispose();
                    runsAtDispose[slot] = runs[slot];
                } else {
                    kept[t].push_back(std::move(registration));
                }
                if (t == 0 && j == kPerThread / 2)
                    halfway.Open();
            }
        });
    }
    std::thread canceller([&] {
        // Holds the cancel back until thread 0 is at j = 150, so callbacks are already registered
        // when it comes.
        halfway.Wait();
        source.Cancel();
    });
    for (std::thread& thread : threads)
        thread.join();
    canceller.join();

    for (int slot = 0; slot < kThreads * kPerThread; ++slot) {
        if (runsAtDispose[slot] >= 0) {
            EXPECT_LE(runs[slot], 1) << slot;
            EXPECT_EQ(runs[slot], runsAtDispose[slot]) << slot;
        } else {
            EXPECT_EQ(runs[slot], 1) << slot;  // at cancel, or at once when registered after it
        }
    }
}

}  // namespace
