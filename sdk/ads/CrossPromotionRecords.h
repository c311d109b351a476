#pragma once
// The legacy JSON records of cross-promotion: a promotion (JSON names in quotes) and the request that
// would ask for one (never built).
//
//   GetCrossPromotionResponse   "android_bundle_id" "app_store_id" "button_text" "format" (int) "text" "url"
//                               "impression_url" "click_url" "game_id" "game_name" "creative"
//     ToString()                "GameName: ... Url: ... Text: ... Format: ... ImpUrl: ... ClickUrl: ... Game:
//     ...
//                               Text: ... ButtonText: ... Android Bundle: ... Creative: ..."
//   GetCrossPromotionRequest    "idfa" "bundle_id" "locale" "os" "app_version" "sdk_version" "device_id"
//                               "version" "nubo_id"
//
// Reading JSON: every member optional (a missing one stays empty or 0); a member of the wrong type throws.

#include <nlohmann/json.hpp>
#include <string>

namespace veko {

struct GetCrossPromotionResponse {
    std::string AndroidBundleId;
    std::string AppStoreId;
    std::string ButtonText;
    int Format = 0;
    std::string Text;
    std::string Url;
    std::string ImpressionUrl;
    std::string ClickUrl;
    std::string GameId;
    std::string GameName;
    std::string Creative;

    std::string ToString() const;
};

struct GetCrossPromotionRequest {
    std::string UserAdvertisingId;
    std::string BundleId;
    std::string Locale;
    std::string OperatingSystem;
    std::string AppVersion;
    std::string SdkVersion;
    std::string DeviceId;
    std::string Version;
    std::string NUBOId;
};

void to_json(nlohmann::json& json, const GetCrossPromotionResponse& record);
void from_json(const nlohmann::json& json, GetCrossPromotionResponse& record);
void to_json(nlohmann::json& json, const GetCrossPromotionRequest& record);

}  // namespace veko
