// Other threads hand work to the main thread while it runs frames: posts, async results, messages.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;

namespace {

// Four threads with 500 items each give the 2000 that the totals below are built from.
constexpr int kThreads = 4;
constexpr int kPerThread = 500;

class Handoff : public CoreTest {
protected:
    // Runs frames while `work` runs on kThreads threads, then the frames that drain what they left.
    template <typename Work>
    void RunFramesAlongside(Work work) {
        std::atomic<int> running{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is copied because the loop goes on changing it. The rest may be
            // taken by reference, since the threads are joined before this function returns.
            threads.emplace_back([&, t] {
                work(t);
                // Counted down after the work, so at zero all items have been handed over.
                --running;
            });
        }
        // Stepping here makes frames overlap with the handing over. The loop may end, or never
        // start, with items still queued, hence the two steps after the join.
        while (running.load() > 0)
            world.Step(0.001);
        for (auto& thread : threads)
            thread.join();
        world.Step(0.001);  // drains the last posts
        world.Step(0.001);  // resumes routines that the last drain completed
    }
};

TEST_F(Handoff, PostsFromThreadsRunOnceEachInPostingOrderWhileFramesRun) {
    // One list per posting thread, because order is expected only within a thread. The lists need
    // no lock as long as the posts run on the main thread alone.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    // Atomic because a post on the wrong thread would write it from there.
    std::atomic<bool> offThread{false};
    RunFramesAlongside([&](int t) {
        for (int i = 0; i < kPerThread; ++i) {
            world.MainThread().Post([&, t, i] {
                if (std::this_thread::get_id() != mainThread)
                    offThread = true;
                seen[static_cast<std::size_t>(t)].push_back(i);
            });
        }
    });
    EXPECT_FALSE(offThread);
    for (const auto& perThread : seen) {
        // The size rules out lost and repeated posts; the loop then checks that entry i holds i.
        ASSERT_EQ(perThread.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(perThread[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(Handoff, AsyncResultsSetOnThreadsResumeTheirRoutinesOnTheMainThread) {
    auto* host = Make("host")->AddComponent<UpdateCounter>();
    std::vector<engine::AsyncSource<int>> sources(kThreads * kPerThread);
    int sum = 0;
    int resumed = 0;
    // These plain ints are changed only when a routine resumes, so they rely on that happening on
    // the main thread. They are passed as parameters, which the coroutine keeps in its frame.
    auto await = [](engine::AsyncResult<int> result, int& total, int& count) -> engine::Routine {
        total += co_await result;
        ++count;
    };
    // The routines start before the threads do, so they are already waiting when the results
    // arrive.
    for (auto& source : sources)
        host->StartRoutine(await(source.Result(), sum, resumed));
    // Thread t sets indices t * 500 to t * 500 + 499, so no two threads touch the same source; the
    // last index is 3 * 500 + 499 = 1999.
    RunFramesAlongside([&](int t) {
        for (int i = 0; i < kPerThread; ++i)
            sources[static_cast<std::size_t>(t * kPerThread + i)].SetResult(1);
    });
    EXPECT_EQ(resumed, kThreads * kPerThread);
    EXPECT_EQ(sum, kThreads * kPerThread);
}

class Counter : public engine::Component {
public:
    Counter() {
        // The text must begin with a number, since std::stoi throws otherwise. The total has no
        // lock because delivery is expected on the main thread.
        AcceptMessage("Count", [this](const std::string& argument) { total += std::stoi(argument); });
    }
    int total = 0;
};

TEST_F(Handoff, MessagesFromThreadsAreDeliveredOnTheMainThread) {
    auto* counter = Make("Receiver")->AddComponent<Counter>();
    RunFramesAlongside([&](int) {
        for (int i = 0; i < kPerThread; ++i)
            world.SendMessage("Receiver", "Count", "2");
    });
    // 2000 messages of "2" make 4000; a lost or repeated one would show in the sum.
    EXPECT_EQ(counter->total, 2 * kThreads * kPerThread);
}

}  // namespace
