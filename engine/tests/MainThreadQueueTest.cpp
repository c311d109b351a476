/*
 * Checks the queue that carries work from other threads to the one that calls Drain. Post only
 * stores a callable; Drain runs the stored ones in posting order and returns how many it ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, RunsWhatThreadsPostedInPostingOrderAtTheDrain) {
    engine::MainThreadQueue queue;
    // One list per thread, because the interleaving between threads is not fixed and only the
    // order within each is checked. The items need no lock, as they run on the draining thread.
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&queue, &seen, t] {
            for (int i = 0; i < 500; ++i)
                queue.Post([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(queue.PendingCount(), 2000u);
    EXPECT_EQ(queue.Drain(), 2000u);
    for (const auto& perThread : seen) {
        ASSERT_EQ(perThread.size(), 500u);
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(perThread[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueue, WorkPostedDuringADrainWaitsForTheNextOne) {
    engine::MainThreadQueue queue;
    std::vector<std::string> calls;
    queue.Post([&] {
        calls.push_back("first");
        // Posting from a running item must not extend the current drain, or an item that reposts
        // itself would never let it end.
        queue.Post([&] { calls.push_back("later"); });
    });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
}

TEST(MainThreadQueue, AThrowingItemKeepsTheRestForTheNextDrain) {
    engine::MainThreadQueue queue;
    std::vector<int> calls;
    queue.Post([&] { calls.push_back(1); });
    queue.Post([] { throw std::runtime_error("bad item"); });
    queue.Post([&] { calls.push_back(3); });
    // The failing item is used up and not retried: the next drain runs one item, the third.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
