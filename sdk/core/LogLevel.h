#pragma once
// The SDK logger's level. Levels compare by number, so a stored value outside 0..3 is kept and acts by its
// number: below 0 nothing prints but Log::Editor lines, above 3 everything prints as at Debug.

#include <cstdint>

namespace veko {

enum class LogLevel : std::int32_t { Error = 0, Warning = 1, Info = 2, Debug = 3 };

}  // namespace veko
