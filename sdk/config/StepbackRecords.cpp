#include "sdk/config/StepbackRecords.h"

#include <nlohmann/json.hpp>

namespace veko {

namespace {

template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* name, T& value) {
    const auto it = json.find(name);
    if (it != json.end() && !it->is_null()) {
        it->get_to(value);
    }
}

// The ten line-item fields; only the name of the duration differs between the two records.
template <class Record>
void WriteLineItem(nlohmann::json& json, const Record& record, const char* durationName) {
    json = nlohmann::json{{"ad_type", record.AdType},
                          {"stepback", record.Stepback},
                          {"fill_index", record.FillIndex},
                          {"previous_fill_index", record.PreviousFillIndex},
                          {"is_lat", record.IsLat},
                          {"network", record.Network},
                          {"line", record.LineItemName},
                          {"current_floor", record.CurrentFloor},
                          {"previous_floor", record.PreviousFloor},
                          {durationName, record.Duration}};
}

template <class Record>
void ReadLineItem(const nlohmann::json& json, Record& record, const char* durationName) {
    ReadIfPresent(json, "ad_type", record.AdType);
    ReadIfPresent(json, "stepback", record.Stepback);
    ReadIfPresent(json, "fill_index", record.FillIndex);
    ReadIfPresent(json, "previous_fill_index", record.PreviousFillIndex);
    ReadIfPresent(json, "is_lat", record.IsLat);
    ReadIfPresent(json, "network", record.Network);
    ReadIfPresent(json, "line", record.LineItemName);
    ReadIfPresent(json, "current_floor", record.CurrentFloor);
    ReadIfPresent(json, "previous_floor", record.PreviousFloor);
    ReadIfPresent(json, durationName, record.Duration);
}

}  // namespace

void to_json(nlohmann::json& json, const StepbackFillEvent& event) {
    WriteLineItem(json, event, "duration");
}

void from_json(const nlohmann::json& json, StepbackFillEvent& event) {
    ReadLineItem(json, event, "duration");
}

void to_json(nlohmann::json& json, const StepbackAdLoad& load) {
    WriteLineItem(json, load, "total_duration");
}

void from_json(const nlohmann::json& json, StepbackAdLoad& load) {
    ReadLineItem(json, load, "total_duration");
}

void to_json(nlohmann::json& json, const GetStepbackRequest& request) {
    json = nlohmann::json{{"idfa", request.UserAdvertisingId}, {"bundle_id", request.BundleId},
                          {"os", request.OperatingSystem},     {"app_version", request.AppVersion},
                          {"sdk_version", request.SdkVersion}, {"device_id", request.DeviceId},
                          {"version", request.Version},        {"config_id", request.ConfigId}};
}

void from_json(const nlohmann::json& json, GetStepbackRequest& request) {
    ReadIfPresent(json, "idfa", request.UserAdvertisingId);
    ReadIfPresent(json, "bundle_id", request.BundleId);
    ReadIfPresent(json, "os", request.OperatingSystem);
    ReadIfPresent(json, "app_version", request.AppVersion);
    ReadIfPresent(json, "sdk_version", request.SdkVersion);
    ReadIfPresent(json, "device_id", request.DeviceId);
    ReadIfPresent(json, "version", request.Version);
    ReadIfPresent(json, "config_id", request.ConfigId);
}

}  // namespace veko
