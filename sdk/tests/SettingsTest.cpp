/*
 * Writes small settings files into a temporary directory and checks what Settings makes of them.
 * Settings keeps one object for the process: SetAssetPath() chooses the file and makes the next
 * read load afresh, and the result, good or bad, is then kept. Instance() gives an object in
 * either case, all zero if nothing could be read, while NullableInstance() is null after a failed
 * load. The fixture puts the default path back after each test, so no test inherits another's
 * file.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/Settings.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using veko::Settings;

class SettingsTest : public sdk_test::SdkCoreTest {
protected:
    // Runs before `directory` is destroyed, so Settings is not left pointing into a removed
    // directory. The test of the shipped file relies on the default path being back.
    ~SettingsTest() override { Settings::SetAssetPath(Settings::kDefaultAssetPath); }

    // The file is written before its path is set, since a load that finds no file is not repeated.
    void UseFile(std::string_view contents) {
        Settings::SetAssetPath(directory.Write("VekoSettings.json", contents));
    }

    // For the two enums the zero value means Error and Sandbox, so a build whose settings cannot
    // be read does not report to the Production environment.
    static void ExpectAllZero(const Settings& s) {
        EXPECT_EQ(s.NUBOGameId, "");
        EXPECT_FALSE(s.UsePushNotifications);
        EXPECT_EQ(s.LogLevel, veko::LogLevel::Error);
        EXPECT_EQ(s.BannerBackgroundColor, engine::Color(0, 0, 0, 0));
        EXPECT_EQ(s.AndroidBannerAdUnitId, "");
        EXPECT_EQ(s.AndroidInterstitialAdUnitId, "");
        EXPECT_EQ(s.AndroidRewardedVideoAdUnitId, "");
        EXPECT_EQ(s.AttributionEnvironment, veko::AttributionEnvironment::Sandbox);
        EXPECT_EQ(s.AttributionAndroidAppToken, "");
        EXPECT_EQ(s.AttributionAndroidInterstitialClickEvent, "");
    }

    test_support::TemporaryDirectory directory;
};

TEST_F(SettingsTest, EveryFieldIsReadFromTheFile) {
    // The enums are stored as numbers: LogLevel 2 reads as Info and AttributionEnvironment 1 as
    // Production. The last two members have no field and are passed over, even the nested object,
    // so extra entries do not make a file unreadable.
    UseFile(R"({
        "NUBOGameId": "game-7", "UsePushNotifications": true, "LogLevel": 2,
        "BannerBackgroundColor": {"r": 0.5, "g": 0.25, "b": 1, "a": 0.75},
        "AndroidBannerAdUnitId": "b-unit", "AndroidInterstitialAdUnitId": "i-unit",
        "AndroidRewardedVideoAdUnitId": "r-unit", "AttributionEnvironment": 1,
        "AttributionAndroidAppToken": "settingstest-app-token",
        "AttributionAndroidInterstitialClickEvent": "click-tok",
        "AttributionAndroidInterstitialImpressionEvent": "inter-tok",
        "AttributionAndroidRewardedImpressionEvent": "rewarded-tok",
        "AttributionAndroidBannerImpressionEvent": "banner-tok", "AnalyticsQueueCap": 500,
        "GameName": "not read at run time", "AdNetworkKeys": {"a": 1}
    })");
    const Settings& s = Settings::Instance();
    EXPECT_EQ(s.NUBOGameId, "game-7");
    EXPECT_TRUE(s.UsePushNotifications);
    EXPECT_EQ(s.LogLevel, veko::LogLevel::Info);
    EXPECT_EQ(s.BannerBackgroundColor, engine::Color(0.5f, 0.25f, 1.0f, 0.75f));
    EXPECT_EQ(s.AndroidBannerAdUnitId, "b-unit");
    EXPECT_EQ(s.AndroidInterstitialAdUnitId, "i-unit");
    EXPECT_EQ(s.AndroidRewardedVideoAdUnitId, "r-unit");
    EXPECT_EQ(s.AttributionEnvironment, veko::AttributionEnvironment::Production);
    EXPECT_EQ(s.AttributionAndroidAppToken, "settingstest-app-token");
    EXPECT_EQ(s.AttributionAndroidInterstitialClickEvent, "click-tok");
    EXPECT_EQ(s.AnalyticsQueueCap, 500);
    EXPECT_EQ(s.AttributionAndroidInterstitialImpressionEvent, "inter-tok");
    EXPECT_EQ(s.AttributionAndroidRewardedImpressionEvent, "rewarded-tok");
    EXPECT_EQ(s.AttributionAndroidBannerImpressionEvent, "banner-tok");
    EXPECT_EQ(Settings::NullableInstance(), &s);
}

TEST_F(SettingsTest, AMissingFileGivesOneAllZeroObjectForTheRun) {
    Settings::SetAssetPath(directory.Path() / "absent.json");
    EXPECT_EQ(Settings::NullableInstance(), nullptr);
    const Settings& first = Settings::Instance();
    ExpectAllZero(first);
    EXPECT_EQ(&Settings::Instance(), &first);

    // Appearing later changes nothing: there is no retry.
    directory.Write("absent.json", R"({"NUBOGameId": "late"})");
    // The object made after the failed load is kept. Reading the new file would take another
    // SetAssetPath().
    EXPECT_EQ(Settings::Instance().NUBOGameId, "");
    EXPECT_TRUE(log.Lines().empty());  // a missing asset is not reported
}

TEST_F(SettingsTest, AFileThatIsNotASettingsFileIsIgnoredWithoutQuotingIt) {
    // One bad member refuses the whole file, so the valid "x" in the third entry is not kept
    // either. The entries cover wrong types, an array at the top, a missing brace and an empty
    // file. 4294967296 is two to the power of 32 and would become 0 if cut to 32 bits, 1e400 is
    // beyond a double, 1e300 fits a double but not a float, and the last entry nests 5000 arrays.
    const std::string files[] = {
        R"({"AttributionAndroidAppToken": "settingstest-hidden-1", "LogLevel": "3"})",
        R"({"AttributionAndroidAppToken": "settingstest-hidden-2", "UsePushNotifications": 1})",
        R"({"BannerBackgroundColor": [1, 0, 0, 1], "NUBOGameId": "x"})",
        R"({"AttributionEnvironment": 4294967296})",
        R"(["settingstest-hidden-3"])",
        R"({"AttributionAndroidAppToken": "settingstest-hidden-4" )",
        "",
        R"({"AttributionAndroidAppToken": "settingstest-hidden-5", "LogLevel": 1e400})",
        R"({"BannerBackgroundColor": {"r": 1e300}})",
        "{\"NUBOGameId\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 80));
        log.Clear();
        UseFile(file);
        EXPECT_EQ(Settings::NullableInstance(), nullptr);
        ExpectAllZero(Settings::Instance());
        EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
        EXPECT_TRUE(AnyLineContains("not a settings file"));
        // Looks through captured lines of every kind, not just the error, because the tokens in a
        // refused file must not reach the log by any route.
        EXPECT_FALSE(AnyLineContains("settingstest-hidden"));
    }
}

TEST_F(SettingsTest, StoredNumbersKeepTheirValueAndAbsentMembersTheirZero) {
    // Enum numbers that fit are kept as they stand, so -1 is neither clamped nor replaced by
    // Error. A null member is treated like an absent one and does not make the file unreadable.
    UseFile(R"({"LogLevel": -1, "AttributionEnvironment": 7, "NUBOGameId": null})");
    const Settings& s = Settings::Instance();
    EXPECT_EQ(static_cast<int>(s.LogLevel), -1);
    EXPECT_EQ(static_cast<int>(s.AttributionEnvironment), 7);
    EXPECT_EQ(s.NUBOGameId, "");
    EXPECT_EQ(s.BannerBackgroundColor, engine::Color(0, 0, 0, 0));
}

TEST_F(SettingsTest, AttributionTokensAreLogSecretsOnceLoaded) {
    UseFile(R"({"AttributionAndroidAppToken": "settingstest-secret-app",
                "AttributionAndroidBannerImpressionEvent": "settingstest-secret-banner"})");
    // Called for its side effect: loading is what registers the tokens to be masked. Logged before
    // this call, the line below would show them in full.
    Settings::Instance();
    veko::Log::Error("sending settingstest-secret-app and settingstest-secret-banner", "Send");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ERROR]Veko/Send: sending *** and ***"));
}

TEST_F(SettingsTest, TheShippedSettingsFileIsASettingsFile) {
    // Tests run from the repository root, where the build's asset lives.
    EXPECT_NE(Settings::NullableInstance(), nullptr);
}

}  // namespace
