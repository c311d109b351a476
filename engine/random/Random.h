#pragma once
// The engine's shared random generator: one seedable sequence for the whole process, safe from any thread.
//
//   Random::InitState(seed)   restart the sequence; equal seeds give equal draws on every platform
//   Random::Range(int, int)   uniform in [min, max); min when the range is empty (max <= min)
//   Random::Range(float, float)  uniform with both bounds included; for max < min the draw lies in [max, min]
//   Random::Value()           uniform in [0, 1], both included
//
// Until InitState is called the sequence starts from a seed taken from the system's entropy source.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
};

}  // namespace engine
