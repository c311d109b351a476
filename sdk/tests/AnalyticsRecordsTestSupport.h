#pragma once
// Fixtures for the analytics records' tests: a stand-in for the analytics facade's facts that a test fills
// in, registered for the test's duration, on top of the SDK core fixture (fresh store, stand-ins, log
// capture). The app record and processor facts are built anew in every test.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/analytics/events/EventMap.h"
#include "sdk/analytics/events/StaticEventParameters.h"
#include "sdk/core/Settings.h"
#include "sdk/core/StaticEventParameters.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace veko {

// gtest prints maps of event data as {"key": "value", "missing": null}.
inline void PrintTo(const EventMap& map, std::ostream* out) {
    *out << "{";
    const char* separator = "";
    for (const auto& [key, value] : map) {
        *out << separator << '"' << key << "\": ";
        if (value)
            *out << '"' << *value << '"';
        else
            *out << "null";
        separator = ", ";
    }
    *out << "}";
}

}  // namespace veko

namespace sdk_test {

class FakeEventFacts final : public veko::EventFactsSource {
public:
    const veko::UserData* CurrentUserData() const override { return user ? &*user : nullptr; }
    std::int64_t GetSessionId() const override { return sessionId; }
    bool IsLAT() const override { return isLat; }
    std::string GetPushToken() const override { return pushToken; }
    std::string GetInstallationId() const override { return installationId; }
    std::int32_t SessionBannerCount() const override { return bannerCount; }
    std::int32_t SessionInterCount() const override { return interCount; }
    std::int32_t SessionRewardedCount() const override { return rewardedCount; }
    std::int32_t SessionMissedInterCount() const override { return missedInterCount; }
    std::int32_t SessionMissedRewardedCount() const override { return missedRewardedCount; }

    std::optional<veko::UserData> user;
    std::int64_t sessionId = 0;
    bool isLat = false;
    std::string pushToken;
    std::string installationId;
    std::int32_t bannerCount = 0;
    std::int32_t interCount = 0;
    std::int32_t rewardedCount = 0;
    std::int32_t missedInterCount = 0;
    std::int32_t missedRewardedCount = 0;
};

class AnalyticsRecordsTest : public SdkCoreTest {
protected:
    AnalyticsRecordsTest() {
        veko::StaticEventParameters::Reset();
        veko::StaticNetworkEventParameters::IsConnectedToInternet() = false;
        veko::StaticNetworkEventParameters::IsConnectedViaWifi() = false;
        veko::StaticGameEventParameters::AvgFps = 0.0f;
    }
    ~AnalyticsRecordsTest() override {
        veko::EventFactsSource::Unregister(&facts);
        veko::StaticEventParameters::Reset();
        veko::Settings::SetAssetPath(veko::Settings::kDefaultAssetPath);
    }

    // Settings of this test only (the next test reads the asset again).
    static void UseSettings(const veko::Settings& settings) { veko::Settings::Use(settings); }

    // Registers `facts` with a player record of these values.
    veko::UserData& UsePlayer(std::string userId = "3f2b8c1e-5d4a-4b6f-9e7d-1a2b3c4d5e6f",
                              std::int64_t firstTouch = 1700000000123) {
        facts.user = veko::UserData::CreateNew(firstTouch);
        facts.user->SetUserId(std::move(userId));
        veko::EventFactsSource::Register(&facts);
        return *facts.user;
    }

    FakeEventFacts facts;
};

}  // namespace sdk_test
