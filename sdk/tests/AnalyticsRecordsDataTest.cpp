// The device, app and player records: what they take from the device, the settings and the bridge, and
// the player record's stored JSON form, read back by the JSON reader's default rules.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "platform/bridge/PlatformBridge.h"
#include "sdk/analytics/data/AppInfo.h"
#include "sdk/analytics/data/DeviceData.h"
#include "sdk/analytics/data/Guid.h"
#include "sdk/analytics/data/UserData.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/core/Settings.h"
#include "sdk/tests/AnalyticsRecordsTestSupport.h"

namespace {

using veko::AppInfo;
using veko::DeviceData;
using veko::RecordJsonError;
using veko::UserData;

// Builds device, app and player records from facts that each test puts in place first, then
// compares their getters and JSON with literal values. The device facts, the bridge values and the
// settings must be set before a record is constructed, because construction is when a record takes
// them. Round trips write a record, read it back and compare by equality. Input of the wrong shape
// must throw RecordJsonError, while null or lacking members fall back to defaults. The tests of
// the version text and of the guids stand apart and use no fixture.
class AnalyticsRecordsDataTest : public sdk_test::AnalyticsRecordsTest {
protected:
    // A phone of 6.3" (1080 x 2400 px at 420 dpi) with a Chinese system.
    static engine::DeviceFacts ChinesePhone() {
        // Starting from the current facts keeps valid values in the fields that are not set below.
        // It returns a copy, so a test can turn it into another device before installing it.
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.platform = engine::RuntimePlatform::Android;
        facts.deviceModel = "Xiaomi 2201123G";
        facts.operatingSystem = "Android OS 12 / API-31 (SKQ1.211006.001/V13.0.6.0.SLBMIXM)";
        facts.deviceUniqueIdentifier = "9c1d4e0f2a3b";
        facts.systemLanguage = engine::SystemLanguage::ChineseSimplified;
        facts.cultureName = "zh-CN";
        facts.screenWidth = 1080;
        facts.screenHeight = 2400;
        // The diagonal is sqrt(1080² + 2400²), about 2632 px, and 2632 / 420 is about 6.27 inches,
        // for which the record reports is_tablet "0".
        facts.dpi = 420.0f;
        facts.bundleId = "com.bandsponge.game";
        facts.version = "1.4.0";
        facts.engineVersion = "2.1.7";
        return facts;
    }
};

TEST(OsVersionTest, AndroidFollowedByTheLastBlankSeparatedWord) {
    struct Case {
        const char* operatingSystem;
        const char* expected;
    };
    // The rule takes what follows the last blank. Without a blank that is the whole text, and
    // after a trailing blank it is empty, so the prefix "Android " stands alone.
    const std::vector<Case> cases{
        {"Android OS 12 / API-31 (SKQ1.211006.001/V13.0.6.0.SLBMIXM)",
         "Android (SKQ1.211006.001/V13.0.6.0.SLBMIXM)"},
        {"Android OS 13 / API-33", "Android API-33"},
        {"Linux", "Android Linux"},
        {"two  blanks", "Android blanks"},  // one split per blank: the empty word between them is kept
        {"ends with a blank ", "Android "},
        {"", "Android "},
    };
    for (const Case& c : cases) {
        // The copy and its scope live inside the loop body, so a case changes only the operating
        // system and leaves nothing behind for the next one.
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.operatingSystem = c.operatingSystem;
        engine::ScopedDeviceFacts scope(facts);
        EXPECT_EQ(veko::DeviceDataUtil::OsVersion(), c.expected) << c.operatingSystem;
    }
}

TEST_F(AnalyticsRecordsDataTest, DeviceRecordTakesTheDeviceAsItIsNow) {
    engine::ScopedDeviceFacts scope(ChinesePhone());
    auto& bridge = platform::bridge::PlatformBridge::Current();
    bridge.SetCarrier("China Mobile");
    // The underscore tells this apart from the culture name "zh-CN" in the facts, so the check of
    // Locale() proves that the bridge's value was taken.
    bridge.SetDefaultLocale("zh_CN");

    const DeviceData device;
    EXPECT_EQ(device.DeviceModel(), "Xiaomi 2201123G");
    EXPECT_EQ(device.OperatingSystem(), "Android OS 12 / API-31 (SKQ1.211006.001/V13.0.6.0.SLBMIXM)");
    EXPECT_EQ(device.OperatingSystemVersion(), "Android (SKQ1.211006.001/V13.0.6.0.SLBMIXM)");
    EXPECT_EQ(device.DeviceLanguage(), "ChineseSimplified");
    EXPECT_EQ(device.DeviceId(), "9c1d4e0f2a3b");
    EXPECT_EQ(device.Carrier(), "China Mobile");
    EXPECT_EQ(device.Locale(), "zh_CN");
    EXPECT_EQ(device.IsTablet(), "0");

    // The raw string needs the delimiter "json" because the version text ends in a parenthesis
    // followed by a quote, which would close a plain raw string. The tablet flag is the text "0",
    // not a JSON boolean.
    EXPECT_EQ(device.ToJson(), veko::RecordJson::parse(R"json({
        "model": "Xiaomi 2201123G",
        "operating_system": "Android OS 12 / API-31 (SKQ1.211006.001/V13.0.6.0.SLBMIXM)",
        "operating_system_version": "Android (SKQ1.211006.001/V13.0.6.0.SLBMIXM)",
        "language": "ChineseSimplified", "device_id": "9c1d4e0f2a3b", "carrier": "China Mobile",
        "locale": "zh_CN", "is_tablet": "0"})json"));
}

TEST_F(AnalyticsRecordsDataTest, DeviceRecordOfATabletWithAFailingBridge) {
    engine::DeviceFacts tablet = ChinesePhone();
    tablet.screenWidth = 1600;
    tablet.screenHeight = 2560;
    // sqrt(1600² + 2560²) is about 3019 px, and 3019 / 320 is about 9.4 inches, which counts as a
    // tablet.
    tablet.dpi = 320.0f;  // 9.4"
    engine::ScopedDeviceFacts scope(tablet);
    auto& bridge = platform::bridge::PlatformBridge::Current();
    // Two different failures, a carrier without a value and a locale call that fails, must both
    // end as "unknown" and must not stop the record from being built.
    bridge.SetCarrier(std::nullopt);
    bridge.FailDefaultLocale();

    const DeviceData device;
    EXPECT_EQ(device.IsTablet(), "1");
    EXPECT_EQ(device.Carrier(), "unknown");
    EXPECT_EQ(device.Locale(), "unknown");
}

TEST_F(AnalyticsRecordsDataTest, AppRecordTakesTheApplicationTheEngineAndTheSettings) {
    engine::ScopedDeviceFacts scope(ChinesePhone());
    veko::Settings settings;
    settings.NUBOGameId = "game-7781";
    // The settings must be in use before the record is built, since it takes the game id from
    // them.
    UseSettings(settings);

    const AppInfo app;
    EXPECT_EQ(app.Id(), "com.bandsponge.game");
    EXPECT_EQ(app.AppVersion(), "1.4.0");
    // The application, engine and SDK versions differ from one another, so a mix-up between the
    // three getters shows.
    EXPECT_EQ(app.KeltraVersion(), "2.1.7");
    EXPECT_EQ(app.SdkVersion(), "4.2.2");
    EXPECT_EQ(app.NUBOGameId(), "game-7781");
    EXPECT_EQ(app.ToJson(), veko::RecordJson::parse(R"({"id": "com.bandsponge.game", "app_version": "1.4.0",
        "keltra_version": "2.1.7", "sdk_version": "4.2.2", "game_id": "game-7781"})"));
}

TEST_F(AnalyticsRecordsDataTest, DeviceAndAppRecordsReadBackExactlyAndTreatNullAsEmpty) {
    DeviceData device = DeviceData::Blank();
    device.SetDeviceModel("Model \"X\" \\ 5G");
    device.SetCarrier("中国移动");
    device.SetLocale("");
    EXPECT_EQ(DeviceData::FromJson(device.ToJson()), device);

    AppInfo app = AppInfo::Blank();
    app.SetNUBOGameId("ゲーム\n1");
    // This round trip goes through text, unlike the one above, so the line break must be escaped
    // and the UTF-8 bytes must survive writing and parsing.
    EXPECT_EQ(AppInfo::FromJson(veko::RecordJson::parse(veko::record_json::Dump(app.ToJson()))), app);

    const DeviceData fromNulls = DeviceData::FromJson(
        veko::RecordJson::parse(R"({"model": null, "carrier": "Vodafone", "extra": 1})"));
    EXPECT_EQ(fromNulls.DeviceModel(), "");
    EXPECT_EQ(fromNulls.Carrier(), "Vodafone");
    // Null is accepted for a text member, but a number is not converted to text. A document that
    // is not an object is refused as well.
    EXPECT_THROW(DeviceData::FromJson(veko::RecordJson::parse(R"({"model": 5})")), RecordJsonError);
    EXPECT_THROW(AppInfo::FromJson(veko::RecordJson::parse(R"("id")")), RecordJsonError);
}

TEST_F(AnalyticsRecordsDataTest, NewPlayerRecordSerialisesWithItsStartValuesAndFourNullsOfLocation) {
    const UserData user = UserData::CreateNew(1700000000123);
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(user.UserId());
    EXPECT_TRUE(veko::Guid::IsText(*user.UserId())) << *user.UserId();

    // Lists of name and value pairs make nlohmann::json build objects. The user id is drawn anew
    // on each run, so it is copied from the record; a new record writes "geo" with null members
    // instead of leaving it out.
    const nlohmann::json expected{
        {"user_id", *user.UserId()},
        {"first_touch_timestamp", 1700000000123},
        {"amount_session", 1},
        {"PlayCount", 0},
        {"Progress", 0},
        {"SuccessfulLevels", 0},
        {"advertising_id", nullptr},
        {"amount_inter_impressions", 0},
        {"amount_rewarded_impressions", 0},
        {"amount_banner_impressions", 0},
        {"geo", {{"continent", nullptr}, {"country", nullptr}, {"region", nullptr}, {"city", nullptr}}},
    };
    EXPECT_EQ(nlohmann::json::parse(user.ToJsonText()), expected);
    EXPECT_EQ(UserData::FromJsonText(user.ToJsonText()), user);
}

TEST_F(AnalyticsRecordsDataTest, PlayerRecordWithOddTextsAndEveryCountReadsBackExactly) {
    UserData user;
    user.SetUserId("quote \" backslash \\ newline \n tab \t");
    user.SetFirstTouchTimestamp(-1);
    user.SetAmountSession(2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // direct literal of that type.
    user.SetPlayCount(-2147483647 - 1);
    user.SetProgress(3);
    user.SetSuccessfulLevels(4);
    user.SetAdvertisingIdentifier("");
    user.SetAmountInterstitialImpressions(5);
    user.SetAmountRewardedImpressions(6);
    user.SetAmountBannerImpressions(7);
    veko::GeoLocation geo;
    // The flag consists of two code points above U+FFFF, which take four UTF-8 bytes each, so text
    // beyond the basic plane is covered too.
    geo.SetCountry("Türkiye 🇹🇷");
    geo.SetCity("");
    user.Location = geo;

    const UserData back = UserData::FromJsonText(user.ToJsonText());
    EXPECT_EQ(back, user);
    EXPECT_EQ(back.AdvertisingIdentifier(), std::optional<std::string>(""));  // empty, not missing
    // The region was never set and must come back missing, although the city beside it is empty
    // text.
    EXPECT_FALSE(back.Location->Region());
}

TEST_F(AnalyticsRecordsDataTest, StoredPlayerRecordsReadWithTheReadersDefaults) {
    // Lacking members keep the defaults, unknown ones are ignored, the order is free.
    const UserData partial = UserData::FromJsonText(
        R"({"SuccessfulLevels": 9, "unknown": {"nested": [1, 2]}, "amount_session": 4, "user_id": "u-1"})");
    EXPECT_EQ(partial.UserId(), std::optional<std::string>("u-1"));
    EXPECT_EQ(partial.AmountSession(), 4);
    EXPECT_EQ(partial.PlayCount(), 0);
    EXPECT_EQ(partial.SuccessfulLevels(), 9);
    EXPECT_FALSE(partial.AdvertisingIdentifier());
    EXPECT_FALSE(partial.Location);

    // Null counts as lacking for numbers and objects too, so the result equals a default record.
    const UserData nulls = UserData::FromJsonText(R"({"user_id": null, "PlayCount": null, "geo": null})");
    EXPECT_EQ(nulls, UserData());
}

TEST_F(AnalyticsRecordsDataTest, UnreadableStoredPlayerRecordsThrowTheRecordsError) {
    // The texts fail at different stages: parsing, the outer type, a member's type, or its range.
    // 2147483648 is one above the largest int and 1e400 is beyond a double. Callers must see the
    // same error type for each of them.
    const std::vector<std::string> texts{
        "",
        "not json",
        "[1, 2]",
        R"({"amount_session": "2"})",
        R"({"amount_session": 2147483648})",
        R"({"first_touch_timestamp": 1.5})",
        R"({"user_id": 7})",
        R"({"geo": "Berlin"})",
        R"({"geo": {"city": false}})",
        R"({"PlayCount": 1e400})",
        // A member nested far too deep, then another member: reading it used to overflow the stack.
        "{\"unknown\": " + std::string(5000, '[') + std::string(5000, ']') + ", \"user_id\": \"u-1\"}",
    };
    // The deeply nested text has over 10,000 characters, so the failure message shows only the
    // first 80.
    for (const std::string& text : texts)
        EXPECT_THROW(UserData::FromJsonText(text), RecordJsonError) << text.substr(0, 80);
}

TEST(GuidTest, NewGuidsAreVersionFourLowerCaseAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string guid = veko::Guid::NewText();
        // The checks below index into the text, so a malformed guid must end the test here.
        ASSERT_TRUE(veko::Guid::IsText(guid)) << guid;
        // The groups have 8, 4, 4, 4 and 12 digits, with hyphens at 8, 13, 18 and 23. Index 14
        // therefore opens the third group, which holds the version.
        EXPECT_EQ(guid[14], '4');
        // Index 19 opens the fourth group. Its top two bits are 10 for this variant, which leaves
        // 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        // insert() reports false in second when the text was already in the set.
        EXPECT_TRUE(seen.insert(guid).second) << guid;
    }
    // Upper case is refused although the shape is right, and so is the form without hyphens.
    EXPECT_FALSE(veko::Guid::IsText("3F2B8C1E-5D4A-4B6F-9E7D-1A2B3C4D5E6F"));
    EXPECT_FALSE(veko::Guid::IsText("3f2b8c1e5d4a4b6f9e7d1a2b3c4d5e6f"));
}

}  // namespace
