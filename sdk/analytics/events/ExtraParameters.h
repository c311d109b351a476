#pragma once
// A caller's extra event parameters (the game's level and generic events): keys with typed values, kept in
// the caller's order.
//
//   ExtraParameters extras{{"Accuracy", 87.5f}, {"Tutorial", true}, {"Moves", 7}};
//
// Each value becomes text by its exact type: int32, int64, float and double through the EventParameter
// constructor of that type; anything else by its own text form: a text unchanged, a bool "True" or "False",
// other integer widths in decimal. Enumerations have no text form here: the caller passes their name.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/analytics/events/EventParameter.h"

namespace veko {

using ExtraValue =
    std::variant<std::int32_t, std::int64_t, float, double, bool, std::uint32_t, std::uint64_t, std::string>;
using ExtraParameters = std::vector<std::pair<std::string, ExtraValue>>;

// The parameter that `value` under `key` makes.
EventParameter ToEventParameter(const std::string& key, const ExtraValue& value);

}  // namespace veko
