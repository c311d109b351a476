// What a fetch does with the answer: values over the defaults, the log-level rule, the cached records,
// the advertising identifier it waits for, the stepback fields, and the error path's boundaries.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/prefs/Prefs.h"
#include "platform/adid/AdvertisingIdService.h"
#include "platform/appservices/AppServices.h"
#include "platform/bridge/PlatformBridge.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using namespace std::chrono_literals;
using sdk_test::Config;
using sdk_test::GameConfigTest;
using veko::LogLevel;
using veko::VekoGameConfig;
using Values = std::map<std::string, std::string>;

// The client is a process-wide singleton, so state left in it by one test would reach the next.
// The base fixture runs Init on it before each test body; this class takes care of the analytics
// link.
class GameConfigFetchTest : public GameConfigTest {
protected:
    static VekoGameConfig& Gc() { return VekoGameConfig::Instance(); }

    static void SetOverrides(platform::appservices::ConfigValues values) {
        platform::appservices::AppServices::Current().Remote().SetActiveValues(std::move(values));
    }

    // Cleared at both ends, because a test may install callbacks that capture its own locals by
    // reference. The derived destructor runs before the base one, so the link is already empty
    // when the base calls OnApplicationQuit.
    GameConfigFetchTest() { Gc().SetAnalyticsLink({}); }
    ~GameConfigFetchTest() override { Gc().SetAnalyticsLink({}); }
};

TEST_F(GameConfigFetchTest, AnswerValuesTakeThePlaceOfDefaultsAndLaterAnswersMergeIn) {
    config.Answer(Values{
        {"interstitial_interval_seconds", "45"}, {"rewarded_grace_seconds", ""}, {"brand_new_key", "7"}});
    ASSERT_TRUE(Fetch());

    EXPECT_EQ(Gc().GetIntValue("interstitial_interval_seconds"), 45);
    EXPECT_EQ(Gc().GetValue("rewarded_grace_seconds"), "");  // an empty answer is a value, not a gap
    // Asking for a number where the stored text is empty gives -1; it does not fall back to the
    // default, which is 5 for this key.
    EXPECT_EQ(Gc().GetIntValue("rewarded_grace_seconds"), -1);
    EXPECT_EQ(Gc().GetIntValue("brand_new_key"), 7);
    EXPECT_EQ(Gc().GetIntValue("rate_us_type"), 1);  // not in the answer: the default
    EXPECT_TRUE(Gc().GameConfigInitialized());

    config.Answer(Values{{"rate_us_type", "2"}});
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Gc().GetIntValue("rate_us_type"), 2);
    EXPECT_EQ(Gc().GetIntValue("interstitial_interval_seconds"), 45);  // kept from the first answer
    // Three keys from the first answer plus rate_us_type from the second make four; defaults that
    // the getters can return are not counted.
    EXPECT_EQ(Gc().GetRemoteData().size(), 4u);
    EXPECT_EQ(fetchedCount, 2);
}

TEST_F(GameConfigFetchTest, GettersAnswerThroughDefaultRemoteAndOverride) {
    // rewarded_grace_seconds: default "5", override key "veko_rewarded_grace".
    EXPECT_EQ(Gc().GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 5);

    config.Answer(Values{{"rewarded_grace_seconds", "8"}, {"optin_id_existing", "remote-e"}});
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Gc().GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 8);

    // optin_id_existing is both a remote key and an override name here, with different texts. The
    // getter must still return remote-e, because it looks up the override named by its second
    // argument, and that one is empty.
    SetOverrides({{"veko_rewarded_grace", "3"}, {"optin_id_existing", "same-name"}, {"optin_id_e", ""}});
    EXPECT_EQ(Gc().GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 3);
    EXPECT_EQ(Gc().GetIntValue("rewarded_grace_seconds"), 8);  // the plain getter never looks at overrides
    // Overridden only through its own override key, and an empty override is none.
    EXPECT_EQ(Gc().GetStringValueWithOverride("optin_id_existing", "optin_id_e"), "remote-e");
    SetOverrides({{"optin_id_e", "override-e"}});
    EXPECT_EQ(Gc().GetStringValueWithOverride("optin_id_existing", "optin_id_e"), "override-e");
}

// The number in log_level counts only when force_log_level is 1, with spaces around it allowed: a
// forced 3 gives Debug and stores 3. Without the force, the same 3 is ignored, the level becomes
// Error and 0 is stored.
TEST_F(GameConfigFetchTest, ForcedLogLevelIsAppliedAndStoredOtherwiseErrorIsStored) {
    struct Case {
        const char* name;
        Values values;
        LogLevel level;
        int stored;
        bool adminLine;
    };
    const Case cases[] = {
        {"forced debug", {{"force_log_level", "1"}, {"log_level", "3"}}, LogLevel::Debug, 3, true},
        {"forced warning", {{"force_log_level", " 1 "}, {"log_level", "1"}}, LogLevel::Warning, 1, false},
        {"not forced", {{"force_log_level", "0"}, {"log_level", "3"}}, LogLevel::Error, 0, false},
        {"absent", {{"log_level", "3"}}, LogLevel::Error, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gc().Init();
        // Info and 2 are results that no case expects, so a matching level and stored number prove
        // that this fetch wrote both. The -9 used below as the read default does the same for a
        // missing entry.
        veko::Log::SetLogLevel(LogLevel::Info);
        veko::PrefsStorage::Instance().SetInt(veko::Constants::ConfigLogLevel, 2);
        log.Clear();
        config.Answer(c.values);
        ASSERT_TRUE(Fetch());
        EXPECT_EQ(veko::Log::GetLogLevel(), c.level);
        EXPECT_EQ(engine::Prefs::GetInt(veko::Constants::ConfigLogLevel, -9), c.stored);
        EXPECT_EQ(log.Contains(engine::LogType::Log,
                               "[DEBUG]Veko/OnGetGameConfigSuccess: You're an admin. How cool is that?"),
                  c.adminLine);
    }
}

TEST_F(GameConfigFetchTest, DebugConsoleStartsOnlyWithItsSwitchAndAForcedLevel) {
    struct Case {
        const char* force;
        const char* console;
        bool started;
    };
    // The cases need no Init between them: each answer carries all three keys, so the merge
    // overwrites what the previous case sent.
    const Case cases[] = {{"1", "1", true}, {"0", "1", false}, {"1", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("force ") + c.force + ", console " + c.console);
        engine::console::DebugConsole::Shutdown();
        log.Clear();
        config.Answer(
            Values{{"force_log_level", c.force}, {"log_level", "0"}, {"enable_debug_console", c.console}});
        ASSERT_TRUE(Fetch());
        engine::console::DebugConsole* console = engine::console::DebugConsole::Current();
        EXPECT_EQ(console != nullptr && console->Trigger().Enabled(), c.started);
        EXPECT_EQ(log.Contains(engine::LogType::Log, "debug console is enabled"), c.started);
    }
    engine::console::DebugConsole::Shutdown();
}

TEST_F(GameConfigFetchTest, AnswerRecordsAreCachedAndKeptWhenALaterAnswerLacksThem) {
    Config answer;
    (*answer.mutable_game()->mutable_values())["veko_remote_config_check"] = "2";
    // The check's warning comes after the answer's level is applied.
    (*answer.mutable_game()->mutable_values())["force_log_level"] = "1";
    (*answer.mutable_game()->mutable_values())["log_level"] = "1";
    auto* first = answer.add_thresholds();
    first->set_percentile("0.9");
    first->set_value("1.5");
    answer.add_thresholds()->set_percentile("0.99");
    answer.mutable_gdpr()->set_needs_consent(true);
    answer.mutable_optin()->set_id("optin-7");
    answer.mutable_optin()->add_configs()->set_identifier("test-a");
    config.Answer(answer);
    ASSERT_TRUE(Fetch());

    ASSERT_NE(Gc().CachedLumioThresholds(), nullptr);
    ASSERT_EQ(Gc().CachedLumioThresholds()->size(), 2u);
    EXPECT_EQ((*Gc().CachedLumioThresholds())[0].value(), "1.5");
    EXPECT_EQ((*Gc().CachedLumioThresholds())[1].percentile(), "0.99");
    ASSERT_NE(Gc().CachedGDPRConsentResponse(), nullptr);
    EXPECT_TRUE(Gc().CachedGDPRConsentResponse()->needs_consent());
    // Held across the second fetch so that the later comparison can tell a kept record from an
    // equal one built anew.
    const auto optin = Gc().CachedOptinConfig();
    ASSERT_NE(optin, nullptr);
    EXPECT_EQ(optin->id(), "optin-7");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "[WARN]Veko/OnGetGameConfigSuccess: Remote config check: 2"));

    config.Answer(Values{{"rate_us_type", "3"}});
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Gc().CachedOptinConfig(), optin);  // the same record, untouched
    EXPECT_TRUE(Gc().CachedGDPRConsentResponse()->needs_consent());
    // Protobuf cannot tell an unset repeated field from an empty one, while a message field
    // reports its presence. Here the list goes from two entries to none, yet the pointer stays
    // non-null.
    EXPECT_TRUE(Gc().CachedLumioThresholds()->empty());  // thresholds always come from the last answer
}

// An exception from a subscriber must not land in the handling of failed fetches. That path
// installs its own opt-in record and raises the event again, which the checks on the id and the
// count rule out.
TEST_F(GameConfigFetchTest, SubscriberErrorAfterASuccessDoesNotTurnItIntoAFailure) {
    Config answer;
    (*answer.mutable_game()->mutable_values())["rate_us_type"] = "4";
    answer.mutable_optin()->set_id("real-optin");
    config.Answer(answer);
    const engine::EventToken thrower =
        Gc().GameConfigFetched.Subscribe([] { throw std::runtime_error("subscriber broke"); });

    ASSERT_TRUE(Fetch());
    // The predicate is never true, so this runs frames for 100 ms and its false result is ignored.
    // A second raise needs that time to show itself before the count is checked.
    PumpUntil([] { return false; }, 100ms);
    Gc().GameConfigFetched.Unsubscribe(thrower);

    EXPECT_EQ(fetchedCount, 1);  // no second raise
    ASSERT_NE(Gc().CachedOptinConfig(), nullptr);
    EXPECT_EQ(Gc().CachedOptinConfig()->id(), "real-optin");
    EXPECT_EQ(Gc().GetIntValue("rate_us_type"), 4);
    EXPECT_TRUE(Gc().GameConfigInitialized());
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "GameConfig fetch failed"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "subscriber broke"));
}

// The error path raises GameConfigFetched as well, which is why Fetch returns true here and cannot
// serve as a sign of success.
TEST_F(GameConfigFetchTest, AnswerWithoutItsGamePartTakesTheErrorPath) {
    Config answer;
    answer.mutable_optin()->set_id("ignored");
    config.Answer(answer);
    veko::Log::SetLogLevel(LogLevel::Warning);
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameConfig fetch failed"));
    ASSERT_NE(Gc().CachedOptinConfig(), nullptr);
    // The answer's opt-in record has no configs, so a count of 1 shows that the cached record did
    // not come from this answer.
    EXPECT_EQ(Gc().CachedOptinConfig()->configs_size(), 1);
    EXPECT_EQ(fetchedCount, 1);
}

TEST_F(GameConfigFetchTest, RequestThatCannotBeBuiltTakesTheErrorPathWithoutACall) {
    platform::bridge::PlatformBridge::Current().SetVersionCode(std::nullopt);
    veko::Log::SetLogLevel(LogLevel::Debug);
    // Called directly because the fixture's Fetch would run frames; the checks that follow hold
    // only if the event was raised before this call returned.
    Gc().Fetch();  // completes inside the call
    EXPECT_EQ(fetchedCount, 1);
    EXPECT_TRUE(Gc().GameConfigInitialized());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[DEBUG]Veko/Fetch: GameConfig request failed with "));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameConfig fetch failed"));
    // Frames are run after all, so that a call sent late would reach the server and be counted.
    // The second counter shows that the platform is not asked for an identifier either.
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(config.Calls(), 0);
    EXPECT_EQ(platform::adid::AdvertisingIdService::Current().RequestCount(), 0);
}

TEST_F(GameConfigFetchTest, AdvertisingIdentifierOfTheRequest) {
    using platform::adid::AdvertisingIdService;
    // Matches a random (version 4) GUID in lowercase: the third group begins with 4 and the fourth
    // with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    struct Case {
        const char* name;
        std::function<void(AdvertisingIdService&)> script;
        std::string expected;  // empty: a fresh random GUID
    };
    const Case cases[] = {
        {"answered",
         [](AdvertisingIdService& s) {
             s.SetAnswer({"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""});
         },
         "38400000-8cf0-11bd-b23e-10b96e40000d"},
        {"empty answer",
         [](AdvertisingIdService& s) {
             s.SetAnswer({"", false, "no id"});
         },
         "00000000-0000-0000-0000-000000000000"},
        {"platform refuses", [](AdvertisingIdService& s) { s.SetAcceptsRequests(false); }, ""},
    };
    std::string linked;
    VekoGameConfig::AnalyticsLink link;
    link.setAdvertisingIdentifier = [&](const std::string& id) { linked = id; };
    Gc().SetAnalyticsLink(link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdvertisingIdService::Install(nullptr);
        c.script(AdvertisingIdService::Current());
        const std::size_t before = config.Requests().size();
        ASSERT_TRUE(Fetch());
        const auto requests = config.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const std::string sent = requests.back().advertising_id();
        if (c.expected.empty()) {
            EXPECT_TRUE(std::regex_match(sent, guid)) << sent;
        } else {
            EXPECT_EQ(sent, c.expected);
        }
        // The link must receive the very identifier that was sent. This matters most for the
        // random one, where a second GUID made for analytics would also look valid.
        EXPECT_EQ(linked, sent);
    }
}

TEST_F(GameConfigFetchTest, UnansweredAdvertisingIdentifierIsGivenUpAfterFiveSecondsOfRealTime) {
    auto& adid = platform::adid::AdvertisingIdService::Current();
    adid.SetDelivery(platform::Delivery::Held);
    // The fixture's Fetch would not do here: it runs frames with the manual clock standing still,
    // so the time limit would never be reached and the wait would fail.
    Gc().Fetch();
    // Stops one millisecond short of the limit; the later step of 0.001 completes 4.999 to 5. The
    // frames in between leave the manual clock alone, so a premature call gets time to arrive
    // without using up the remainder.
    world.Step(4.999);
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(config.Calls(), 0);
    EXPECT_FALSE(Gc().GameConfigInitialized());

    world.Step(0.001);
    ASSERT_TRUE(PumpUntil([&] { return fetchedCount == 1; }));
    const auto requests = config.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].advertising_id(), "00000000-0000-0000-0000-000000000000");

    // The platform's answer, when it finally comes, sends nothing more.
    adid.SetAnswer({"late-id", true, ""});
    // One released request means the platform still owed its answer after the client gave up, so
    // the late delivery really takes place.
    EXPECT_EQ(adid.ReleasePending(), 1u);
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(config.Calls(), 1);
}

TEST_F(GameConfigFetchTest, StepbackFieldsFollowTheOverrideTheSamplingMarkAndTheFirstSession) {
    struct Case {
        const char* name;
        platform::appservices::ConfigValues overrides;
        bool wasSamplingUser;
        bool firstSession;
        std::int64_t id;
        bool eligible;
    };
    // The rows give the precedence: an override other than -1 wins, then the sampling mark gives
    // 99, otherwise the id is 0. Eligibility needs a first session with neither of the two, so
    // override 0 sends the same id as no override but makes the user ineligible.
    const Case cases[] = {
        {"first session", {}, false, true, 0, true},
        {"later session", {}, false, false, 0, false},
        {"sampled before", {}, true, true, 99, false},
        {"override 7", {{"sb", "7"}}, true, true, 7, false},
        {"override 0 is an override", {{"sb", "0"}}, false, true, 0, false},
        {"override -1 is none", {{"sb", "-1"}}, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store drops the sampling mark. Without it, the mark set for "override 7" would
        // survive to the "override -1" row, which would then send 99 instead of 0.
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        if (c.wasSamplingUser)
            engine::Prefs::SetInt(veko::Constants::WasStepbackSamplingUser, 1);
        SetOverrides(c.overrides);
        VekoGameConfig::AnalyticsLink link;
        link.isFirstSession = [&] { return c.firstSession; };
        link.userId = [] { return std::string("user-1"); };
        link.amountSession = [] { return 4; };
        Gc().SetAnalyticsLink(link);
        veko::Log::SetLogLevel(LogLevel::Debug);
        log.Clear();
        const std::size_t before = config.Requests().size();
        ASSERT_TRUE(Fetch());
        const auto requests = config.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().stepback_config_id(), c.id);
        EXPECT_EQ(requests.back().eligible_for_stepback_sampling(), c.eligible);
        EXPECT_EQ(requests.back().user_id(), "user-1");
        // The line is expected just where the mark decided the id. In the "override 7" row the
        // mark is set too, but the override wins and the line must be absent. The 4 in the text
        // comes from amountSession.
        EXPECT_EQ(
            log.Contains(engine::LogType::Log,
                         "[DEBUG]Veko/Fetch: Setting stepback config (because user was stepback sampling "
                         "user before and session num is 4)) ID from VekoGameConfig to 99"),
            c.id == 99);
    }
}

}  // namespace
