#include "sdk/config/StepbackRecords.h"

#include <nlohmann/json.hpp>

#include "sdk/core/JsonMember.h"

namespace veko {

namespace {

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
    json_member::Read(json, "ad_type", record.AdType);
    json_member::Read(json, "stepback", record.Stepback);
    json_member::Read(json, "fill_index", record.FillIndex);
    json_member::Read(json, "previous_fill_index", record.PreviousFillIndex);
    json_member::Read(json, "is_lat", record.IsLat);
    json_member::Read(json, "network", record.Network);
    json_member::Read(json, "line", record.LineItemName);
    json_member::Read(json, "current_floor", record.CurrentFloor);
    json_member::Read(json, "previous_floor", record.PreviousFloor);
    json_member::Read(json, durationName, record.Duration);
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
    json_member::Read(json, "idfa", request.UserAdvertisingId);
    json_member::Read(json, "bundle_id", request.BundleId);
    json_member::Read(json, "os", request.OperatingSystem);
    json_member::Read(json, "app_version", request.AppVersion);
    json_member::Read(json, "sdk_version", request.SdkVersion);
    json_member::Read(json, "device_id", request.DeviceId);
    json_member::Read(json, "version", request.Version);
    json_member::Read(json, "config_id", request.ConfigId);
}

}  // namespace veko
