/*
 * Maps the cross-promotion records to JSON through the to_json and from_json functions that
 * nlohmann::json finds by argument-dependent lookup. The response is written and read with the
 * same eleven keys, so a saved record can be loaded again; the request is only written. A key
 * changed in one direction must be changed in the other, or that field is lost on reload.
 */
#include "sdk/ads/CrossPromotionRecords.h"

#include "sdk/core/JsonMember.h"

namespace veko {

using json_member::Read;

std::string GetCrossPromotionResponse::ToString() const {
    return "GameName: " + GameName + " Url: " + Url + " Text: " + Text +
           " Format: " + std::to_string(Format) + " ImpUrl: " + ImpressionUrl + " ClickUrl: " + ClickUrl +
           " Game: " + GameId + " Text: " + Text + " ButtonText: " + ButtonText +
           " Android Bundle: " + AndroidBundleId + " Creative: " + Creative;
}

void to_json(nlohmann::json& json, const GetCrossPromotionResponse& record) {
    // Empty members are written too, so the object has all eleven keys.
    json = nlohmann::json{{"android_bundle_id", record.AndroidBundleId},
                          {"app_store_id", record.AppStoreId},
                          {"button_text", record.ButtonText},
                          {"format", record.Format},
                          {"text", record.Text},
                          {"url", record.Url},
                          {"impression_url", record.ImpressionUrl},
                          {"click_url", record.ClickUrl},
                          {"game_id", record.GameId},
                          {"game_name", record.GameName},
                          {"creative", record.Creative}};
}

void from_json(const nlohmann::json& json, GetCrossPromotionResponse& record) {
    // An array, string or null is refused before any field is touched, with the library's own
    // exception type, so one catch of its exceptions covers this case too.
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "a cross-promotion record is a JSON object", &json);
    // Fields are filled in order, so a throw leaves the record half read: a wrong type in "format"
    // comes after the first three members were handled.
    Read(json, "android_bundle_id", record.AndroidBundleId);
    Read(json, "app_store_id", record.AppStoreId);
    Read(json, "button_text", record.ButtonText);
    Read(json, "format", record.Format);
    Read(json, "text", record.Text);
    Read(json, "url", record.Url);
    Read(json, "impression_url", record.ImpressionUrl);
    Read(json, "click_url", record.ClickUrl);
    Read(json, "game_id", record.GameId);
    Read(json, "game_name", record.GameName);
    Read(json, "creative", record.Creative);
}

// Some keys differ from their members: UserAdvertisingId goes out as "idfa" and OperatingSystem as
// "os".
void to_json(nlohmann::json& json, const GetCrossPromotionRequest& record) {
    json = nlohmann::json{{"idfa", record.UserAdvertisingId}, {"bundle_id", record.BundleId},
                          {"locale", record.Locale},          {"os", record.OperatingSystem},
                          {"app_version", record.AppVersion}, {"sdk_version", record.SdkVersion},
                          {"device_id", record.DeviceId},     {"version", record.Version},
                          {"nubo_id", record.NUBOId}};
}

}  // namespace veko
