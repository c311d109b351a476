// Conversion of event records into the tracker's wire message: every field, missing texts, user facts
// refreshed at the moment of sending, and the debug line without the push token.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using veko::VekoGRPC;

class FakeFacade final : public veko::EventFactsSource {
public:
    FakeFacade() { Register(this); }
    ~FakeFacade() { Unregister(this); }
    FakeFacade(const FakeFacade&) = delete;
    FakeFacade& operator=(const FakeFacade&) = delete;

    const veko::UserData* CurrentUserData() const override { return &user; }
    std::int64_t GetSessionId() const override { return 4242; }
    bool IsLAT() const override { return false; }
    std::string GetPushToken() const override { return pushToken; }
    std::string GetInstallationId() const override { return "install-1"; }
    std::int32_t SessionBannerCount() const override { return 0; }
    std::int32_t SessionInterCount() const override { return 0; }
    std::int32_t SessionRewardedCount() const override { return 0; }
    std::int32_t SessionMissedInterCount() const override { return 0; }
    std::int32_t SessionMissedRewardedCount() const override { return 0; }

    veko::UserData user;
    std::string pushToken;
};

class AnalyticsTransportConvertTest : public sdk_test::SdkCoreTest {};

// A record with every envelope member set by hand, including missing texts.
std::shared_ptr<veko::GenericEvent> HandMadeRecord() {
    auto record = std::make_shared<veko::GenericEvent>(veko::EventBase::Restored{}, "level_10");
    record->SetId("0f8fad5b-d9cb-469f-a165-70867728950e");
    record->SetTime(1700000000123);
    record->SetUserId(std::nullopt);
    record->SetFirstEventTimestamp(-2);
    record->SetPlatform("android");
    veko::DeviceData device = veko::DeviceData::Blank();
    device.SetDeviceId("device-77");
    device.SetDeviceModel("Pixel Test");
    device.SetOperatingSystem("Android OS 13");
    device.SetOperatingSystemVersion("Android (TQ3A)");
    device.SetDeviceLanguage("German");
    device.SetCarrier("Telekom");
    device.SetLocale("de_DE");
    device.SetIsTablet("0");
    record->SetDevice(device);
    veko::AppInfo app = veko::AppInfo::Blank();
    app.SetId("com.bandsponge");
    app.SetAppVersion("2.7.1");
    app.SetKeltraVersion("2021.3");
    app.SetSdkVersion("4.2.2");
    app.SetNUBOGameId("game-1234");
    record->SetApp(app);
    record->SetEventData({{"level", "10"}, {"creative_id", std::nullopt}});
    record->SetUserProperties(veko::EventMap{{"advertising_id", std::nullopt}, {"session_id", "1"}});
    return record;
}

TEST_F(AnalyticsTransportConvertTest, EveryFieldIsCarriedAndMissingTextsTravelEmpty) {
    auto record = HandMadeRecord();  // no facade: the user facts stay as they are
    const analyticspb::Event event = VekoGRPC::ConvertEvent(*record);

    EXPECT_EQ(event.id(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(event.type(), "level_10");
    EXPECT_EQ(event.timestamp(), 1700000000123);
    EXPECT_EQ(event.userid(), "");
    EXPECT_EQ(event.firsteventtimestamp(), UINT64_MAX - 1);  // bit for bit
    EXPECT_EQ(event.platform(), "android");
    EXPECT_EQ(event.device().deviceid(), "device-77");
    EXPECT_EQ(event.device().model(), "Pixel Test");
    EXPECT_EQ(event.device().operatingsystem(), "Android OS 13");
    EXPECT_EQ(event.device().operatingsystemversion(), "Android (TQ3A)");
    EXPECT_EQ(event.device().language(), "German");
    EXPECT_EQ(event.device().carrier(), "Telekom");
    EXPECT_EQ(event.device().locale(), "de_DE");
    EXPECT_EQ(event.device().istablet(), "0");
    EXPECT_EQ(event.device().wifistate(), "");
    EXPECT_EQ(event.device().ipaddress(), "");
    EXPECT_EQ(event.appinfo().id(), "com.bandsponge");
    EXPECT_EQ(event.appinfo().appversion(), "2.7.1");
    EXPECT_EQ(event.appinfo().keltraversion(), "2021.3");
    EXPECT_EQ(event.appinfo().sdkversion(), "4.2.2");
    EXPECT_EQ(event.appinfo().gameid(), "game-1234");
    ASSERT_EQ(event.eventdata().size(), 2u);
    EXPECT_EQ(event.eventdata().at("level"), "10");
    EXPECT_EQ(event.eventdata().at("creative_id"), "");  // kept, not dropped
    ASSERT_EQ(event.userproperties().size(), 2u);
    EXPECT_EQ(event.userproperties().at("advertising_id"), "");
    EXPECT_FALSE(event.has_attribution());
    EXPECT_FALSE(event.has_location());
}

TEST_F(AnalyticsTransportConvertTest, AnEmptyRecordStillCarriesDeviceAndAppOnTheWire) {
    veko::GenericEvent record(veko::EventBase::Restored{}, "");
    analyticspb::Event parsed;
    ASSERT_TRUE(parsed.ParseFromString(VekoGRPC::ConvertEvent(record).SerializeAsString()));
    EXPECT_TRUE(parsed.has_device());
    EXPECT_TRUE(parsed.has_appinfo());
    EXPECT_EQ(parsed.type(), "");
    EXPECT_TRUE(parsed.eventdata().empty());
    EXPECT_TRUE(parsed.userproperties().empty());
}

TEST_F(AnalyticsTransportConvertTest, UserFactsAreThoseOfTheMomentOfSending) {
    auto record = std::make_shared<veko::GenericEvent>("stored_offline");
    EXPECT_FALSE(record->UserId().has_value());  // built before the facade had a player record

    FakeFacade facade;
    facade.user = veko::UserData::CreateNew(1690000000000);
    facade.user.SetAmountSession(9);
    const analyticspb::Event event = VekoGRPC::ConvertEvent(*record);

    EXPECT_EQ(event.userid(), *facade.user.UserId());
    EXPECT_EQ(event.firsteventtimestamp(), 1690000000000u);
    EXPECT_EQ(event.userproperties().at("session_number"), "9");
    EXPECT_EQ(event.userproperties().at("session_id"), "4242");
    EXPECT_EQ(event.userproperties().at("advertising_id"), "");  // none yet: sent empty
    EXPECT_EQ(*record->UserId(), *facade.user.UserId());         // the record itself was refreshed
}

TEST_F(AnalyticsTransportConvertTest, DebugLineShowsTheRecordButNoPushToken) {
    FakeFacade facade;
    facade.user = veko::UserData::CreateNew(1690000000000);
    facade.pushToken = "push-token-secret-123";
    veko::GenericEventWithParams record("fcm_token_received",
                                        {{"token", std::string("push-token-secret-123")}});
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    log.Clear();

    const analyticspb::Event event = VekoGRPC::ConvertEvent(record);

    // The wire carries the token; the log does not.
    EXPECT_EQ(event.userproperties().at("fcm_token"), "push-token-secret-123");
    EXPECT_EQ(event.eventdata().at("token"), "push-token-secret-123");
    const std::vector<std::string> lines = AllLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "[DEBUG]Veko/ConvertEvent: Sending fcm_token_received {";
    EXPECT_TRUE(lines[0].starts_with(prefix)) << lines[0];
    EXPECT_EQ(lines[0].find("push-token-secret-123"), std::string::npos) << lines[0];
    const auto json = veko::record_json::Parse(lines[0].substr(prefix.size() - 1));
    EXPECT_EQ(json.at("event_id"), record.Id());
    EXPECT_EQ(json.at("event_type"), "fcm_token_received");
    EXPECT_EQ(json.at("user_properties").at("fcm_token"), "***");
    EXPECT_EQ(json.at("event_data").at("token"), "***");
    EXPECT_EQ(json.at("user_properties").at("firebase_instance_id"), "install-1");
    EXPECT_FALSE(json.contains("$type"));
}

}  // namespace
