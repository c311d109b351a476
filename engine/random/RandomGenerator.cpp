/*
 * Expands a 32-bit seed into four state words, steps them to produce 32 random bits at a time, and
 * maps those bits onto integer or float ranges.
 */
#include "engine/random/RandomGenerator.h"

#include <algorithm>

namespace engine {

namespace {

// k must stay between 1 and 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) {
        state_[0] = 1;  // the all-zero state would only ever yield zeros
    }
}

std::uint32_t RandomGenerator::NextUInt32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // The xors build on each other's results, so their order is part of the sequence; changing it
    // changes what a seed yields.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The subtraction is done in 64 bits because a range such as -2000000000 to 2000000000
    // overflows int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Reject the lowest (2^32 mod span) values so that every result is equally likely.
    const std::uint32_t threshold = (0u - span) % span;
    // For span 6 the threshold is 4: draws 0 to 3 are redrawn, leaving 4294967292 values, a
    // multiple of 6.
    std::uint32_t bits = NextUInt32();
    while (bits < threshold) {
        bits = NextUInt32();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + bits % span);
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly; dividing by the largest, 2^24 - 1, makes both 0
    // and 1 reachable.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    // Rounding of the product may step past the far bound by an ulp.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
