/*
 * Converts the stepback records to and from JSON through the to_json and from_json functions that
 * nlohmann::json finds by argument type. The list fields go through two helpers that keep an
 * absent list apart from an empty one, so both survive a round trip; the record's operator== tells
 * them apart too.
 */
#include "sdk/config/StepbackConfig.h"

#include <nlohmann/json.hpp>

#include "sdk/core/JsonMember.h"

namespace veko {

namespace {

// An empty list is written as [], an absent one as null; the name is present either way.
template <class T>
void WriteOptional(nlohmann::json& json, const char* name, const std::optional<T>& value) {
    json[name] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// A missing name leaves the field as it was, while null clears it. For a new record, {} keeps
// ExcludeNetworks an empty list, but {"exclude_networks": null} makes it absent. A value of the
// wrong type throws from get before the assignment, so this field keeps its old content.
template <class T>
void ReadOptional(const nlohmann::json& json, const char* name, std::optional<T>& value) {
    const auto it = json.find(name);
    if (it == json.end()) {
        return;
    }
    if (it->is_null()) {
        value.reset();
    } else {
        value = it->get<T>();
    }
}

}  // namespace

void to_json(nlohmann::json& json, const StepbackConfigThreshold& threshold) {
    json = nlohmann::json{{"cpm", threshold.Cpm}, {"stepback", threshold.Stepback}};
}

void from_json(const nlohmann::json& json, StepbackConfigThreshold& threshold) {
    json_member::Read(json, "cpm", threshold.Cpm);
    json_member::Read(json, "stepback", threshold.Stepback);
}

void to_json(nlohmann::json& json, const StepbackConfig& config) {
    // Drops whatever the target held; writing by name into an array, say, would throw.
    json = nlohmann::json::object();
    WriteOptional(json, "banner_lat_restricted_networks", config.BannerLatRestrictedNetworks);
    WriteOptional(json, "interstitial_lat_restricted_networks", config.InterstitialLatRestrictedNetworks);
    WriteOptional(json, "rewarded_lat_restricted_networks", config.RewardedLatRestrictedNetworks);
    WriteOptional(json, "exclude_networks", config.ExcludeNetworks);
    json["ad_timeout"] = config.AdTimeout;
    WriteOptional(json, "banner_cpm_thresholds", config.BannerCPMThresholds);
    WriteOptional(json, "interstitial_cpm_thresholds", config.InterstitialCPMThresholds);
    WriteOptional(json, "rewarded_cpm_thresholds", config.RewardedCPMThresholds);
    json["enable_logging"] = config.EnableLogging;
    json["is_user_lat"] = config.IsUserLat;
}

// Fields are read in turn, so when one throws, those before it have already been changed.
// Threshold lists convert each element through the from_json above.
void from_json(const nlohmann::json& json, StepbackConfig& config) {
    ReadOptional(json, "banner_lat_restricted_networks", config.BannerLatRestrictedNetworks);
    ReadOptional(json, "interstitial_lat_restricted_networks", config.InterstitialLatRestrictedNetworks);
    ReadOptional(json, "rewarded_lat_restricted_networks", config.RewardedLatRestrictedNetworks);
    ReadOptional(json, "exclude_networks", config.ExcludeNetworks);
    json_member::Read(json, "ad_timeout", config.AdTimeout);
    ReadOptional(json, "banner_cpm_thresholds", config.BannerCPMThresholds);
    ReadOptional(json, "interstitial_cpm_thresholds", config.InterstitialCPMThresholds);
    ReadOptional(json, "rewarded_cpm_thresholds", config.RewardedCPMThresholds);
    json_member::Read(json, "enable_logging", config.EnableLogging);
    json_member::Read(json, "is_user_lat", config.IsUserLat);
}

}  // namespace veko
