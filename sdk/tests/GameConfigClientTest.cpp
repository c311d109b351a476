// The game-config client against a real TLS gRPC server: what the request carries, which servers it
// trusts, the 7 s deadline, failures, and quitting with a call in flight.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <regex>
#include <string>

#include "engine/device/Device.h"
#include "platform/adid/AdvertisingIdService.h"
#include "platform/bridge/PlatformBridge.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Settings.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using namespace std::chrono_literals;
using sdk_test::GameConfigTest;
using veko::VekoGameConfig;

class GameConfigClientTest : public GameConfigTest {
protected:
    // The settings are process-wide and the request test installs its own with Settings::Use, so
    // the default is put back for whatever runs next.
    ~GameConfigClientTest() override { veko::Settings::SetAssetPath(veko::Settings::kDefaultAssetPath); }

    static VekoGameConfig& Config() { return VekoGameConfig::Instance(); }

    // The line must start with the debug mark, so the same text logged at another level does not
    // count. The debug level has to be on before the line is written, which is why the tests raise
    // it before they fetch.
    bool DebugLineContains(std::string_view fragment) const {
        for (const std::string& line : log.Messages(engine::LogType::Log)) {
            if (line.starts_with("[DEBUG]") && line.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }
};

// Seconds east of UTC, for example 7200 at UTC+2. tm_gmtoff is the offset in force at this moment,
// so daylight saving is included.
long OffsetFromUtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

TEST_F(GameConfigClientTest, RequestCarriesTheDeviceAppAndSdkFacts) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.bundleId = "com.bandsponge.test";
    facts.version = "2.7.1";
    facts.deviceUniqueIdentifier = "device-77";
    facts.deviceModel = "Pixel Test";
    facts.operatingSystem = "Android OS 13 / API-33 (TQ3A.230805.001)";
    facts.systemLanguage = engine::SystemLanguage::German;
    facts.cultureName = "de-DE";
    engine::ScopedDeviceFacts scope(facts);
    veko::Settings settings;
    settings.NUBOGameId = "game-1234";
    veko::Settings::Use(settings);
    platform::bridge::PlatformBridge::Current().SetVersionCode(4021);
    platform::bridge::PlatformBridge::Current().SetCarrier("Telekom");
    platform::adid::AdvertisingIdService::Current().SetAnswer({"ad-id-1", true, ""});
    config.Answer(std::map<std::string, std::string>{{"log_level", "0"}});

    ASSERT_TRUE(Fetch());

    const auto requests = config.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const sdk_test::GetConfigRequest& request = requests.front();
    EXPECT_EQ(request.app_bundle_id(), "com.bandsponge.test");
    EXPECT_EQ(request.os(), "android");
    // The version code is set as a number and travels as text.
    EXPECT_EQ(request.build_number(), "4021");
    EXPECT_EQ(request.app_bundle_version(), "2.7.1");
    EXPECT_EQ(request.sdk_version(), "4.2.2");
    EXPECT_EQ(request.device_id(), "device-77");
    EXPECT_EQ(request.game_id(), "game-1234");
    EXPECT_EQ(request.user_id(), "");
    EXPECT_EQ(request.stepback_config_id(), 0);
    EXPECT_FALSE(request.eligible_for_stepback_sampling());
    EXPECT_EQ(request.language(), "German");
    EXPECT_FALSE(request.is_tablet());
    EXPECT_EQ(request.isp(), "Telekom");
    EXPECT_EQ(request.locale(), "de_DE");
    EXPECT_EQ(request.device_model(), "Pixel Test");
    // Only the name and the bracketed build remain of "Android OS 13 / API-33 (TQ3A.230805.001)";
    // the version and API level are left out.
    EXPECT_EQ(request.device_os_version(), "Android (TQ3A.230805.001)");
    EXPECT_EQ(request.timezone_offset(), std::to_string(OffsetFromUtcNow()));
    // DeviceUtils answers -1.0 for disk space on this platform, and it is sent as text without a
    // decimal part.
    EXPECT_EQ(request.free_diskpace(), "-1");
    EXPECT_EQ(request.total_diskspace(), "-1");
    EXPECT_EQ(request.att_status(), 0);
    EXPECT_EQ(request.advertising_id(), "ad-id-1");
}

TEST_F(GameConfigClientTest, EmptyCarrierAndFailedLocaleTravelAsTheirTexts) {
    // An empty string is a carrier without a name and is sent as it is. A failed call is a
    // different case and is sent as "unknown", as the locale shows.
    platform::bridge::PlatformBridge::Current().SetCarrier(std::string());
    platform::bridge::PlatformBridge::Current().FailDefaultLocale();
    ASSERT_TRUE(Fetch());
    const auto requests = config.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().isp(), "");
    EXPECT_EQ(requests.front().locale(), "unknown");
}

TEST_F(GameConfigClientTest, FailedFetchLeavesTheDefaultsAndTheFallbackOptinRecord) {
    struct Case {
        const char* name;
        // Runs after the server, the endpoint and the configuration have been set up again, so it
        // breaks one thing in an otherwise working arrangement.
        std::function<void()> arrange;
        const char* debugLine;  // the reason as logged
        // 1 when the call reached the service and was refused there; 0 when the connection or the
        // TLS handshake failed first.
        int serverCalls;
    };
    const Case cases[] = {
        {"status failure", [this] { config.Fail(grpc::StatusCode::RESOURCE_EXHAUSTED, "quota spent"); },
         "GameConfig request failed with Status(StatusCode=\"ResourceExhausted\", Detail=\"quota spent\")",
         1},
        {"server gone", [this] { server.Stop(); },
         "GameConfig request failed with Status(StatusCode=\"Unavailable\"", 0},
        // The server's certificate is sound, but signed by a CA this client was not told to trust.
        {"untrusted certificate",
         [this] {
             UseEndpoint(server.Address(),
                         directory.Write("other-ca.pem", certificates.UntrustedCaCertificatePem()));
             // The set-up below has already run Init with the good roots, so it is repeated here
             // for the new ones to take effect.
             Config().Init();
         },
         "GameConfig request failed with Status(StatusCode=\"Unavailable\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case stops the server, so it is started for each case and its address is read
        // again.
        server.Start();
        UseEndpoint(server.Address(), caFile);
        Config().Init();
        // The service counts calls over the whole test, so each case compares with its own start.
        const int callsBefore = config.Calls();
        // A value that differs from the default of 30, so an answer applied by mistake would show
        // in the checks below.
        config.Answer(std::map<std::string, std::string>{{"interstitial_interval_seconds", "99"}});
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
        log.Clear();
        c.arrange();

        ASSERT_TRUE(Fetch());

        EXPECT_EQ(config.Calls() - callsBefore, c.serverCalls);
        EXPECT_TRUE(DebugLineContains(c.debugLine)) << testing::PrintToString(AllLines());
        EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                                 "[WARN]Veko/OnGetGameConfigError: GameConfig fetch failed"));
        EXPECT_TRUE(Config().GameConfigInitialized());
        EXPECT_EQ(Config().GetIntValue("interstitial_interval_seconds"), 30);
        EXPECT_TRUE(Config().GetRemoteData().empty());
        EXPECT_EQ(Config().CachedLumioThresholds(), nullptr);
        EXPECT_EQ(Config().CachedGDPRConsentResponse(), nullptr);
        // Unlike the thresholds and the consent answer, the opt-in record is not null after a
        // failure. It holds one empty config and one empty text, so index 0 is valid in both
        // lists.
        ASSERT_NE(Config().CachedOptinConfig(), nullptr);
        const auto& optin = *Config().CachedOptinConfig();
        EXPECT_EQ(optin.id(), "");
        ASSERT_EQ(optin.configs_size(), 1);
        ASSERT_EQ(optin.texts_size(), 1);
        EXPECT_EQ(optin.configs(0).ByteSizeLong(), 0u);
        EXPECT_EQ(optin.texts(0).ByteSizeLong(), 0u);
        // The failure is the whole outcome: no retry follows.
        const int callsAfter = config.Calls();
        // The condition is never true, so this keeps the frames running for the full 200 ms, time
        // in which a quick retry would show up.
        PumpUntil([] { return false; }, 200ms);
        EXPECT_EQ(config.Calls(), callsAfter);
        EXPECT_EQ(fetchedCount, 1);
        // The next case again expects exactly one completion.
        fetchedCount = 0;
    }
}

TEST_F(GameConfigClientTest, AnswerLaterThanSevenSecondsIsNeverApplied) {
    config.Answer(std::map<std::string, std::string>{{"interstitial_interval_seconds", "99"}});
    config.Stall();
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    // Taken before Fetch, so the measured time cannot be shorter than the deadline itself. The
    // steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    Config().Fetch();
    // Waits longer than the deadline, so a call without one fails the test here instead of hanging
    // it.
    ASSERT_TRUE(PumpUntil([&] { return fetchedCount == 1; }, 9s));
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_GE(took, 7s);
    // Allows 1.5 s for the expired call to be reported on the main thread.
    EXPECT_LT(took, 8500ms);
    EXPECT_TRUE(DebugLineContains("GameConfig request failed with Status(StatusCode=\"DeadlineExceeded\""));
    EXPECT_TRUE(Config().GameConfigInitialized());

    // The server answering now reaches nobody.
    gate.Release();
    // The released answer carries 99. The interval still being 30 after these frames shows that it
    // was dropped.
    PumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(Config().GetIntValue("interstitial_interval_seconds"), 30);
    EXPECT_TRUE(Config().GetRemoteData().empty());
    EXPECT_EQ(fetchedCount, 1);
}

TEST_F(GameConfigClientTest, QuitCancelsTheCallInFlightAndDropsItsCompletion) {
    config.Stall();
    Config().Fetch();
    // The call must have reached the server before the quit. Cancelled earlier, it might never be
    // seen there, and the wait for CancelledCalls below would fail.
    ASSERT_TRUE(PumpUntil([&] { return gate.Entered() == 1; }));
    ASSERT_EQ(Config().Client()->InFlightCount(), 1u);

    const auto start = std::chrono::steady_clock::now();
    Config().OnApplicationQuit();
    // The server is still stalled, so returning this soon means the call was cancelled and not
    // left to run into its 7 s deadline. No call may remain in flight once the quit returns.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(Config().Client()->InFlightCount(), 0u);

    // The server saw the call go; the main thread hears nothing of it.
    ASSERT_TRUE(PumpUntil([&] { return config.CancelledCalls() == 1; }));
    // Gives a completion that was not dropped time to show itself.
    PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(fetchedCount, 0);
    // Quitting is not treated as a failed fetch: the defaults are not declared ready and no
    // warning is logged.
    EXPECT_FALSE(Config().GameConfigInitialized());
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "GameConfig fetch failed"));
}

TEST_F(GameConfigClientTest, UnreadableRootCertificatesMeanNoChannelNotTheSystemRoots) {
    UseEndpoint(server.Address(), directory.Path() / "missing.pem");
    Config().Init();
    // Without readable roots no channel is made, so no connection can be attempted with other
    // ones.
    EXPECT_FALSE(Config().Client()->HasChannel());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot read the root certificates"));

    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    // The fetch still completes, as a failure, so code that waits for it is not left hanging. The
    // server sees no call.
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(config.Calls(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameConfig fetch failed"));
}

}  // namespace
