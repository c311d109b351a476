#pragma once
// The platform's tracking permission; logs print its name.

#include <cstdint>
#include <string_view>

namespace veko {

enum class TrackingAuthorizationStatus : std::int32_t {
    NOT_DETERMINED = 0,
    RESTRICTED = 1,
    DENIED = 2,
    AUTHORIZED = 3,
};

// "NOT_DETERMINED", "RESTRICTED", "DENIED" or "AUTHORIZED"; the number as text for any other value.
std::string TrackingAuthorizationStatusName(TrackingAuthorizationStatus status);

}  // namespace veko
