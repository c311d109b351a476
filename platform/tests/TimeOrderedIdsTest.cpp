// The 64-bit time-ordered ids: their bit layout, the sequence within a millisecond, a clock that stands
// still or runs backwards, more than 4096 ids in one millisecond, the ends of the time range and
// concurrent callers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ids/TimeOrderedIds.h"

namespace {

using platform::ids::TimeOrderedIdGenerator;
using Parts = TimeOrderedIdGenerator::Parts;

constexpr std::int64_t kEpoch = TimeOrderedIdGenerator::kEpochUnixMilliseconds;

// A clock the test sets by hand, in milliseconds since the id epoch.
struct HandClock {
    std::int64_t sinceEpoch = 0;
    TimeOrderedIdGenerator::Clock AsClock() {
        return [this] { return kEpoch + sinceEpoch; };
    }
};

TEST(TimeOrderedIdsTest, LaysOutTimeGeneratorAndSequenceFromTheTopBit) {
    HandClock clock{1};
    TimeOrderedIdGenerator ids(5, clock.AsClock());

    // 1 ms after the epoch, generator 5, sequence 0 and then 1.
    EXPECT_EQ(ids.Next(), (std::int64_t{1} << 22) | (std::int64_t{5} << 12));
    EXPECT_EQ(ids.Next(), (std::int64_t{1} << 22) | (std::int64_t{5} << 12) | 1);

    // 2026-12-26 00:00:00 UTC, the largest generator number: the sign bit stays clear.
    clock.sinceEpoch = 1798243200000 - kEpoch;
    TimeOrderedIdGenerator last(TimeOrderedIdGenerator::kMaxGenerator, clock.AsClock());
    const std::int64_t id = last.Next();
    EXPECT_GT(id, 0);
    EXPECT_EQ(TimeOrderedIdGenerator::Split(id), (Parts{1798243200000 - kEpoch, 1023, 0}));
    EXPECT_EQ(TimeOrderedIdGenerator::Compose(TimeOrderedIdGenerator::Split(id)), id);
}

TEST(TimeOrderedIdsTest, FollowsTheClockAndNeverRepeatsWhenItStandsStillOrRunsBackwards) {
    struct Step {
        std::int64_t clock;  // ms since the epoch when the id is drawn
        Parts expected;
    };
    const std::vector<Step> steps = {
        {100, {100, 0, 0}}, {100, {100, 0, 1}},  // same millisecond: next sequence number
        {100, {100, 0, 2}}, {101, {101, 0, 0}},  // a new millisecond starts the sequence again
        {90, {101, 0, 1}},                       // the clock went back: the last millisecond goes on
        {101, {101, 0, 2}}, {102, {102, 0, 0}},  // the clock caught up
        {500, {500, 0, 0}},                      // a jump ahead is taken as it is
    };
    HandClock clock;
    TimeOrderedIdGenerator ids(0, clock.AsClock());
    std::int64_t previous = 0;
    for (const Step& step : steps) {
        clock.sinceEpoch = step.clock;
        const std::int64_t id = ids.Next();
        EXPECT_EQ(TimeOrderedIdGenerator::Split(id), step.expected) << "clock at " << step.clock;
        EXPECT_GT(id, previous) << "clock at " << step.clock;
        previous = id;
    }
}

TEST(TimeOrderedIdsTest, MoreThan4096IdsInOneMillisecondBorrowTheNextMillisecond) {
    HandClock clock{7};
    TimeOrderedIdGenerator ids(3, clock.AsClock());
    std::int64_t previous = 0;
    for (int i = 0; i <= TimeOrderedIdGenerator::kMaxSequence; ++i) {
        previous = ids.Next();
    }
    EXPECT_EQ(TimeOrderedIdGenerator::Split(previous), (Parts{7, 3, 4095}));

    const std::int64_t borrowed = ids.Next();
    EXPECT_EQ(TimeOrderedIdGenerator::Split(borrowed), (Parts{8, 3, 0}));
    EXPECT_GT(borrowed, previous);

    // When the clock reaches the borrowed millisecond, its sequence goes on instead of starting again.
    clock.sinceEpoch = 8;
    EXPECT_EQ(TimeOrderedIdGenerator::Split(ids.Next()), (Parts{8, 3, 1}));
    clock.sinceEpoch = 9;
    EXPECT_EQ(TimeOrderedIdGenerator::Split(ids.Next()), (Parts{9, 3, 0}));
}

TEST(TimeOrderedIdsTest, TimeBeforeTheEpochCountsAsTheEpochAndTheEndOfTheRangeIsRefused) {
    HandClock clock{-86'400'000};  // a device clock set to 2014
    TimeOrderedIdGenerator early(0, clock.AsClock());
    EXPECT_EQ(TimeOrderedIdGenerator::Split(early.Next()), (Parts{0, 0, 0}));
    EXPECT_EQ(TimeOrderedIdGenerator::Split(early.Next()), (Parts{0, 0, 1}));

    clock.sinceEpoch = TimeOrderedIdGenerator::kMaxMilliseconds;
    TimeOrderedIdGenerator late(0, clock.AsClock());
    EXPECT_EQ(TimeOrderedIdGenerator::Split(late.Next()).milliseconds,
              TimeOrderedIdGenerator::kMaxMilliseconds);
    clock.sinceEpoch = TimeOrderedIdGenerator::kMaxMilliseconds + 1;
    EXPECT_THROW(late.Next(), std::overflow_error);

    EXPECT_THROW(TimeOrderedIdGenerator(-1), std::invalid_argument);
    EXPECT_THROW(TimeOrderedIdGenerator(1024), std::invalid_argument);
    EXPECT_THROW(TimeOrderedIdGenerator(0, nullptr), std::invalid_argument);
}

TEST(TimeOrderedIdsTest, ConcurrentCallersGetDistinctIds) {
    HandClock clock{42};  // frozen: every id comes from the sequence and the borrowed milliseconds
    TimeOrderedIdGenerator ids(1, clock.AsClock());
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    std::vector<std::vector<std::int64_t>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ids, &mine = drawn[static_cast<std::size_t>(t)]] {
            for (int i = 0; i < kPerThread; ++i) {
                mine.push_back(ids.Next());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<std::int64_t> all;
    for (const std::vector<std::int64_t>& mine : drawn) {
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));
        all.insert(mine.begin(), mine.end());
    }
    EXPECT_EQ(all.size(), std::size_t{kThreads * kPerThread});
}

TEST(TimeOrderedIdsTest, TheSystemClockGivesTheCurrentTime) {
    TimeOrderedIdGenerator ids(0);
    const std::int64_t before = TimeOrderedIdGenerator::SystemUnixMilliseconds() - kEpoch;
    const Parts parts = TimeOrderedIdGenerator::Split(ids.Next());
    const std::int64_t after = TimeOrderedIdGenerator::SystemUnixMilliseconds() - kEpoch;
    EXPECT_GE(parts.milliseconds, before);
    EXPECT_LE(parts.milliseconds, after);
}

}  // namespace
