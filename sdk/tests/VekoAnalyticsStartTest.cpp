// The analytics facade's start and lifecycle: the start events of a first, a later and an updated run,
// stored player records that cannot be read, the 5 s routine's session split, pauses and background time,
// the sampling decisions at each fetch, the advertising identifier, the links other parts read, and one
// run online up to the tracker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/data/Guid.h"
#include "sdk/tests/TrackerTestSupport.h"
#include "sdk/tests/VekoAnalyticsTestSupport.h"

namespace {

using veko::VekoAnalytics;
using Strings = std::vector<std::string>;

// The tests drive a whole run of the SDK: `Start` begins the first, `Restart` begins another over
// the same stored preferences, and `Handed`, `Types` and `Last` show the events handed over since
// the latest start. That is why a second run is expected to show one event and not three.
class VekoAnalyticsStartTest : public sdk_test::VekoAnalyticsTest {};

TEST_F(VekoAnalyticsStartTest, FirstRunCreatesTheRecordAndSendsFirstOpenThenSessionStart) {
    VekoAnalytics& analytics = Start();

    EXPECT_TRUE(analytics.IsFirstSession());
    EXPECT_TRUE(analytics.DidInit());
    const veko::UserData stored = StoredRecord();
    ASSERT_TRUE(analytics.UserData());
    // The stored copy already equals the one in memory, so the new record is written during the
    // start and does not wait for a pause or a quit.
    EXPECT_EQ(stored, *analytics.UserData());
    EXPECT_TRUE(veko::Guid::IsText(stored.UserId().value_or("")));
    EXPECT_EQ(stored.FirstTouchTimestamp(), kStartUtc);
    EXPECT_EQ(stored.AmountSession(), 1);
    EXPECT_EQ(stored.PlayCount(), 0);
    ASSERT_TRUE(stored.Location);
    EXPECT_EQ(veko::PrefsStorage::Instance().GetString(veko::Constants::AppVersion), "1.0");

    EXPECT_EQ(Types(), (Strings{"first_open", "session_start"}));
    EXPECT_EQ(Data(Handed()[0], "first_open_time"), std::to_string(kStartUtc));
    EXPECT_EQ(Data(Handed()[1], "session_id"), std::to_string(analytics.GetSessionId()));
    EXPECT_EQ(Data(Handed()[1], "session_number"), "1");
    EXPECT_GT(analytics.GetSessionId(), 0);
    EXPECT_TRUE(AnyLineContains("[INFO]Veko/Init: Initializing Analytics. IsFirstSession: True Sessions: 1"));
    EXPECT_TRUE(AnyLineContains("[INFO]Veko/Init: User ID: " + *stored.UserId()));

    // The next run of the same version: one more session and only "session_start".
    const std::int64_t firstSession = analytics.GetSessionId();
    VekoAnalytics& second = Restart();
    EXPECT_FALSE(second.IsFirstSession());
    EXPECT_EQ(StoredRecord().AmountSession(), 2);
    EXPECT_EQ(StoredRecord().UserId(), stored.UserId());
    EXPECT_EQ(Types(), (Strings{"session_start"}));
    EXPECT_EQ(Data(Last(), "session_number"), "2");
    EXPECT_NE(second.GetSessionId(), firstSession);
    // The line shows the count as it was loaded, 1, while the record ends at 2: it is logged
    // before this run's session is added.
    EXPECT_TRUE(AnyLineContains("IsFirstSession: False Sessions: 1"));
}

TEST_F(VekoAnalyticsStartTest, AVersionChangeSendsAppUpdateBeforeSessionStart) {
    struct Case {
        std::optional<std::string> storedVersion;  // none: no "Veko.AppVersion" stored
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"1.0", {"session_start"}},
        {"0.9", {"app_update", "session_start"}},
        {std::nullopt, {"session_start"}},  // a record from before versions were kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedVersion.value_or("none"));
        // Each case begins from 4 sessions and the start adds one, hence the "5" expected below.
        StoreRecord(4);
        if (!c.storedVersion) {
            // The start of the case before has stored "1.0", so the key must be removed for this
            // case to have no version at all.
            veko::PrefsStorage::Instance().Delete(veko::Constants::AppVersion);
        } else {
            veko::PrefsStorage::Instance().SetString(veko::Constants::AppVersion, *c.storedVersion);
        }
        Restart();
        EXPECT_EQ(Types(), c.expected);
        // The update case alone expects two events, and it has a stored version, so reading the
        // optional inside this branch is defined.
        if (c.expected.size() == 2) {
            EXPECT_EQ(Data(Handed()[0], "from"), *c.storedVersion);
            EXPECT_EQ(Data(Handed()[0], "to"), "1.0");
        }
        EXPECT_EQ(Data(Last(), "session_number"), "5");
        // Each start leaves the running version behind, so a later run of the same version finds
        // no change and sends no further "app_update".
        EXPECT_EQ(veko::PrefsStorage::Instance().GetString(veko::Constants::AppVersion), "1.0");
    }
}

TEST_F(VekoAnalyticsStartTest, AnUnreadableStoredRecordIsKeptAsideAndReplacedWithAnErrorLine) {
    veko::PrefsStorage& prefs = veko::PrefsStorage::Instance();
    // The texts fail in different ways: a word where a number belongs, text that is not JSON,
    // valid JSON that is no object ("[]" and "null"), a number beyond the range of a double
    // (1e400, where the largest is about 1.8e308), and an unknown field nested 5000 arrays deep.
    const Strings unreadable = {
        R"({"user_id":"u-1","amount_session":"many","PlayCount":40})",
        "not json",
        "",
        "[]",
        "null",
        R"({"user_id":"u-1","SuccessfulLevels":1e400})",
        R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + R"(,"user_id":"u-1"})"};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text.substr(0, 80));
        // Cleared before each restart, so every text has to produce its own two error lines and
        // cannot pass on those of the one before.
        log.Clear();
        prefs.SetString(veko::Constants::AnalyticsData, text);
        VekoAnalytics& analytics = Restart();

        EXPECT_TRUE(log.Contains(engine::LogType::Error, "The stored user data could not be read"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Veko.AnalyticsUserData.Unreadable\""));
        // The first unreadable record, the player's own, is the one kept.
        EXPECT_EQ(prefs.GetString(veko::Constants::UnreadableAnalyticsData), unreadable.front());
        EXPECT_FALSE(analytics.IsFirstSession());  // a record existed: no tutorial again
        const veko::UserData stored = StoredRecord();
        EXPECT_EQ(stored.FirstTouchTimestamp(), kStartUtc);
        // The replacement begins at 1 session like any new record, and since this does not count
        // as a first run the start adds its own, giving 2.
        EXPECT_EQ(stored.AmountSession(), 2);
        EXPECT_EQ(Types(), (Strings{"session_start"}));
        EXPECT_TRUE(analytics.DidInit());
    }
}

TEST_F(VekoAnalyticsStartTest, TheRoutineSplitsTheSessionAfter1800SecondsOfPlay) {
    VekoAnalytics& analytics = Start();
    const std::int64_t firstSession = analytics.GetSessionId();
    const std::size_t startEvents = Handed().size();

    // 359 steps of 5 s make 1795 s, one step short of the limit. Small steps give the routine a
    // frame for each of its turns; the 360th step reaches 1800.
    for (int step = 0; step < 359; ++step)
        Play(5.0);
    EXPECT_EQ(analytics.UserData()->AmountSession(), 1);
    EXPECT_EQ(Handed().size(), startEvents);

    Play(5.0);  // 1800 s
    // Read from storage and not from memory, which shows that the split also saves the raised
    // count.
    EXPECT_EQ(StoredRecord().AmountSession(), 2);
    EXPECT_NE(analytics.GetSessionId(), firstSession);
    EXPECT_EQ(Types().back(), "session_disrupt");
    EXPECT_EQ(Data(Last(), "time_spent"), "1800");
    // A split sends no "session_start".
    EXPECT_EQ(Handed().size(), startEvents + 1);
}

TEST_F(VekoAnalyticsStartTest, PausesReportPlayAndBackgroundTimeIsLeftOut) {
    VekoAnalytics& analytics = Start();
    analytics.ApplicationWillEnterForeground();  // a resume without a pause: nothing
    EXPECT_FALSE(AnyLineContains("Time spent in background"));

    Play(100.0);
    world.SetPaused(true);
    EXPECT_EQ(Types().back(), "session_disrupt");
    EXPECT_EQ(Data(Last(), "time_spent"), "100");

    // The clock runs on while the application is paused; the length of the stay is worked out on
    // the resume below.
    Play(600.0);  // ten minutes away
    world.SetPaused(false);
    EXPECT_TRUE(
        AnyLineContains("[DEBUG]Veko/HandleApplicationOnBackground: Time spent in background: 600 seconds"));
    // The facade keeps the stay in milliseconds, while its session counter keeps seconds: the same
    // stay is 600 there, as the end of this test shows.
    EXPECT_EQ(analytics.GetLastTimeSpentInBackground(), 600'000);
    // Engagement is counted from the moment of the resume, so 5 ms later it is 5 and holds nothing
    // of the 100 s played before the pause.
    EXPECT_EQ(analytics.CalculateEngagementTime(utcNow + 5), 5);

    Play(50.0);
    world.SetPaused(true);
    EXPECT_EQ(Data(Last(), "time_spent"), "50");
    EXPECT_EQ(analytics.UserData()->AmountSession(), 1);

    // The device clock set back while away gives no negative stay.
    utcNow -= 3'600'000;
    world.SetPaused(false);
    EXPECT_EQ(analytics.GetLastTimeSpentInBackground(), 0);
    EXPECT_EQ(analytics.GetSessionCounter().TimeSpentInBackground(), 600);
}

TEST_F(VekoAnalyticsStartTest, APauseAfter1800SecondsStartsANewSession) {
    VekoAnalytics& analytics = Start();
    const std::int64_t firstSession = analytics.GetSessionId();
    engine::Time::SetTimeScale(0.0f);  // the 5 s routine stands still; play time runs on
    // With the routine running, its own check would split first and the pause would have nothing
    // left to find. The unchanged count on the next line confirms that it did not run.
    Play(1900.0);
    EXPECT_EQ(analytics.UserData()->AmountSession(), 1);

    world.SetPaused(true);
    EXPECT_EQ(analytics.UserData()->AmountSession(), 2);
    EXPECT_NE(analytics.GetSessionId(), firstSession);
    EXPECT_TRUE(
        AnyLineContains("[DEBUG]Veko/OnApplicationResignOrPause: We just switched to a new session. "
                        "From 1 to 2"));
    EXPECT_EQ(Data(Last(), "time_spent"), "1900");
}

TEST_F(VekoAnalyticsStartTest, EachFetchDecidesTheSamplingFlags) {
    // `stepback` and `keyAfter` agree in every case: after a fetch the user counts as a stepback
    // user exactly when the key has survived it.
    struct Case {
        const char* name;
        bool storedSamplingKey;
        int amountSession;
        std::map<std::string, std::string> values;
        bool stepback;
        bool lineItem;
        bool keyAfter;
    };
    // The key goes once the sessions reach the reset: without a remote value it survives 2
    // sessions and is deleted at 3, while a remote 5 keeps it at 3. An unreadable reset deletes it
    // even at 1. A percentage of 100 chooses everyone, so that case does not depend on chance.
    const std::vector<Case> cases = {
        {"key kept below the reset", true, 2, {}, true, false, true},
        {"key deleted at the reset", true, 3, {}, false, false, false},
        {"remote reset above the sessions",
         true,
         3,
         {{"stepback_sampling_reset_in_sessions", "5"}},
         true,
         false,
         true},
        {"unreadable reset deletes the key",
         true,
         1,
         {{"stepback_sampling_reset_in_sessions", "x"}},
         false,
         false,
         false},
        {"no key", false, 1, {}, false, false, false},
        {"every user chosen at 100",
         false,
         1,
         {{"line_item_sampling_percentage", "100"}},
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For a case with 1 session this stores a record holding 0, so the run finds an existing
        // record and still ends up at 1.
        StoreRecord(c.amountSession - 1);  // the start adds this run's session
        if (c.storedSamplingKey) {
            engine::Prefs::SetInt(veko::Constants::WasStepbackSamplingUser, 1);
        } else {
            // Preferences carry over from case to case, so the key is removed explicitly and
            // cannot be one that an earlier case kept.
            engine::Prefs::DeleteKey(veko::Constants::WasStepbackSamplingUser);
        }
        VekoAnalytics& analytics = Restart();
        // The key's fate depends on this count, so a wrong setup stops the test here and does not
        // show up as a wrong sampling decision.
        ASSERT_EQ(analytics.UserData()->AmountSession(), c.amountSession);

        Fetched(c.values);
        EXPECT_EQ(analytics.StepbackSamplingUser(), c.stepback);
        EXPECT_EQ(analytics.LineItemSamplingUser(), c.lineItem);
        EXPECT_EQ(engine::Prefs::HasKey(veko::Constants::WasStepbackSamplingUser), c.keyAfter);
        // The link merges both flags into one answer, true as soon as either is set.
        EXPECT_EQ(veko::Veko::Links().isLineItemOrStepbackSamplingUser(), c.stepback || c.lineItem);
    }
}

TEST_F(VekoAnalyticsStartTest, TheAllZeroIdentifierMarksTheRunAsLimitedTracking) {
    VekoAnalytics& analytics = Start();
    analytics.SetAdvertisingIdentifier(VekoAnalytics::kAllZeroAdvertisingId);
    EXPECT_TRUE(analytics.IsLAT());
    // A real identifier replaces the stored one but does not lift the mark: once the all-zero
    // value has been seen, the run stays limited.
    analytics.SetAdvertisingIdentifier("38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_TRUE(analytics.IsLAT());
    EXPECT_EQ(StoredRecord().AdvertisingIdentifier(), "38400000-8cf0-11bd-b23e-10b96e40000d");

    // The facade's and the game-config client's links read the same record.
    EXPECT_EQ(veko::Veko::Links().userAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    // The write goes through the link and is read back from storage, so the link changes the
    // player record itself and not a copy of its own.
    veko::Veko::Links().setAdvertisingIdentifier("00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(StoredRecord().AdvertisingIdentifier(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(veko::Veko::Links().analyticsInitialized());
}

TEST_F(VekoAnalyticsStartTest, TheNativePauseAndForegroundMessagesReachTheFacade) {
    VekoAnalytics& analytics = Start();
    veko::Veko* veko = veko::Veko::Instance();
    ASSERT_NE(veko, nullptr);
    Play(30.0);
    // Called directly on the object, without the world's pause, to show that this route ends in
    // the same report and the same measurement of time away.
    veko->TriggerOnPause();
    EXPECT_EQ(Types().back(), "session_disrupt");
    EXPECT_EQ(Data(Last(), "time_spent"), "30");
    Play(20.0);
    veko->ApplicationWillEnterForeground();
    EXPECT_EQ(analytics.GetLastTimeSpentInBackground(), 20'000);

    // A destroyed facade leaves links that answer as "no player record".
    StopSdk();
    EXPECT_FALSE(veko::Veko::Links().analyticsInitialized());
    EXPECT_EQ(veko::Veko::Links().userAdvertisingId(), "");
    EXPECT_NO_THROW(veko::Veko::Links().handleApplicationOnBackground(true));
}

TEST_F(VekoAnalyticsStartTest, FailuresInsideTheFacadeNeverReachTheCaller) {
    VekoAnalytics& analytics = Start();
    // Both calls below read the clock, so each one fails inside the facade.
    veko::VekoAnalytics::SetUtcNow([]() -> std::int64_t { throw std::runtime_error("clock unavailable"); });
    EXPECT_NO_THROW(analytics.LogLevelEvent(3, veko::LevelStatus::Start));
    EXPECT_NO_THROW(analytics.HandleApplicationOnBackground(true));
    // Two entries for two calls: each failure is caught and logged once, with the exception's own
    // text as the message.
    EXPECT_EQ(log.Messages(engine::LogType::Exception), (Strings{"clock unavailable", "clock unavailable"}));
}

// Online: the start events wait for the configuration and then reach the tracker.
class VekoAnalyticsOnlineTest : public sdk_test::TrackerTest {
protected:
    VekoAnalyticsOnlineTest() {
        // The links are shared by the whole process, so they are reset before the test as well as
        // after it.
        sdk_test::ResetAnalyticsLinks();
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        engine::Device::SetFacts(facts);
    }
    ~VekoAnalyticsOnlineTest() override {
        // The body runs before members and base classes are destroyed, so the facade goes while
        // the tracker and the world still exist. The lookup by name covers a test that ended
        // without creating the object.
        if (engine::GameObject* facade = engine::GameObject::Find(veko::Veko::kObjectName))
            engine::Object::DestroyImmediate(facade);
        engine::console::DebugConsole::Shutdown();
        sdk_test::ResetAnalyticsLinks();
    }
    // Although declared last, its initialiser runs before the constructor's body, so it takes the
    // device facts as they were before the body changes the reachability.
    engine::ScopedDeviceFacts restoreFacts{engine::Device::Facts()};
};

TEST_F(VekoAnalyticsOnlineTest, StartEventsReachTheTrackerOnceTheConfigurationIsIn) {
    veko::AutoInitialize::OnLoadBeforeScene();
    VekoAnalytics* analytics = VekoAnalytics::Instance();
    ASSERT_NE(analytics, nullptr);
    world.RunFrame();
    EXPECT_EQ(tracker.Calls(), 0);  // held until the configuration is in

    // The fetch is reported as failed, and the events still go out: the gate waits for an outcome,
    // not for a success.
    veko::VekoGameConfig::Instance().OnGetGameConfigError();
    ASSERT_TRUE(PumpUntil([&] { return tracker.DeliveredIds().size() >= 2; }));
    // Alone or in one batch, as the transport's queue holds them when the gate opens.
    std::vector<analyticspb::Event> sent = tracker.Tracked();
    for (const analyticspb::Events& batch : tracker.Batches())
        sent.insert(sent.end(), batch.events().begin(), batch.events().end());
    Strings types;
    for (const analyticspb::Event& event : sent)
        types.push_back(event.type());
    // Sorting takes the order of arrival out of the comparison; the expected names are listed
    // alphabetically to match.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (Strings{"first_open", "session_start"}));
    for (const analyticspb::Event& event : sent) {
        EXPECT_EQ(event.userid(), analytics->UserData()->UserId().value_or(""));
        // Both events carry the session id, "first_open" included, so it is attached to events in
        // general and not only to "session_start".
        EXPECT_EQ(event.userproperties().at("session_id"), std::to_string(analytics->GetSessionId()));
    }
}

}  // namespace
