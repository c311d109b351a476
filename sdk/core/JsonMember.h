#pragma once
// Reads one optional member of a legacy JSON record into a field.
//
//   json_member::Read(json, "format", record.Format)
//
// Absent or null leaves the field as it is. A member the field cannot hold throws the JSON library's
// exception, as its own conversion does: type_error for a wrong type, out_of_range for a number outside an
// integer field's range. A plain conversion of such a number (1e300 into an int) would be undefined; a
// fraction in range is cut toward zero, as the library does.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace veko::json_member {

template <class Int>
Int CheckedInteger(const nlohmann::json& value, const char* name) {
    bool fits = true;
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Limits as doubles: the minimum is exact, max() + 1 is a power of two and exact as well.
        constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
        constexpr double kAboveMax = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
        fits = std::isfinite(number) && std::trunc(number) >= kMin && std::trunc(number) < kAboveMax;
    } else if (value.is_number_unsigned()) {
        fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    } else if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        fits = number >= std::numeric_limits<Int>::min() && number <= std::numeric_limits<Int>::max();
    }
    if (!fits)
        throw nlohmann::json::out_of_range::create(
            406, std::string("\"") + name + "\" is out of the range of its field", &value);
    return value.get<Int>();
}

template <class T>
void Read(const nlohmann::json& json, const char* name, T& field) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        field = CheckedInteger<T>(*found, name);
    else
        found->get_to(field);
}

}  // namespace veko::json_member
