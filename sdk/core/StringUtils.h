#pragma once
// Small text helpers of the SDK.
//
//   GetAdType(type)                    Banner "banner", Interstitial "interstitial", Rewarded "rewarded",
//                                      any other value ""
//   GetValueOrOriginal(value, orig)    orig when value is empty or absent; else value with each two-character
//                                      "\n" made a line feed, then each "\r" a carriage return
//   GetIosScheme(appId)                "tarvel-" + appId

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/AdUnitType.h"

namespace veko {

class StringUtils {
public:
    static std::string GetAdType(AdUnitType type);
    static std::string GetValueOrOriginal(const std::optional<std::string>& value,
                                          const std::string& original);
    static std::string GetIosScheme(std::string_view appId) { return "tarvel-" + std::string(appId); }
};

}  // namespace veko
