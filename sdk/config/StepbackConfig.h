#pragma once
// The stepback configuration built from a game-config answer (VekoGameConfig::CachedStepbackConfig), and
// its JSON form.
//
//   StepbackConfigThreshold   one CPM threshold of an ad format: Cpm ("cpm"), Stepback ("stepback")
//   StepbackConfig            the record; a new one has AdTimeout 30, empty network lists, absent threshold
//                             lists and both flags false
//   to_json / from_json       the JSON names beside the fields; an absent list is JSON null
//
// The default configuration that stands in for a missing or unreadable stepback part is
// VekoGameConfig::GetDefaultStepbackConfig (every list empty).

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace veko {

struct StepbackConfigThreshold {
    double Cpm = 0.0;           // "cpm"
    std::int64_t Stepback = 0;  // "stepback"

    bool operator==(const StepbackConfigThreshold&) const = default;
};

struct StepbackConfig {
    using Networks = std::optional<std::vector<std::string>>;
    using Thresholds = std::optional<std::vector<StepbackConfigThreshold>>;

    Networks BannerLatRestrictedNetworks = std::vector<std::string>{};  // "banner_lat_restricted_networks"
    Networks InterstitialLatRestrictedNetworks =
        std::vector<std::string>{};  // "interstitial_lat_restricted_networks"
    Networks RewardedLatRestrictedNetworks =
        std::vector<std::string>{};                         // "rewarded_lat_restricted_networks"
    Networks ExcludeNetworks = std::vector<std::string>{};  // "exclude_networks"
    std::int32_t AdTimeout = 30;                            // "ad_timeout"
    Thresholds BannerCPMThresholds;                         // "banner_cpm_thresholds"
    Thresholds InterstitialCPMThresholds;                   // "interstitial_cpm_thresholds"
    Thresholds RewardedCPMThresholds;                       // "rewarded_cpm_thresholds"
    bool EnableLogging = false;                             // "enable_logging"
    bool IsUserLat = false;                                 // "is_user_lat"

    bool operator==(const StepbackConfig&) const = default;
};

void to_json(nlohmann::json& json, const StepbackConfigThreshold& threshold);
void from_json(const nlohmann::json& json, StepbackConfigThreshold& threshold);
void to_json(nlohmann::json& json, const StepbackConfig& config);
void from_json(const nlohmann::json& json, StepbackConfig& config);

}  // namespace veko
