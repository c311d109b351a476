#include "platform/resilience/PolicyClock.h"

namespace platform::resilience {

PolicyClock::TimePoint PolicyClock::DeadlineAfter(TimePoint start, Duration duration) {
    if (duration > TimePoint::max() - start)
        return TimePoint::max();
    return start + duration;
}

}  // namespace platform::resilience
