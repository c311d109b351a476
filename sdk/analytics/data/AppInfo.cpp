#include "sdk/analytics/data/AppInfo.h"

#include "sdk/config/DeviceDataUtil.h"
#include "sdk/core/Version.h"

namespace veko {

AppInfo::AppInfo()
    : id_(DeviceDataUtil::BundleId()),
      appVersion_(DeviceDataUtil::AppVersion()),
      keltraVersion_(DeviceDataUtil::KeltraVersion()),
      sdkVersion_(Version::Number),
      gameId_(DeviceDataUtil::GameId()) {}

AppInfo AppInfo::Blank() {
    return AppInfo(BlankTag{});
}

RecordJson AppInfo::ToJson() const {
    return RecordJson{
        {"id", id_},
        {"app_version", appVersion_},
        {"keltra_version", keltraVersion_},
        {"sdk_version", sdkVersion_},
        {"game_id", gameId_},
    };
}

AppInfo AppInfo::FromJson(const RecordJson& json) {
    const RecordJson& object = record_json::Object(json, "app_info");
    AppInfo app = Blank();
    app.id_ = record_json::Text(object, "id");
    app.appVersion_ = record_json::Text(object, "app_version");
    app.keltraVersion_ = record_json::Text(object, "keltra_version");
    app.sdkVersion_ = record_json::Text(object, "sdk_version");
    app.gameId_ = record_json::Text(object, "game_id");
    return app;
}

}  // namespace veko
