// The wire message of an event record.

#include <exception>
#include <string>

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

// Keys whose values are push tokens: the user property every record carries, and the parameter of the
// token-received event. The debug line shows them masked.
void MaskTokens(RecordJson& json) {
    const auto mask = [&](const char* map, const char* key) {
        if (!json.contains(map) || !json.at(map).is_object() || !json.at(map).contains(key))
            return;
        RecordJson& value = json.at(map).at(key);
        if (value.is_string() && !value.get_ref<const std::string&>().empty())
            value = "***";
    };
    mask("user_properties", "fcm_token");
    mask("event_data", "token");
}

const std::string& TextOrEmpty(const EventMap::Text& value) {
    static const std::string empty;
    return value ? *value : empty;
}

void LogSending(const EventBase& record) {
    if (Log::GetLogLevel() < LogLevel::Debug)
        return;
    try {
        RecordJson json = record.ToJson();
        MaskTokens(json);
        Log::Debug("Sending " + record.EventType() + " " + record_json::Dump(json), "ConvertEvent");
    } catch (const std::exception& error) {
        // A record that cannot be shown is still sent.
        Log::Debug("Sending " + record.EventType() + " (" + error.what() + ")", "ConvertEvent");
    }
}

}  // namespace

analyticspb::Event VekoGRPC::ConvertEvent(EventBase& record) {
    record.SetUserProperties();
    LogSending(record);

    analyticspb::Event event;
    analyticspb::Device& device = *event.mutable_device();
    const DeviceData& deviceData = record.Device();
    device.set_deviceid(deviceData.DeviceId());
    device.set_model(deviceData.DeviceModel());
    device.set_operatingsystem(deviceData.OperatingSystem());
    device.set_operatingsystemversion(deviceData.OperatingSystemVersion());
    device.set_language(deviceData.DeviceLanguage());
    device.set_carrier(deviceData.Carrier());
    device.set_locale(deviceData.Locale());
    device.set_istablet(deviceData.IsTablet());

    analyticspb::AppInfo& app = *event.mutable_appinfo();
    const AppInfo& appInfo = record.App();
    app.set_id(appInfo.Id());
    app.set_appversion(appInfo.AppVersion());
    app.set_keltraversion(appInfo.KeltraVersion());
    app.set_sdkversion(appInfo.SdkVersion());
    app.set_gameid(appInfo.NUBOGameId());

    event.set_platform(record.Platform());
    event.set_type(record.EventType());
    event.set_id(record.Id());
    event.set_userid(TextOrEmpty(record.UserId()));
    event.set_timestamp(record.Time());
    // Carried bit for bit into the unsigned field.
    event.set_firsteventtimestamp(static_cast<std::uint64_t>(record.FirstEventTimestamp()));

    for (const auto& [key, value] : record.EventData())
        (*event.mutable_eventdata())[key] = TextOrEmpty(value);
    for (const auto& [key, value] : record.UserProperties())
        (*event.mutable_userproperties())[key] = TextOrEmpty(value);
    return event;
}

}  // namespace veko
