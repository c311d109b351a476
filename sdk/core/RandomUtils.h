#pragma once
// Random numbers the SDK draws, from the engine's shared generator (engine/random/Random.h).

#include "engine/random/Random.h"

namespace veko {

class RandomUtils {
public:
    // Uniform in [10000000, 100000000): always eight digits.
    static int GetRandomNumber() { return engine::Random::Range(10000000, 100000000); }
};

}  // namespace veko
