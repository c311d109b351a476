#pragma once
// JSON records around the stepback configuration.
//
//   StepbackFillEvent   what the native ad plugin sends with a line-item fill or failure; read by the
//                       facade's line-item messages and logged by the analytics facade
//   StepbackAdLoad      the same fields, with Duration named "total_duration"; carried, no user
//   GetStepbackRequest  a request of an earlier JSON protocol; carried, no user
//
// from_json reads the names beside the fields; a missing name leaves the field at its default, a value of
// the wrong type throws nlohmann::json::exception.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace veko {

struct StepbackFillEvent {
    std::string AdType;                  // "ad_type"
    std::int32_t Stepback = 0;           // "stepback"
    std::int32_t FillIndex = 0;          // "fill_index"
    std::int32_t PreviousFillIndex = 0;  // "previous_fill_index"
    bool IsLat = false;                  // "is_lat"
    std::string Network;                 // "network"
    std::string LineItemName;            // "line"
    std::string CurrentFloor;            // "current_floor"
    std::string PreviousFloor;           // "previous_floor"
    std::int64_t Duration = 0;           // "duration"

    bool operator==(const StepbackFillEvent&) const = default;
};

struct StepbackAdLoad {
    std::string AdType;                  // "ad_type"
    std::int32_t Stepback = 0;           // "stepback"
    std::int32_t FillIndex = 0;          // "fill_index"
    std::int32_t PreviousFillIndex = 0;  // "previous_fill_index"
    bool IsLat = false;                  // "is_lat"
    std::string Network;                 // "network"
    std::string LineItemName;            // "line"
    std::string CurrentFloor;            // "current_floor"
    std::string PreviousFloor;           // "previous_floor"
    std::int64_t Duration = 0;           // "total_duration"

    bool operator==(const StepbackAdLoad&) const = default;
};

struct GetStepbackRequest {
    std::string UserAdvertisingId;  // "idfa"
    std::string BundleId;           // "bundle_id"
    std::string OperatingSystem;    // "os"
    std::string AppVersion;         // "app_version"
    std::string SdkVersion;         // "sdk_version"
    std::string DeviceId;           // "device_id"
    std::string Version;            // "version"
    std::int32_t ConfigId = 0;      // "config_id"

    bool operator==(const GetStepbackRequest&) const = default;
};

void to_json(nlohmann::json& json, const StepbackFillEvent& event);
void from_json(const nlohmann::json& json, StepbackFillEvent& event);
void to_json(nlohmann::json& json, const StepbackAdLoad& load);
void from_json(const nlohmann::json& json, StepbackAdLoad& load);
void to_json(nlohmann::json& json, const GetStepbackRequest& request);
void from_json(const nlohmann::json& json, GetStepbackRequest& request);

}  // namespace veko
