// The conversion-value tracker: lifetime counters against a file store (what a later run loads is what
// was saved), the conversion-value request after every counted event, and the one-time revenue-threshold
// events of the first 24 hours.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "sdk/config/ConversionValueTracker.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using veko::AdUnitType;
using veko::ConversionValueTracker;
using veko::LevelStatus;

// The 24-hour window is measured against this value: LinkFirstTouch subtracts from it, so a first
// touch of 86399999 or 86400000 ms ago is exact to the millisecond, whatever the real clock says.
constexpr std::int64_t kNow = 1760000000000;  // a fixed UTC time in milliseconds

// The tracker and the configuration are process-wide singletons that outlive a test, while the
// preference file, the clock and the link belong to one test. The constructor and destructor keep
// the two apart.
class ConversionValueTrackerTest : public sdk_test::GameConfigTest {
protected:
    // Init loads its counters from engine::Prefs, so the new file has to be in use before it runs.
    // The other way round, the tracker would start from whatever store the previous test left.
    ConversionValueTrackerTest() : file(directory.Path() / "prefs.sqlite") {
        engine::Prefs::Use(engine::PreferenceStore::OpenFile(file));
        Tracker().SetUtcNow([] { return kNow; });
        Tracker().SetAnalyticsLink({});
        Tracker().Init();
    }
    // The link's callbacks push into generic and social through this. It is emptied here, before
    // the members are destroyed, so that a later event cannot write into vectors that are gone.
    ~ConversionValueTrackerTest() override {
        Tracker().SetUtcNow(nullptr);
        Tracker().SetAnalyticsLink({});
    }

    static ConversionValueTracker& Tracker() { return ConversionValueTracker::Instance(); }
    static veko::VekoGameConfig& Config() { return veko::VekoGameConfig::Instance(); }

    // Opens the same path again instead of asking engine::Prefs, so the tests compare with what a
    // later run would load rather than with the store in use.
    std::unique_ptr<engine::PreferenceStore> OnDisk() const {
        return engine::PreferenceStore::OpenFile(file);
    }

    // A configuration answer with these values and (percentile, value) thresholds.
    bool FetchWith(const std::map<std::string, std::string>& values,
                   const std::vector<std::pair<std::string, std::string>>& thresholds) {
        sdk_test::Config answer;
        (*answer.mutable_game()->mutable_values())["log_level"] = "0";
        // Written after the default log_level, so a test can replace that by passing the same key.
        for (const auto& [key, value] : values)
            (*answer.mutable_game()->mutable_values())[key] = value;
        // Both parts travel as text, which lets a test send entries that are not numbers, such as
        // percentile "high" or value "cheap".
        for (const auto& [percentile, value] : thresholds) {
            auto* threshold = answer.add_thresholds();
            threshold->set_percentile(percentile);
            threshold->set_value(value);
        }
        config.Answer(answer);
        const bool done = Fetch();
        // Set after the fetch has ended, because the answer carries a log_level of its own.
        // DebugLines finds nothing unless debug lines are being written.
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
        return done;
    }

    // The user's first touch this long before now; records what the tracker sends.
    void LinkFirstTouch(std::int64_t millisecondsAgo) {
        ConversionValueTracker::AnalyticsLink link;
        // Captured by value, because the tracker calls this after LinkFirstTouch has returned.
        // Passing kNow gives a timestamp of 0, which is how the first-day test makes an unknown
        // first touch.
        link.firstTouchTimestamp = [millisecondsAgo] { return kNow - millisecondsAgo; };
        link.logGenericEvent = [this](const std::string& name) { generic.push_back(name); };
        link.logSocialAppEvent = [this](const std::string& name) { social.push_back(name); };
        Tracker().SetAnalyticsLink(std::move(link));
    }

    // Gives the texts after the prefix in log order: "[DEBUG]Veko/OnImpression: Gathered 1 CPA
    // events:" becomes "Gathered 1 CPA events:". Lines of other tags are skipped, so a test can
    // compare the whole sequence.
    std::vector<std::string> DebugLines(std::string_view tag) const {
        std::vector<std::string> lines;
        const std::string prefix = "[DEBUG]Veko/" + std::string(tag) + ": ";
        for (const std::string& line : log.Messages(engine::LogType::Log)) {
            if (line.starts_with(prefix))
                lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }

    // Must stay declared before file: members are built in declaration order, and file is made
    // from this directory's path.
    test_support::TemporaryDirectory directory;
    std::filesystem::path file;
    std::vector<std::string> generic;
    std::vector<std::string> social;
};

TEST_F(ConversionValueTrackerTest, ImpressionsCountPerFormatAndAreSavedForTheNextRun) {
    Tracker().OnImpression(AdUnitType::Banner, 0.25f);
    Tracker().OnImpression(AdUnitType::Interstitial, 0.5f);
    Tracker().OnImpression(AdUnitType::Rewarded, 1.0f);
    Tracker().OnImpression(AdUnitType::Rewarded, 2.0f);
    // An unknown format counts only in the total.
    Tracker().OnImpression(static_cast<AdUnitType>(7), 4.0f);

    // 0.25 + 0.5 + 1 + 2 + 4 = 7.75. The three formats add up to 3.75, and the missing 4 is the
    // unknown format's. These fractions are exact in a float, so no tolerance is needed.
    EXPECT_EQ(Tracker().GetSumRevenue(), 7.75f);
    EXPECT_EQ(Tracker().GetSumBannerRevenue(), 0.25f);
    EXPECT_EQ(Tracker().GetSumInterstitialRevenue(), 0.5f);
    EXPECT_EQ(Tracker().GetSumRewardedRevenue(), 3.0f);
    EXPECT_EQ(Tracker().GetBannerImpressions(), 1);
    EXPECT_EQ(Tracker().GetInterstitialImpressions(), 1);
    EXPECT_EQ(Tracker().GetRewardedImpressions(), 2);

    // No flush or shutdown comes before this read, so the events themselves must have saved the
    // counters.
    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetFloat("Veko.CVT.T"), 7.75f);
    EXPECT_EQ(disk->GetFloat("Veko.CVT.B"), 0.25f);
    EXPECT_EQ(disk->GetFloat("Veko.CVT.I"), 0.5f);
    EXPECT_EQ(disk->GetFloat("Veko.CVT.R"), 3.0f);
    EXPECT_EQ(disk->GetInt("Veko.CVT.I.B"), 1);
    EXPECT_EQ(disk->GetInt("Veko.CVT.I.I"), 1);
    EXPECT_EQ(disk->GetInt("Veko.CVT.I.R"), 2);

    // The next run starts from the stored sums and keeps adding.
    engine::Prefs::Use(engine::PreferenceStore::OpenFile(file));
    // Init replaces the sums in memory with the stored ones: 7.75 + 0.5 = 8.25. If it added them
    // to the old sums, the total would be 16.
    Tracker().Init();
    Tracker().OnImpression(AdUnitType::Banner, 0.5f);
    EXPECT_EQ(Tracker().GetSumRevenue(), 8.25f);
    EXPECT_EQ(Tracker().GetBannerImpressions(), 2);
    EXPECT_EQ(OnDisk()->GetInt("Veko.CVT.I.B"), 2);
}

TEST_F(ConversionValueTrackerTest, LevelEventsCountAllAndSuccessesApart) {
    for (const LevelStatus status : {LevelStatus::Start, LevelStatus::Success, LevelStatus::Fail,
                                     LevelStatus::Retry, LevelStatus::Continue, LevelStatus::Success})
        Tracker().OnLevel(status);

    // All six statuses count here, Retry and Continue included; Success occurs twice, which gives
    // the 2 below.
    EXPECT_EQ(Tracker().GetSumLevelEvents(), 6);
    EXPECT_EQ(Tracker().GetSumSuccessfulLevelEvents(), 2);
    const auto disk = OnDisk();
    EXPECT_EQ(disk->GetInt("Veko.CVT.Lvl"), 6);
    EXPECT_EQ(disk->GetInt("Veko.CVT.SLvl"), 2);
}

TEST_F(ConversionValueTrackerTest, CountersStoredAtTheIntMaximumStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const char* key : {"Veko.CVT.Lvl", "Veko.CVT.SLvl", "Veko.CVT.I.B", "Veko.CVT.I.I", "Veko.CVT.I.R"})
        engine::Prefs::SetInt(key, kMax);
    // The constructor's Init ran while the store was still empty, so a second one is needed to
    // load the maximum values. One more step from there would overflow a signed int, which is
    // undefined in C++; the counters have to stop instead.
    Tracker().Init();
    Tracker().OnLevel(LevelStatus::Success);
    for (const AdUnitType type : {AdUnitType::Banner, AdUnitType::Interstitial, AdUnitType::Rewarded})
        Tracker().OnImpression(type, 0.0f);

    EXPECT_EQ(Tracker().GetSumLevelEvents(), kMax);
    EXPECT_EQ(Tracker().GetSumSuccessfulLevelEvents(), kMax);
    EXPECT_EQ(Tracker().GetBannerImpressions(), kMax);
    EXPECT_EQ(Tracker().GetInterstitialImpressions(), kMax);
    EXPECT_EQ(Tracker().GetRewardedImpressions(), kMax);
    EXPECT_EQ(OnDisk()->GetInt("Veko.CVT.Lvl"), kMax);
}

TEST_F(ConversionValueTrackerTest, EveryCountedEventAsksForAConversionValueWhenEnabled) {
    ASSERT_TRUE(FetchWith({{"enable_cvt", "1"}}, {}));

    Tracker().OnImpression(AdUnitType::Interstitial, 0.5f);
    Tracker().OnLevel(LevelStatus::Success);
    Tracker().OnSessionChange();
    Tracker().OnInAppPurchase(3.0);  // not an event the request is sent for
    ASSERT_TRUE(PumpUntil([&] { return postInit.ConversionRequests().size() >= 3; }));
    // The wait above ends as soon as three requests are in. These extra frames give a fourth, such
    // as one for the purchase, time to arrive before the exact count is checked.
    for (int frame = 0; frame < 20; ++frame)
        world.RunFrame();

    auto requests = postInit.ConversionRequests();
    ASSERT_EQ(requests.size(), 3u);
    // The calls run side by side and may reach the server in any order; the sums only grow, so the
    // level count orders them (the last two share theirs and differ only where nothing is asserted).
    std::stable_sort(requests.begin(), requests.end(),
                     [](const auto& a, const auto& b) { return a.level_events() < b.level_events(); });
    // Each request carries the sums as they were after its event.
    EXPECT_EQ(requests[0].sum_interstitial_impressions(), 1);
    // The impression came before the level event, so its request still says 0. The level event's
    // own request already includes it and says 1.
    EXPECT_EQ(requests[0].level_events(), 0);
    EXPECT_EQ(requests[1].level_events(), 1);
    EXPECT_EQ(requests[1].successful_level_events(), 1);
    EXPECT_EQ(requests[2].sum_interstitial_revenue(), 0.5f);
}

TEST_F(ConversionValueTrackerTest, ReachedThresholdsAreSentOncePerInstall) {
    // The first impression would reach "high" with its value of 0.1, but a percentile that is not
    // a number drops the entry, as does the value "cheap". The value 50 is valid and stays out of
    // reach.
    ASSERT_TRUE(
        FetchWith({}, {{"0.9", "1.0"}, {"0.95", "2.0"}, {"0.99", "50"}, {"high", "0.1"}, {"0.5", "cheap"}}));
    LinkFirstTouch(60 * 60 * 1000);

    Tracker().OnImpression(AdUnitType::Rewarded, 1.5f);  // reaches 0.9 only
    Tracker().OnImpression(AdUnitType::Rewarded, 0.5f);  // 2.0 equals the 0.95 value: reached

    EXPECT_EQ(generic, (std::vector<std::string>{"ad_whale_d0_pct_t90", "ad_whale_d0_pct_t95"}));
    EXPECT_EQ(social, generic);
    // "Gathered" counts the thresholds reached by the total so far, not the new ones. At 1.5 that
    // is one; at 2.0 it is two, and the first is held back because its sent flag is already
    // stored.
    EXPECT_EQ(
        DebugLines("OnImpression"),
        (std::vector<std::string>{"Gathered 1 CPA events:", "Will be sending $ad_whale_d0_pct_t90",
                                  "Gathered 2 CPA events:", "ad_whale_d0_pct_t90 was already sent before",
                                  "Will be sending $ad_whale_d0_pct_t95"}));
    EXPECT_EQ(OnDisk()->GetInt("Veko.CPA.Sent.95"), 1);

    // A later run remembers them.
    engine::Prefs::Use(engine::PreferenceStore::OpenFile(file));
    Tracker().Init();
    // Leaves only the next impression's lines for DebugLines. The total is then 2.1, which reaches
    // both thresholds again, so the stored flags alone keep them from being sent twice.
    log.Clear();
    Tracker().OnImpression(AdUnitType::Banner, 0.1f);
    EXPECT_EQ(generic.size(), 2u);
    EXPECT_EQ(
        DebugLines("OnImpression"),
        (std::vector<std::string>{"Gathered 2 CPA events:", "ad_whale_d0_pct_t90 was already sent before",
                                  "ad_whale_d0_pct_t95 was already sent before"}));
}

// Installs that already sent the 0.29 threshold hold it as "Veko.CPA.Sent.28".
TEST_F(ConversionValueTrackerTest, AThresholdJustBelowAWholePercentKeepsItsStoredName) {
    // In double arithmetic 0.29 * 100 is 28.999999999999996 and 0.57 * 100 is 56.99999999999999,
    // which are cut to 28 and 56. Rounding instead would look for a flag ending in 29, miss the
    // stored one and send the event again.
    ASSERT_TRUE(FetchWith({}, {{"0.29", "1.0"}, {"0.57", "1.0"}}));
    LinkFirstTouch(1000);
    // Written after Init with no new Init following, so the flag has to be looked up when the
    // threshold is reached; a copy taken at Init would miss it.
    engine::Prefs::SetInt("Veko.CPA.Sent.28", 1);

    Tracker().OnImpression(AdUnitType::Rewarded, 1.0f);

    EXPECT_EQ(generic, std::vector<std::string>{"ad_whale_d0_pct_t56"});
    EXPECT_EQ(
        DebugLines("OnImpression"),
        (std::vector<std::string>{"Gathered 2 CPA events:", "ad_whale_d0_pct_t28 was already sent before",
                                  "Will be sending $ad_whale_d0_pct_t56"}));
    EXPECT_EQ(OnDisk()->GetInt("Veko.CPA.Sent.56"), 1);
}

TEST_F(ConversionValueTrackerTest, ThresholdsCountOnlyInTheFirstDayAfterAFirstTouch) {
    struct Case {
        const char* name;
        bool linked;
        // Has no effect when linked is false.
        std::int64_t millisecondsAgo;
        bool fetched;
        bool sent;
    };
    // The window excludes its end: 86400000 ms is exactly 24 hours and is already too late. A
    // first touch of 0 must count as unknown and not as a real time.
    const std::vector<Case> cases = {
        {"last millisecond of the first day", true, 86399999, true, true},
        {"24 hours after", true, 86400000, true, false},
        {"no user record", false, 0, true, false},
        {"first touch unknown (0)", true, kNow, true, false},
        {"failed fetch: no thresholds", true, 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().Init();
        // Comes before Init, which would otherwise load the last case's counters. The sent flag of
        // the first case goes too; if it stayed, the later cases would send nothing for the wrong
        // reason.
        engine::Prefs::DeleteAll();
        Tracker().Init();
        generic.clear();
        if (c.fetched) {
            ASSERT_TRUE(FetchWith({}, {{"0.9", "0.5"}}));
        } else {
            config.Fail(grpc::StatusCode::UNAVAILABLE, "down");
            // True means that the fetch ended, not that it brought a configuration, so a failed
            // one passes as well.
            ASSERT_TRUE(Fetch());
        }
        // Without this, the unlinked case would run with the link of the case before it.
        Tracker().SetAnalyticsLink({});
        if (c.linked)
            LinkFirstTouch(c.millisecondsAgo);

        Tracker().OnImpression(AdUnitType::Interstitial, 1.0f);

        // The revenue of 1.0 is above the threshold of 0.5 in all cases, so a missing event can
        // only come from the window, the link or the fetch.
        EXPECT_EQ(generic.size(), c.sent ? 1u : 0u);
        // The counters move either way.
        EXPECT_EQ(Tracker().GetInterstitialImpressions(), 1);
    }
}

TEST_F(ConversionValueTrackerTest, PurchasesCountTowardsThresholdsAndAreKeptForTheNextRun) {
    ASSERT_TRUE(FetchWith({}, {{"0.9", "5"}}));
    LinkFirstTouch(1000);

    Tracker().OnInAppPurchase(4.5);
    EXPECT_EQ(OnDisk()->GetFloat("Veko.CVT.TIAP"), 4.5f);
    Tracker().OnImpression(AdUnitType::Banner, 0.5f);  // 4.5 + 0.5 reaches 5
    EXPECT_EQ(generic, std::vector<std::string>{"ad_whale_d0_pct_t90"});

    engine::Prefs::Use(engine::PreferenceStore::OpenFile(file));
    Tracker().Init();
    // The banner's 0.5 counted towards the threshold but is not part of the purchase sum, which
    // stays at 4.5 and does not become 5.
    EXPECT_DOUBLE_EQ(Tracker().GetSumIAPRevenue(), 4.5);
}

// The double product as it is, cut: products just below a whole number name the number below.
TEST(ConversionValueTrackerNames, PercentileNameIsTheDoubleProductCutTowardZero) {
    // 0.07 * 100 and 0.14 * 100 land slightly above 7 and 14, so cutting keeps those numbers.
    // 0.005 gives 0.5 and is cut to 0. Close percentiles can share a name: 0.99 and 0.999 both
    // give 99.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.9, "90"}, {0.95, "95"}, {0.999, "99"}, {0.29, "28"}, {0.57, "56"},
        {0.07, "7"}, {0.14, "14"}, {0.005, "0"},  {1.0, "100"}, {0.0, "0"},
    };
    for (const auto& [percentile, name] : cases)
        EXPECT_EQ(ConversionValueTracker::PercentileName(percentile), name) << percentile;
}

}  // namespace
