#pragma once
// Fixture for the analytics facade's tests: the SDK started through its start hook (the facade, then the
// analytics facade) in a world on the manual clock, with the device offline, so that every event handed to
// the transport waits in its failed-event list in the order it was handed over, and the facade's UTC
// clock set by hand.
//
//   Start() / Restart()    the start hook; Restart ends the SDK's objects first (a new run: the stored
//                          player record stays, the unsent events of the last run are dropped)
//   Handed() / Types()     the events handed over so far, in order
//   Data(event, key)       an event-data value, "<none>" when absent or missing
//   StoreRecord(...)       a player record stored as by an earlier run
//   Fetched(values)        a completed configuration fetch with these remote values

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/AttributionStarter.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace sdk_test {

// Links that SDK parts fill in for each other, back to empty.
inline void ResetAnalyticsLinks() {
    veko::Veko::Links() = {};
    veko::AdsLinks::Get() = {};
    veko::VekoAnalytics::Links() = {};
    veko::VekoGameConfig::Instance().SetAnalyticsLink({});
    veko::AttributionStarter::SetAnalytics({});
}

class VekoAnalyticsTest : public SdkCoreTest {
protected:
    static constexpr std::int64_t kStartUtc = 1'798'243'200'000;  // 2026-12-26 00:00:00 UTC

    VekoAnalyticsTest() {
        ResetAnalyticsLinks();
        // Every line of the start is captured; the facade takes its level from here.
        veko::PrefsStorage::Instance().SetInt(veko::Constants::ConfigLogLevel, 3);
        veko::VekoAnalytics::SetUtcNow([this] { return utcNow; });
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.reachability = engine::NetworkReachability::NotReachable;
        facts.version = "1.0";
        engine::Device::SetFacts(facts);
        // Long frames count whole, so that a step of 5 s is 5 s of scaled time.
        world.GetTime().SetMaximumDeltaTime(0.0f);
    }
    ~VekoAnalyticsTest() override {
        StopSdk();
        veko::VekoAnalytics::SetUtcNow(nullptr);
        engine::console::DebugConsole::Shutdown();
        ResetAnalyticsLinks();
    }

    veko::VekoAnalytics& Start() {
        veko::AutoInitialize::OnLoadBeforeScene();
        veko::VekoAnalytics* analytics = veko::VekoAnalytics::Instance();
        EXPECT_NE(analytics, nullptr);
        return *analytics;
    }

    // Looked up by name: Instance() would make what is not there.
    static void StopSdk() {
        for (const std::string& name : {std::string(veko::Veko::kObjectName), veko::VekoGRPC::ObjectName()}) {
            if (engine::GameObject* object = engine::GameObject::Find(name))
                engine::Object::DestroyImmediate(object);
        }
    }

    veko::VekoAnalytics& Restart() {
        StopSdk();
        veko::PrefsStorage::Instance().Delete(veko::Constants::EventDatagRPC);
        log.Clear();
        return Start();
    }

    static const std::vector<veko::EventPtr>& Handed() {
        static const std::vector<veko::EventPtr> none;
        const veko::VekoGRPC* transport = veko::VekoGRPC::Instance();
        return transport != nullptr ? transport->FailedEvents() : none;
    }
    static std::vector<std::string> Types() {
        std::vector<std::string> types;
        for (const veko::EventPtr& event : Handed())
            types.push_back(event->EventType());
        return types;
    }
    static const veko::EventPtr& Last() { return Handed().back(); }
    static std::string Data(const veko::EventPtr& event, std::string_view key) {
        const veko::EventMap::Text* value = event->EventData().Find(key);
        return value != nullptr && *value ? **value : std::string("<none>");
    }

    static void StoreRecord(int amountSession, const std::string& appVersion = "1.0") {
        veko::UserData record = veko::UserData::CreateNew(1'000);
        record.SetAmountSession(amountSession);
        veko::PrefsStorage::Instance().SetString(veko::Constants::AnalyticsData, record.ToJsonText());
        veko::PrefsStorage::Instance().SetString(veko::Constants::AppVersion, appVersion);
    }
    static veko::UserData StoredRecord() {
        return veko::UserData::FromJsonText(
            veko::PrefsStorage::Instance().GetString(veko::Constants::AnalyticsData));
    }

    static void Fetched(const std::map<std::string, std::string>& values) {
        gameconfig::v6::config::resources::Config answer;
        for (const auto& [key, value] : values)
            (*answer.mutable_game()->mutable_values())[key] = value;
        const veko::LogLevel level = veko::Log::GetLogLevel();
        veko::VekoGameConfig::Instance().OnGetGameConfigSuccess(answer);
        veko::Log::SetLogLevel(level);  // the answer applies its own level
    }

    // Wall clock and game clock move together, as they do in the foreground.
    void Play(double seconds) {
        utcNow += static_cast<std::int64_t>(seconds * 1000.0);
        world.Step(seconds);
    }

    std::int64_t utcNow = kStartUtc;
    engine::ScopedDeviceFacts restoreFacts{engine::Device::Facts()};
};

}  // namespace sdk_test
