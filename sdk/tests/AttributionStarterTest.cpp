/*
 * Checks how AttributionStarter configures the attribution SDK and how it handles what the SDK
 * reports back. A test puts its settings in use, calls InitAttribution and then reads the
 * configuration recorded for the start, or makes the SDK report a result or an attribution change
 * and looks at the log or the analytics functions. The settings must be in use before
 * InitAttribution, because the configuration is built from them during that call. Settings, the
 * analytics functions and the SDK instance are shared between tests, so the fixture sets a token
 * at the start and puts back the rest at the end.
 */
#include <gtest/gtest.h>

#include "sdk/core/AttributionStarter.h"
#include "sdk/core/Settings.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using platform::attribution::AttributionSdk;
using platform::attribution::Environment;
using platform::attribution::ResultRecord;
using platform::attribution::SdkLogLevel;
using veko::AttributionStarter;
using veko::LogLevel;

ResultRecord Result(std::string message) {
    ResultRecord result;
    result.message = std::move(message);
    return result;
}

platform::attribution::AttributionRecord Attribution(std::string network, std::string trackerToken = "t") {
    platform::attribution::AttributionRecord record;
    record.network = std::move(network);
    record.trackerToken = std::move(trackerToken);
    return record;
}

class AttributionStarterTest : public sdk_test::SdkCoreTest {
protected:
    AttributionStarterTest() { UseToken("attrtest-app-token-42", veko::AttributionEnvironment::Production); }
    // The functions given to SetAnalytics may capture a test's local variables by reference, so
    // they are dropped here before a later change could call them. The asset path is also static
    // and one test moves it.
    ~AttributionStarterTest() override {
        AttributionStarter::SetAnalytics({});
        veko::Settings::SetAssetPath(veko::Settings::kDefaultAssetPath);
    }

    // Replaces the whole Settings object, so a second call within a test leaves nothing of the
    // first one but default values.
    static void UseToken(std::string token, veko::AttributionEnvironment environment) {
        veko::Settings settings;
        settings.AttributionAndroidAppToken = std::move(token);
        settings.AttributionEnvironment = environment;
        veko::Settings::Use(settings);
    }

    AttributionSdk& sdk = AttributionSdk::Current();
};

TEST_F(AttributionStarterTest, StartsTheSdkConfiguredFromTheSettings) {
    ASSERT_TRUE(AttributionStarter::InitAttribution());
    ASSERT_EQ(sdk.Starts().size(), 1u);
    const platform::attribution::AttributionConfig& config = sdk.Starts()[0];
    EXPECT_EQ(config.appToken, "attrtest-app-token-42");
    EXPECT_EQ(config.environment, Environment::Production);
    EXPECT_FALSE(config.allowSuppressLogLevel);
    EXPECT_TRUE(config.launchDeferredDeeplink);
    EXPECT_FALSE(config.eventBufferingEnabled);
    EXPECT_FALSE(config.sendInBackground);
    EXPECT_FALSE(config.skAdNetworkHandling);
    // The four result callbacks must each be set and must share the SDK's template name; the loop
    // over pointers checks all of them without copying a registration.
    for (const auto* registration :
         {&config.sessionFailure, &config.sessionSuccess, &config.eventFailure, &config.eventSuccess}) {
        EXPECT_TRUE(registration->callback);
        EXPECT_EQ(registration->objectName, AttributionSdk::kTemplateName);
    }
    EXPECT_TRUE(config.attributionChanged);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AttributionStarterTest, EnvironmentIsSandboxOnlyForZero) {
    const std::pair<int, Environment> cases[] = {{0, Environment::Sandbox},
                                                 {1, Environment::Production},
                                                 {2, Environment::Production},
                                                 {-1, Environment::Production}};
    for (const auto& [stored, expected] : cases) {
        // The cast lets numbers such as 2 and -1 through as the stored environment. Both must give
        // Production, so only an exact 0 selects the sandbox and the mapping cannot be a test for
        // 1.
        UseToken("attrtest-app-token-42", static_cast<veko::AttributionEnvironment>(stored));
        ASSERT_TRUE(AttributionStarter::InitAttribution());
        // Every successful InitAttribution adds another start, so the newest one is the start that
        // belongs to this case.
        EXPECT_EQ(sdk.Starts().back().environment, expected) << stored;
    }
}

TEST_F(AttributionStarterTest, TheSdkLogsAtDebugOnlyWhenTheLoggerIsExactlyAtDebug) {
    // Level 4 gives Error although it lies above 3, so the comparison is for equality; a "3 or
    // higher" check would fail the last pair.
    const std::pair<int, SdkLogLevel> cases[] = {
        {3, SdkLogLevel::Debug}, {2, SdkLogLevel::Error}, {0, SdkLogLevel::Error}, {4, SdkLogLevel::Error}};
    for (const auto& [level, expected] : cases) {
        // The level is set before InitAttribution because the SDK's own level is fixed in the
        // configuration of that start.
        veko::Log::SetLogLevel(static_cast<LogLevel>(level));
        ASSERT_TRUE(AttributionStarter::InitAttribution());
        EXPECT_EQ(sdk.Starts().back().logLevel, expected) << level;
    }
}

TEST_F(AttributionStarterTest, WithoutATokenNothingStartsAndNothingIsLogged) {
    // Raised to Debug first, so the empty log at the end cannot be explained by a level that hides
    // the line.
    veko::Log::SetLogLevel(LogLevel::Debug);
    UseToken("", veko::AttributionEnvironment::Production);
    EXPECT_FALSE(AttributionStarter::InitAttribution());
    EXPECT_FALSE(sdk.Started());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AttributionStarterTest, ResultCallbacksLogTheirMessageOrNullResponseAtDebug) {
    ASSERT_TRUE(AttributionStarter::InitAttribution());
    sdk.ReportSessionSuccess(Result("quiet"));
    EXPECT_TRUE(log.Lines().empty());  // below Debug nothing prints

    veko::Log::SetLogLevel(LogLevel::Debug);
    sdk.ReportEventSuccess(Result("ok"));
    // A result without a record must still log a line, with "NULL RESPONSE" in place of the
    // message, so the callbacks may not read the record unchecked.
    sdk.ReportEventFailure(std::nullopt);
    sdk.ReportSessionSuccess(std::nullopt);
    sdk.ReportSessionFailure(Result("timeout"));
    // The complete list is compared, so the lines must follow the order of the reports and each
    // must carry the tag of its own callback. The earlier "quiet" result must not turn up late.
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (std::vector<std::string>{
                  "[DEBUG]Veko/EventSuccessCallback: Event Successfully Tracked - ok",
                  "[DEBUG]Veko/EventFailureCallback: Event Track Failed - NULL RESPONSE",
                  "[DEBUG]Veko/SessionSuccessCallback: Session Successfully Tracked - NULL RESPONSE",
                  "[DEBUG]Veko/SessionFailureCallback: Session Track Failed - timeout",
              }));
}

TEST_F(AttributionStarterTest, AnAttributionChangeReachesTheAnalyticsSeam) {
    std::vector<std::string> calls;
    // The first function receives the record and the second an event name. One change calls both,
    // in that order, as the recorded calls show.
    AttributionStarter::SetAnalytics({
        [&](const platform::attribution::AttributionRecord& a) {
            calls.push_back("attribution " + a.network);
        },
        [&](const std::string& event) { calls.push_back("event " + event); },
    });
    ASSERT_TRUE(AttributionStarter::InitAttribution());
    sdk.ChangeAttribution(Attribution("Organic"));
    EXPECT_EQ(calls, (std::vector<std::string>{"attribution Organic", "event adjust_attributed"}));
    ASSERT_TRUE(sdk.Attribution());
    EXPECT_EQ(sdk.Attribution()->network, "Organic");

    // Without the seam (no analytics yet) the change is only logged; a throwing seam does not escape.
    AttributionStarter::SetAnalytics({});
    veko::Log::SetLogLevel(LogLevel::Debug);
    sdk.ChangeAttribution(Attribution("Paid"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[DEBUG]Veko/AttributionChanged: "));
    // The first function is empty and the second throws. Exactly one logged exception, "seam", is
    // expected, so the empty one has to be skipped: calling it would throw std::bad_function_call
    // and log a different text.
    AttributionStarter::SetAnalytics({nullptr, [](const std::string&) { throw std::runtime_error("seam"); }});
    EXPECT_NO_THROW(sdk.ChangeAttribution(Attribution("Paid")));
    EXPECT_EQ(log.Messages(engine::LogType::Exception), std::vector<std::string>{"seam"});
}

TEST_F(AttributionStarterTest, TheTokenNeverReachesALineEvenWhenTheSdkEchoesIt) {
    veko::Settings::SetAssetPath(std::filesystem::path(::testing::TempDir()) / "absent-settings.json");
    UseToken("attrtest-echoed-token-7", veko::AttributionEnvironment::Sandbox);
    veko::Log::SetLogLevel(LogLevel::Debug);
    ASSERT_TRUE(AttributionStarter::InitAttribution());
    sdk.ReportSessionFailure(Result("app token attrtest-echoed-token-7 rejected"));
    // The token now comes back in a field of the record, where the report before it had it inside
    // free message text, so both routes into the log are covered.
    sdk.ChangeAttribution(Attribution("Organic", "attrtest-echoed-token-7"));
    // Without this check the next one would also pass on an empty log and prove nothing.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_FALSE(AnyLineContains("attrtest-echoed-token-7"));
}

}  // namespace
