/*
 * Reads Unix milliseconds from one replaceable function and falls back to the system clock while
 * that function is empty.
 */
#include "sdk/ads/AdsClock.h"

#include <chrono>
#include <utility>

namespace veko {

namespace {

// Built on first use, so static initialisers elsewhere can already call it.
AdsClock::Source& Installed() {
    static AdsClock::Source source;
    return source;
}

}  // namespace

std::int64_t AdsClock::UtcNowMilliseconds() {
    if (const Source& source = Installed())
        return source();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void AdsClock::Use(Source source) {
    Installed() = std::move(source);
}

}  // namespace veko
