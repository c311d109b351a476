#pragma once
// A small seedable generator with a fixed algorithm (xoshiro128**, seeded through splitmix64), so a seed
// gives the same sequence on every platform and compiler. Draws map the raw bits themselves; no standard
// distribution is involved, since their sequences differ between standard libraries.

#include <array>
#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt32();

    // Uniform in [min, max); min when the range is empty (max <= min). No modulo bias.
    int Range(int min, int max);
    // Uniform between both bounds, inclusive; the bounds may come in either order (min when equal).
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included: 24 random bits over 2^24 - 1 steps.
    float Value();

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
