/*
 * Backs the real clock with std::chrono::steady_clock and lets the manual clock move only forward.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

std::int64_t RealClock::NowNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RealClock::SleepUntil(std::int64_t nanoseconds) {
    // Same epoch as NowNanoseconds(), so a reading plus an offset is a valid wake time.
    const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(nanoseconds)};
    std::this_thread::sleep_until(until);
}

void ManualClock::Advance(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0.0))
        return;
    AdvanceNanoseconds(std::llround(seconds * 1e9));
}

void ManualClock::AdvanceNanoseconds(std::int64_t nanoseconds) {
    if (nanoseconds > 0)
        now_ += nanoseconds;
}

}  // namespace engine
