/*
 * Maps ad unit types to names and turns escape sequences written as text into real control
 * characters.
 */
#include "sdk/core/StringUtils.h"

namespace veko {

namespace {

// Builds a new text rather than replacing in place: simpler, and g++ 12 misreads in-place replace
// (-Wrestrict).
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues behind the match, so inserted text is not searched again. `from` must not be
        // empty, or the search would not advance.
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string StringUtils::GetAdType(AdUnitType type) {
    switch (type) {
        case AdUnitType::Banner:
            return "banner";
        case AdUnitType::Interstitial:
            return "interstitial";
        case AdUnitType::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string StringUtils::GetValueOrOriginal(const std::optional<std::string>& value,
                                            const std::string& original) {
    if (!value || value->empty())
        return original;
    // A backslash and an n between a and b become one line feed, so four characters shrink to
    // three.
    return ReplaceAll(ReplaceAll(*value, "\\n", "\n"), "\\r", "\r");
}

}  // namespace veko
