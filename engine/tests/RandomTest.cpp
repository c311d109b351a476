/*
 * Checks random numbers for a fixed sequence per seed, for the rules of their ranges and for an
 * even spread. Most tests own a generator with a constant seed, so a run repeats the same draws;
 * the replay check also drives the static Random, whose state InitState sets for the Range calls
 * after it. Each draw advances that state, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"

using engine::Random;
using engine::RandomGenerator;

namespace {

TEST(Random, SeedFixesTheSequenceOnEveryPlatform) {
    // Written down once: a change here means saved replays and seeded tests would play out differently.
    RandomGenerator generator(12345);
    const std::array<std::uint32_t, 4> expected = {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(generator.NextUInt32(), value);
    }

    Random::InitState(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    Random::InitState(99);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    }
    Random::InitState(100);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) {
        other.push_back(Random::Range(0, 1000));
    }
    EXPECT_NE(first, other);
}

TEST(Random, IntegerRangeExcludesMaxAndGivesMinWhenEmpty) {
    struct Case {
        int min;
        int max;
    };
    // A max at or below min counts as empty and yields min. The last pair has its bounds at
    // opposite ends of int, where max - min would overflow.
    const Case empty[] = {
        {5, 5}, {5, 3}, {0, -1}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
    RandomGenerator generator(1);
    for (const Case& c : empty) {
        EXPECT_EQ(generator.Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
    // {0, 1} can only give 0. The last range spans 2^32 - 1 values, more than an int can count.
    const Case ranges[] = {{0, 1},
                           {-3, 4},
                           {10000000, 100000000},
                           {std::numeric_limits<int>::min(), 0},
                           {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (const Case& c : ranges) {
        for (int i = 0; i < 2000; ++i) {
            const int value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
}

TEST(Random, IntegerDrawsAreEvenlySpread) {
    RandomGenerator generator(2024);
    constexpr int kBuckets = 7;
    constexpr int kDraws = 70000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) {
        // The upper bound is excluded, so the draw is 0 to 6 and stays inside the array.
        ++counts[static_cast<std::size_t>(generator.Range(0, kBuckets))];
    }
    double chiSquare = 0;
    const double expected = kDraws / static_cast<double>(kBuckets);
    for (const int count : counts) {
        // 10000 draws are expected per bucket, so a bucket that is off by 100 adds 100 * 100 /
        // 10000 = 1.
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 22.5);  // 6 degrees of freedom, p = 0.001
}

TEST(Random, FloatRangeIncludesBothBoundsInEitherOrder) {
    RandomGenerator generator(3);
    EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const float forward = generator.Range(-1.0f, 3.0f);
        ASSERT_GE(forward, -1.0f);
        ASSERT_LE(forward, 3.0f);
        const float backward = generator.Range(3.0f, -1.0f);
        ASSERT_GE(backward, -1.0f);
        ASSERT_LE(backward, 3.0f);
        const float unit = generator.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sawLow = sawLow || unit < 0.01f;
        sawHigh = sawHigh || unit > 0.99f;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Bounds far apart, where the product could round past the upper bound.
    for (int i = 0; i < 10000; ++i) {
        // The span here is 6.0e38, beyond the largest float (about 3.4e38), so max - min taken in
        // float would be infinite.
        const float value = generator.Range(-3.0e38f, 3.0e38f);
        ASSERT_LE(value, 3.0e38f);
        ASSERT_GE(value, -3.0e38f);
    }
}

}  // namespace
