// The pacing rules on the manual clock: the interval and grace boundaries, the interval staircases chosen
// remotely, the lost-level pattern and the rewarded video shown in an interstitial's place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "sdk/ads/AdConditions.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/tests/AdsTestSupport.h"

namespace {

using veko::AdConditions;
using veko::VekoAds;

class AdsConditionsTest : public sdk_test::AdsTest {
protected:
    // The tests read log lines as evidence, one of them a [DEBUG] line, so the level has to let
    // debug output through.
    AdsConditionsTest() { veko::Log::SetLogLevel(veko::LogLevel::Debug); }

    // Clearing first means that Logged sees only the lines of the latest check. The check is not a
    // pure query: it can use up a lost-level slot or show a rewarded video, so an additional call
    // changes what the next one returns.
    bool Met() {
        log.Clear();
        return conditions.AreConditionsMet();
    }
    bool Logged(const std::string& fragment) const {
        return AnyLineContains("Veko/AreConditionsMet: " + fragment);
    }
    // Counts over the mediation's whole call history, so a test that runs several cases has to
    // compare against a count taken earlier.
    int RewardedShows() const {
        const auto& all = Mediation().Calls();
        return static_cast<int>(
            std::count(all.begin(), all.end(), std::string("ShowRewardedAd ") + kRewarded));
    }
    // Loaded interstitial and rewarded wrappers.
    void LoadAds() {
        ads.UpdateInterstitialUnit(kInter);
        ads.UpdateRewardedAdUnit(kRewarded);
        // One frame with no time passing, so that the loads finish without moving the pacing
        // clock.
        Step(0.0);
    }

    // Must stay declared before the reference below, which is bound from it: members are
    // initialised in declaration order.
    VekoAds ads;
    AdConditions& conditions = ads.GetAdConditions();
};

TEST_F(AdsConditionsTest, WithTheDefaultsAnInterstitialWaitsThirtySecondsFromTheStartAndFromTheLastOne) {
    Step(30.0);
    EXPECT_FALSE(Met());  // exactly the interval: still refused
    EXPECT_TRUE(Logged("Inter Interval: 0/30 seconds left"));
    Step(0.5);
    EXPECT_TRUE(Met());
    EXPECT_TRUE(Logged("Ad conditions pass"));

    conditions.InterstitialDisplayed();  // closed at 30.5
    // 30.5 + 30 = 60.5 is again exactly the interval and is refused; 60.75 passes.
    Step(30.0);
    EXPECT_FALSE(Met());
    Step(0.25);
    EXPECT_TRUE(Met());
}

TEST_F(AdsConditionsTest, OnlyARewardedVideoWithItsRewardStartsTheGrace) {
    // An interval of 0 keeps the interstitial interval from deciding the result, which leaves the
    // grace as the rule under test.
    SetRemote({{"veko_rewarded_grace", "5"}, {"veko_interstitial_interval_seconds", "0"}});
    Step(100.0);
    conditions.RewardedVideoDisplayed(false);
    EXPECT_TRUE(Met());

    conditions.RewardedVideoDisplayed(true);  // at 100
    // At 104.5 the grace that began at 100 has 0.5 of its 5 seconds left. Its end at 105 already
    // passes, unlike the interval, which still refuses at its exact end.
    Step(4.5);
    EXPECT_FALSE(Met());
    EXPECT_TRUE(Logged("Rewarded Grace: 0.5/5 seconds left"));
    Step(0.5);
    EXPECT_TRUE(Met());  // exactly the grace's end passes
}

TEST_F(AdsConditionsTest, TheIntervalComesFromTheRemotelyChosenStaircase) {
    struct Case {
        std::string name;
        std::map<std::string, std::string> remote;
        int sessions = 0;
        int lifetimeInters = 0;
        int sessionInters = 0;
        std::int64_t firstTouchAgo = 0;  // milliseconds before now; negative: in the future
        int expected;
    };
    const std::int64_t day = 86'400'000;
    // The id picks what indexes the list: 1 days since the first touch, 2 the session number, 3
    // lifetime interstitials, 4 this session's interstitials. Sessions count from 1, so session 2
    // reads index 1, 45; the others count from 0. An index past the end takes the last entry, so
    // session 7 reads 30. An unknown id, an empty list or an unreadable one gives 30. The last
    // case tells the two counters apart: one session interstitial gives 40, while the lifetime
    // count of 9 would give 35.
    const Case cases[] = {
        {"no list",
         {{"ad_interval_config_id", "0"}, {"veko_interstitial_interval_seconds", "25"}},
         1,
         0,
         0,
         0,
         25},
        {"unknown id", {{"ad_interval_config_id", "9"}}, 1, 0, 0, 0, 30},
        {"first session",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "[60,45,30]"}},
         1,
         0,
         0,
         0,
         60},
        {"second session",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "[60,45,30]"}},
         2,
         0,
         0,
         0,
         45},
        {"past the list",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "[60,45,30]"}},
         7,
         0,
         0,
         0,
         30},
        {"empty list",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "[]"}},
         1,
         0,
         0,
         0,
         30},
        {"not integers",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "[1,\"x\"]"}},
         1,
         0,
         0,
         0,
         30},
        {"not JSON",
         {{"ad_interval_config_id", "2"}, {"ad_interval_sessions_config", "sixty"}},
         1,
         0,
         0,
         0,
         30},
        {"day one",
         {{"ad_interval_config_id", "1"}, {"ad_interval_days_config", "[10,20,40]"}},
         1,
         0,
         0,
         day + 5,
         20},
        {"many days",
         {{"ad_interval_config_id", "1"}, {"ad_interval_days_config", "[10,20,40]"}},
         1,
         0,
         0,
         9 * day,
         40},
        {"future first touch",
         {{"ad_interval_config_id", "1"}, {"ad_interval_days_config", "[10,20,40]"}},
         1,
         0,
         0,
         -day,
         10},
        {"no inters yet",
         {{"ad_interval_config_id", "3"}, {"ad_interval_ads_config", "[50,40]"}},
         1,
         0,
         0,
         0,
         50},
        {"lifetime inters",
         {{"ad_interval_config_id", "3"}, {"ad_interval_ads_config", "[50,40]"}},
         1,
         5,
         0,
         0,
         40},
        {"session inters",
         {{"ad_interval_config_id", "4"}, {"ad_interval_session_ads_config", "[50,40,35]"}},
         1,
         9,
         1,
         0,
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRemote(c.remote);
        veko::AdsLinks& links = veko::AdsLinks::Get();
        links.amountSession = [&c] { return c.sessions; };
        links.amountInterstitialImpressions = [&c] { return c.lifetimeInters; };
        links.sessionInterCount = [&c] { return c.sessionInters; };
        // Taken from the clock when asked. An age of one day plus 5 ms is one whole day, index 1,
        // hence 20; a negative age puts the first touch in the future and must fall back to the
        // first entry, 10.
        links.firstTouchTimestamp = [&c] { return veko::AdsClock::UtcNowMilliseconds() - c.firstTouchAgo; };
        log.Clear();
        EXPECT_EQ(conditions.GetCurrentAdInterval(), c.expected);
        // A first touch in the future must not report a number of days.
        if (c.name == "future first touch") {
            EXPECT_FALSE(AnyLineContains("TimeBased"));
        }
        if (c.name == "day one") {
            EXPECT_TRUE(
                AnyLineContains("[DEBUG]Veko/GetCurrentAdInterval: TimeBased: Days since first_open: 1"));
        }
    }
}

TEST_F(AdsConditionsTest, TheLostLevelPatternVetoesItsZeroSlotsAndRestartsAtEveryWin) {
    SetRemote({{"veko_rewarded_grace", "0"},
               {"veko_interstitial_interval_seconds", "0"},
               {"lose_inter_config", "[0,1]"}});
    // The interstitial has to be loaded, because an allowed slot is used up only when one could
    // show.
    LoadAds();
    Step(1.0);
    EXPECT_TRUE(Met());  // status Start: the pattern is not consulted

    // Four losses run through the two entries twice: index 0 refuses, index 1 allows, then the
    // list wraps to index 0. The loop checks once per loss, since it is the check that moves to
    // the next entry.
    const bool expected[] = {false, true, false, true};
    for (bool allowed : expected) {
        conditions.OnLevelFailed();
        EXPECT_EQ(Met(), allowed);
        EXPECT_TRUE(Logged(allowed ? "Lose Config: SHOW" : "Lose Config: DON'T SHOW"));
    }
    conditions.OnLevelSuccess();
    EXPECT_TRUE(Met());  // not consulted after a win
    conditions.OnLevelFailed();
    EXPECT_FALSE(Met());  // and the pattern starts again at its first entry
}

TEST_F(AdsConditionsTest, AnAllowedLostLevelSlotWaitsUntilAnInterstitialIsLoaded) {
    SetRemote({{"veko_rewarded_grace", "0"},
               {"veko_interstitial_interval_seconds", "0"},
               {"lose_inter_config", "[1,0]"}});
    // Fill is turned off before the units are set, so the first load fails and the wrapper is left
    // waiting for its retry.
    Mediation().SetFill(kInter, false);
    LoadAds();
    Step(1.0);
    conditions.OnLevelFailed();
    EXPECT_TRUE(Met());  // allowed, but nothing could show: the slot stays
    Mediation().SetFill(kInter, true);
    Step(2.0);  // the back-off's reload
    ASSERT_TRUE(ads.IsInterstitialAvailable());
    // No further loss is reported between these two checks: the first uses entry 1, and the second
    // already reads entry 0.
    EXPECT_TRUE(Met());   // the same slot, now used
    EXPECT_FALSE(Met());  // the next one vetoes
}

TEST_F(AdsConditionsTest, EverySoManyInterstitialsARewardedVideoShowsInstead) {
    struct Case {
        std::string name;
        std::string rewardedLose;
        std::string loseList;
        bool won;
        bool rewardedInstead;
        bool allowed;
    };
    // The threshold is three interstitials in each case. When the rewarded video takes the place,
    // the check itself shows it and returns false, so that the caller does not show an
    // interstitial as well. After a loss this happens only with "rewarded_lose_config" on, and a
    // veto by the lost-level list comes first: it refuses without showing a video.
    const Case cases[] = {
        {"after a win", "0", "[]", true, true, false},
        {"after a loss", "0", "[]", false, false, true},
        {"after a loss, lose config on", "1", "[]", false, true, false},
        {"after a vetoed loss", "1", "[0]", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance for each case, so the count of displayed interstitials starts at zero;
        // the fixture's own instance is not used here.
        VekoAds fresh;
        AdConditions& rules = fresh.GetAdConditions();
        SetRemote({{"veko_interstitial_interval_seconds", "0"},
                   {"rewarded_inter_config", "[3]"},
                   {"rewarded_lose_config", c.rewardedLose},
                   {"lose_inter_config", c.loseList}});
        fresh.UpdateInterstitialUnit(kInter);
        fresh.UpdateRewardedAdUnit(kRewarded);
        Step(10.0);
        // The history still holds the videos of earlier cases, hence the difference taken below.
        const int showsBefore = RewardedShows();

        for (int i = 0; i < 2; ++i)
            rules.InterstitialDisplayed();
        Step(1.0);
        c.won ? rules.OnLevelSuccess() : rules.OnLevelFailed();
        log.Clear();
        // The case with the list [0] is left out: its veto refuses the loss even below the
        // threshold.
        if (c.loseList == "[]") {
            EXPECT_TRUE(rules.AreConditionsMet());  // two displayed: below the threshold
            EXPECT_TRUE(Logged("InterRewarded: : Inters Watched since last interval rewarded: 2"));
        }
        // The third display reaches the configured 3, and the next check decides between
        // interstitial and rewarded video.
        rules.InterstitialDisplayed();
        Step(1.0);
        log.Clear();
        EXPECT_EQ(rules.AreConditionsMet(), c.allowed);
        EXPECT_EQ(RewardedShows() - showsBefore, c.rewardedInstead ? 1 : 0);
        if (c.rewardedInstead) {
            // The expected text stops before the status value, because this branch runs for a win
            // as well as for a loss.
            EXPECT_TRUE(
                Logged("Showing Rewarded instead of Interstitial: Inters Watched since last interval "
                       "rewarded: 3 Current inter config: 3 index: 0 LastLevelStatus: "));
            Step(0.0);  // the video ends with its reward: the grace starts
            Step(5.0);
            EXPECT_TRUE(rules.AreConditionsMet());  // the count started again
        }
    }
}

}  // namespace
