#pragma once
// One stored preference: a 32-bit int, a 32-bit float or a UTF-8 string.

#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
