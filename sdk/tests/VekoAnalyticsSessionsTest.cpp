// The analytics facade's session splitter and low-performance watch, against a recording facade: splits
// at 1800 s of foreground time on the check and on a pause, background time left out, and the low frame
// rate reported once per level in a row. Time is the world's manual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameconfig/config/v6/resources/config.pb.h"
#include "sdk/analytics/LowPerformanceIndicator.h"
#include "sdk/analytics/SessionCounter.h"
#include "sdk/analytics/Snowflake.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using veko::LowPerformanceIndicator;
using veko::SessionCounter;

// Equality compares `fps` exactly, which holds here because the tests use a frame of 0.0625 s, a
// power of two, so the rate 1 / 0.0625 = 16 carries no rounding.
struct LowPerformanceReport {
    std::string level;
    float fps = 0.0f;
    int threshold = 0;
    friend bool operator==(const LowPerformanceReport&, const LowPerformanceReport&) = default;
};

// Records what the counter and the indicator ask of the facade, in order.
class RecordingFacade final : public SessionCounter::Facade, public LowPerformanceIndicator::Facade {
public:
    // The fake keeps a live count: after `IncreaseSessionNumber` it answers with the raised
    // number, which lets the split's log line read "From 1 to 2".
    int AmountSession() const override { return amountSession; }
    void IncreaseSessionNumber() override {
        ++amountSession;
        calls.push_back("increase");
    }
    void SetSessionId(std::int64_t session) override {
        sessionIds.push_back(session);
        calls.push_back("session id");
    }
    void OnSessionChange() override { calls.push_back("tracker"); }
    void LogSessionDisruptEvent(float time) override {
        disrupts.push_back(time);
        calls.push_back("disrupt");
    }
    // Left out of `calls`, so the order checks on that list concern the session counter alone.
    void LogLowPerformanceEvent(const std::string& level, float fps, int threshold) override {
        lowPerformance.push_back({level, fps, threshold});
    }

    int amountSession = 1;
    std::vector<std::string> calls;
    std::vector<std::int64_t> sessionIds;
    std::vector<float> disrupts;
    std::vector<LowPerformanceReport> lowPerformance;
};

class VekoAnalyticsSessionsTest : public sdk_test::SdkCoreTest {
protected:
    // The log lines asserted below are written at debug level and would be filtered out under a
    // stricter one.
    VekoAnalyticsSessionsTest() { veko::Log::SetLogLevel(veko::LogLevel::Debug); }

    // Lets `seconds` of unscaled time pass in one frame.
    void Play(double seconds) { world.Step(seconds); }

    RecordingFacade facade;
    // Built from `facade`, so it has to be declared after it: members are initialised in
    // declaration order.
    SessionCounter counter{facade};
};

TEST_F(VekoAnalyticsSessionsTest, TheCheckSplitsAfter1800SecondsOfPlayAndTellsTheTracker) {
    // Half a second short of the limit. 1799.5 and 0.5 are both exact in binary, so the next step
    // lands on 1800 itself and shows that the limit is inclusive.
    Play(1799.5);
    counter.Check();
    EXPECT_TRUE(facade.calls.empty());

    Play(0.5);  // exactly 1800 s since the start
    counter.Check();
    // The number rises before the new id is set, the tracker hears of the change after both, and
    // the played time is reported last.
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"increase", "session id", "tracker", "disrupt"}));
    EXPECT_EQ(facade.amountSession, 2);
    EXPECT_EQ(facade.disrupts, (std::vector<float>{1800.0f}));
    EXPECT_TRUE(AnyLineContains("We just switched to a new session. From 1 to 2"));
    EXPECT_TRUE(
        AnyLineContains("[DEBUG]Veko/SendSession: You played for 1800 seconds since the last time "
                        "whilst spending 0 seconds in background. Nice!"));

    // The next 1800 s count from that report.
    Play(1795.0);
    // The clock is at 3595 s, but only 1795 s have passed since the split at 1800. A count still
    // running from the start would split here; the 5 s that follow complete the second 1800.
    counter.Check();
    EXPECT_EQ(facade.amountSession, 2);
    Play(5.0);
    counter.Check();
    EXPECT_EQ(facade.amountSession, 3);
    ASSERT_EQ(facade.sessionIds.size(), 2u);
    EXPECT_LT(facade.sessionIds[0], facade.sessionIds[1]);
}

TEST_F(VekoAnalyticsSessionsTest, APauseReportsThePlayAndBackgroundTimeIsLeftOut) {
    Play(100.0);
    counter.OnApplicationResignOrPause();
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"disrupt"}));
    EXPECT_EQ(facade.disrupts, (std::vector<float>{100.0f}));

    // Ten minutes in the background, then 50 s of play.
    Play(600.0);
    // The counter is told the length of the stay in seconds and takes it off the clock: 700 s
    // elapsed less 600 s away leaves the 100 s of play.
    counter.SetTimeSpentInBackground(600);
    EXPECT_FLOAT_EQ(counter.TotalSeconds(), 100.0f);
    Play(50.0);
    // Total play is now 750 - 600 = 150 s, of which the earlier pause already reported 100, so
    // this report carries 50.
    counter.OnApplicationResignOrPause();
    EXPECT_EQ(facade.disrupts, (std::vector<float>{100.0f, 50.0f}));
    EXPECT_TRUE(AnyLineContains("You played for 50 seconds since the last time whilst spending 600 seconds"));

    // A long stay in the background alone never splits.
    Play(7200.0);
    counter.SetTimeSpentInBackground(7200);
    counter.Check();
    EXPECT_EQ(facade.amountSession, 1);
}

TEST_F(VekoAnalyticsSessionsTest, APauseAfter1800SecondsSplitsWithoutTellingTheTracker) {
    // No `Check` runs in between, so the pause itself has to notice that the limit has passed. The
    // report carries the whole 1900 s, not a value capped at 1800.
    Play(1900.0);
    counter.OnApplicationResignOrPause();
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"increase", "session id", "disrupt"}));
    EXPECT_EQ(facade.disrupts, (std::vector<float>{1900.0f}));
    EXPECT_TRUE(
        AnyLineContains("[DEBUG]Veko/OnApplicationResignOrPause: We just switched to a new session."));
}

TEST_F(VekoAnalyticsSessionsTest, SessionIdsComeFromTheSnowflakeAndRise) {
    // Both ids are drawn back to back, and the strict comparison below rules out a repeated id as
    // well as a falling one.
    const std::int64_t first = SessionCounter::GetNewSession();
    const std::int64_t second = SessionCounter::GetNewSession();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(platform::ids::TimeOrderedIdGenerator::Split(second).generator, 0);
}

class VekoAnalyticsLowPerformanceTest : public VekoAnalyticsSessionsTest {
protected:
    // The configuration is a singleton that outlives a single test, so `Init` here is paired with
    // `OnApplicationQuit` in the destructor.
    VekoAnalyticsLowPerformanceTest() { veko::VekoGameConfig::Instance().Init(); }
    ~VekoAnalyticsLowPerformanceTest() override { veko::VekoGameConfig::Instance().OnApplicationQuit(); }

    // Feeds one value through the same entry point as a successful fetch. Values travel as text,
    // which is what lets a test pass something that is no number, such as "fast".
    static void Threshold(const std::string& value) {
        gameconfig::v6::config::resources::Config answer;
        (*answer.mutable_game()->mutable_values())["low_fps_threshold"] = value;
        veko::VekoGameConfig::Instance().OnGetGameConfigSuccess(answer);
        veko::Log::SetLogLevel(veko::LogLevel::Debug);  // the answer applies its own level
    }

    LowPerformanceIndicator indicator{facade};
};

TEST_F(VekoAnalyticsLowPerformanceTest, ReportsALowRateOncePerLevelInARow) {
    Threshold("30");
    Play(0.0625);  // 16 frames per second

    // The low rate is logged even without a level; only the report to the facade waits for one.
    indicator.Tick();  // no level started yet
    EXPECT_TRUE(facade.lowPerformance.empty());
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/Tick: Detected low performance indication"));

    indicator.SetLevel(5);
    indicator.Tick();
    indicator.Tick();
    EXPECT_EQ(facade.lowPerformance, (std::vector<LowPerformanceReport>{{"5", 16.0f, 30}}));

    indicator.SetLevel(5);  // the same level again: still nothing
    indicator.Tick();
    indicator.SetLevel(std::string("bonus"));
    indicator.Tick();
    // Level 5 was reported before, but "bonus" came in between, so it is reported again. Only an
    // unbroken repeat of the same level is held back.
    indicator.SetLevel(5);
    indicator.Tick();
    EXPECT_EQ(facade.lowPerformance,
              (std::vector<LowPerformanceReport>{{"5", 16.0f, 30}, {"bonus", 16.0f, 30}, {"5", 16.0f, 30}}));
}

TEST_F(VekoAnalyticsLowPerformanceTest, StaysQuietWhenOffOrFastEnough) {
    struct Case {
        const char* name;
        std::optional<std::string> threshold;  // none: the built-in default (0)
        double frameSeconds;
        float timeScale;
    };
    // The first three cases run at 1 / 0.0625 = 16 frames per second: 16 is not below 0, -1
    // switches the watch off, and 16 against 16 shows that the comparison is strict. In the last,
    // a time scale of 0 makes the scaled frame time 0, so the rate is infinite and not below 30,
    // although the frame itself took just as long.
    const std::vector<Case> cases = {
        {"default threshold 0 is off", std::nullopt, 0.0625, 1.0f},
        {"unreadable threshold reads -1: off", "fast", 0.0625, 1.0f},
        {"rate at the threshold is not low", "16", 0.0625, 1.0f},
        {"frozen time scale: infinite rate", "30", 0.0625, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        veko::VekoGameConfig::Instance().Init();
        if (c.threshold) {
            Threshold(*c.threshold);
        }
        engine::Time::SetTimeScale(c.timeScale);
        Play(c.frameSeconds);
        // A new indicator for each case, so silence cannot come from level 3 having been
        // remembered in an earlier one.
        LowPerformanceIndicator quiet{facade};
        quiet.SetLevel(3);
        quiet.Tick();
        EXPECT_TRUE(facade.lowPerformance.empty());
    }
    // Checked once after the loop for all cases: here even the detection line is missing, unlike a
    // low rate without a level, which still logs it.
    EXPECT_FALSE(AnyLineContains("Detected low performance indication"));
}

}  // namespace
