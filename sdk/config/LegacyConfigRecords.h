#pragma once
// Records of the earlier JSON configuration protocol, with their JSON names. Nothing builds, sends or
// reads them; they keep their names taken.

#include <cstdint>
#include <map>
#include <string>

namespace veko {

struct ConfigRequest {
    std::string AdvertisingId;  // "advertising_id"
    std::string BundleId;       // "app_bundle_id"
    std::string Os;             // "os"
    std::string BuildNumber;    // "build_number"
    std::string BundleVersion;  // "app_bundle_version"
    std::string SdkVersion;     // "sdk_version"
    std::string DeviceId;       // "device_id"
    std::string GameId;         // "game_id"
    std::string UserId;         // "user_id"
};

struct ConfigResponse {
    std::map<std::string, std::string> Data;  // "data"
};

struct GetGameConfigRequest {
    std::string UserAdvertisingId;  // "idfa"
    std::string BundleId;           // "bundle_id"
    std::string Locale;             // "locale"
    std::string OperatingSystem;    // "os"
    std::string AppVersion;         // "app_version"
    std::string SdkVersion;         // "sdk_version"
    std::string DeviceId;           // "device_id"
    std::string Version;            // "version"
    std::string NUBOId;             // "nubo_id"
};

struct GetGameConfigResponse {
    bool ForceLogLevel = false;      // "force_log_level"
    std::int32_t LogLevel = 0;       // "log_level"
    bool UseCrossPromotion = false;  // "use_cross_promotion"
    std::int32_t RequestMethod = 0;  // "request_method"
};

}  // namespace veko
