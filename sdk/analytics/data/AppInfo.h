#pragma once
// The app record every analytics event carries; one per process (StaticEventParameters::AppInfo), so its
// values are those of its first use for the whole run.
//
//   AppInfo()                 fills every member now
//   AppInfo::Blank()          every member empty (records being read back)
//   ToJson() / FromJson(j)    the record's JSON form:
//
//   member           JSON member        value
//   Id               "id"               DeviceDataUtil::BundleId
//   AppVersion       "app_version"      DeviceDataUtil::AppVersion
//   KeltraVersion    "keltra_version"   DeviceDataUtil::KeltraVersion, the engine's version
//   SdkVersion       "sdk_version"      Version::Number, "4.2.2"
//   NUBOGameId       "game_id"          the settings asset's NUBOGameId
//
// The members are always texts; a null or absent member reads back as the empty text.

#include <string>

#include "sdk/analytics/data/RecordJson.h"

namespace veko {

class AppInfo {
public:
    AppInfo();
    static AppInfo Blank();

    const std::string& Id() const { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string value) { appVersion_ = std::move(value); }
    const std::string& KeltraVersion() const { return keltraVersion_; }
    void SetKeltraVersion(std::string value) { keltraVersion_ = std::move(value); }
    const std::string& SdkVersion() const { return sdkVersion_; }
    void SetSdkVersion(std::string value) { sdkVersion_ = std::move(value); }
    const std::string& NUBOGameId() const { return gameId_; }
    void SetNUBOGameId(std::string value) { gameId_ = std::move(value); }

    RecordJson ToJson() const;
    // RecordJsonError when json is no object or a member is no text.
    static AppInfo FromJson(const RecordJson& json);

    friend bool operator==(const AppInfo&, const AppInfo&) = default;

private:
    struct BlankTag {};
    explicit AppInfo(BlankTag) {}

    std::string id_;
    std::string appVersion_;
    std::string keltraVersion_;
    std::string sdkVersion_;
    std::string gameId_;
};

}  // namespace veko
