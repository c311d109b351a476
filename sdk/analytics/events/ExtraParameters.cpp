/*
 * Turns a typed extra into an event parameter, choosing the conversion at compile time for
 * whichever alternative the variant holds.
 */
#include "sdk/analytics/events/ExtraParameters.h"

#include <type_traits>

namespace veko {

EventParameter ToEventParameter(const std::string& key, const ExtraValue& value) {
    return std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            // Needs its own branch because the bool constructor of EventParameter is deleted.
            if constexpr (std::is_same_v<T, bool>) {
                return EventParameter(key, std::string(typed ? "True" : "False"));
            } else if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t>) {
                // No constructor takes unsigned values, and passing one directly would be
                // ambiguous; 4294967295 becomes exactly those digits.
                return EventParameter(key, std::to_string(typed));
            } else {
                return EventParameter(key, typed);
            }
        },
        value);
}

}  // namespace veko
