/*
 * Puts one process-wide generator behind a mutex that each public call holds for a single
 * operation. Threads share the sequence, so a seeded run repeats only if they draw in the same
 * order.
 */
#include "engine/random/Random.h"

#include <mutex>
#include <random>

#include "engine/random/RandomGenerator.h"

namespace engine {

namespace {

struct Shared {
    std::mutex mutex;
    RandomGenerator generator{std::random_device{}()};
};

// A local static is initialised once, on first use, even when several threads arrive together.
Shared& Instance() {
    static Shared shared;
    return shared;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Shared& shared = Instance();
    const std::lock_guard lock(shared.mutex);
    shared.generator.Seed(seed);
}

int Random::Range(int min, int max) {
    Shared& shared = Instance();
    const std::lock_guard lock(shared.mutex);
    return shared.generator.Range(min, max);
}

float Random::Range(float min, float max) {
    Shared& shared = Instance();
    const std::lock_guard lock(shared.mutex);
    return shared.generator.Range(min, max);
}

float Random::Value() {
    Shared& shared = Instance();
    const std::lock_guard lock(shared.mutex);
    return shared.generator.Value();
}

}  // namespace engine
