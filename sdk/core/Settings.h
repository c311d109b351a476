#pragma once
// The SDK settings asset "VekoSettings": values fixed for a build (game id, ad unit ids, attribution tokens,
// banner colour, start-up log level, push switch), read from a JSON file.
//
//   Settings::Instance()          the asset; never null: all-zero settings when the file is missing or is not
//                                 a settings file (empty texts, false, level Error, Sandbox, colour 0,0,0,0),
//                                 cached for the rest of the run
//   Settings::NullableInstance()  the cached asset, loading the file when nothing is cached; null when there
//   is
//                                 nothing to load
//   Settings::SetAssetPath(path)  where the file is (default "assets/VekoSettings.json", relative to the
//   working
//                                 directory); forgets the cached asset (the command line and tests)
//   Settings::Use(settings)       installs settings as if loaded (tests)
//   Settings::Parse(json)         the settings of a JSON text, or nothing when it is not a settings file
//
// The file is one JSON object; every member is optional (absent means its zero value), members not listed
// are ignored, and a member of the wrong type makes the whole file "not a settings file" (one error line that
// names the member, never its value):
//
//   "NUBOGameId"                                      text    the publisher's game id
//   "UsePushNotifications"                            bool    whether push messaging is set up
//   "LogLevel"                                        int     logger level at start (Error 0 .. Debug 3)
//   "BannerBackgroundColor"                           object  {"r", "g", "b", "a"}: numbers, 0..1
//   "AndroidBannerAdUnitId"                           text    ad unit ids
//   "AndroidInterstitialAdUnitId", "AndroidRewardedVideoAdUnitId"
//   "AttributionEnvironment"                          int     0 Sandbox, anything else Production
//   "AttributionAndroidAppToken"                      text    empty: the attribution SDK is not started
//   "AttributionAndroidInterstitialClickEvent"        text    attribution event tokens
//   "AttributionAndroidInterstitialImpressionEvent", "AttributionAndroidRewardedImpressionEvent",
//   "AttributionAndroidBannerImpressionEvent"
//   "AnalyticsQueueCap"                               int     most analytics events kept waiting for the tracker;
//                                                             absent or not positive: 20,000
//
// The attribution tokens are registered as log secrets (Log::AddSecret) when settings are loaded or used.
// References returned stay valid for the whole process. Any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "sdk/core/LogLevel.h"

namespace veko {

enum class AttributionEnvironment : std::int32_t { Sandbox = 0, Production = 1 };

class Settings {
public:
    std::string NUBOGameId;
    bool UsePushNotifications = false;
    veko::LogLevel LogLevel = veko::LogLevel::Error;
    engine::Color BannerBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string AndroidBannerAdUnitId;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedVideoAdUnitId;
    veko::AttributionEnvironment AttributionEnvironment = veko::AttributionEnvironment::Sandbox;
    std::string AttributionAndroidAppToken;
    std::string AttributionAndroidInterstitialClickEvent;
    std::string AttributionAndroidInterstitialImpressionEvent;
    std::string AttributionAndroidRewardedImpressionEvent;
    std::string AttributionAndroidBannerImpressionEvent;
    std::int32_t AnalyticsQueueCap = 0;

    static const Settings* NullableInstance();
    static const Settings& Instance();

    static void SetAssetPath(std::filesystem::path path);
    static std::filesystem::path AssetPath();
    static void Use(Settings settings);

    // `whyNot` receives the reason when the text is not a settings file; it never quotes the text.
    static std::optional<Settings> Parse(std::string_view json, std::string* whyNot = nullptr);

    static constexpr std::string_view kDefaultAssetPath = "assets/VekoSettings.json";
};

}  // namespace veko
