#pragma once
// The advertisements' UTC clock: Unix time in milliseconds, the system's unless a test installs its own.
//
//   AdsClock::UtcNowMilliseconds()   now
//   AdsClock::Use(source)            replaces the source; an empty one restores the system clock
//
// Main thread.

#include <cstdint>
#include <functional>

namespace veko {

class AdsClock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t UtcNowMilliseconds();
    static void Use(Source source);
};

}  // namespace veko
