// The analytics facade's logging operations: level starts, wins, losses and the other statuses with their
// counters, durations and milestones; generic events; ad impressions, missed chances and loads; line
// items through the facade's native messages; store, cross-promotion and rate-us reports; and the links
// the ads read. Events are read in the order they were handed to the transport (offline device).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "platform/appservices/AppServices.h"
#include "platform/social/SocialSdk.h"
#include "sdk/config/ConversionValueTracker.h"
#include "sdk/core/SocialNetworkInitializer.h"
#include "sdk/tests/VekoAnalyticsTestSupport.h"

namespace {

using veko::AdUnitType;
using veko::LevelStatus;
using veko::VekoAnalytics;
using Strings = std::vector<std::string>;

// Replaces the facade's two social links with recorders, so a test can compare the calls and their
// order in `social` without looking at the social SDK itself.
class VekoAnalyticsLoggingTest : public sdk_test::VekoAnalyticsTest {
protected:
    VekoAnalyticsLoggingTest() {
        veko::VekoAnalytics::Links().socialLevelAchieved = [this](double value) {
            social.push_back("level achieved " + engine::NumberText::ToString(value));
        };
        veko::VekoAnalytics::Links().socialAppEvent = [this](const std::string& name) {
            social.push_back(name);
        };
    }

    // A record of an earlier run with this progress, then the start.
    VekoAnalytics& StartWithProgress(int progress) {
        // The record has to be in the preferences before Start(), which picks it up. The 1'000 is
        // the first-touch timestamp that the links test reads back.
        veko::UserData record = veko::UserData::CreateNew(1'000);
        record.SetProgress(progress);
        veko::PrefsStorage::Instance().SetString(veko::Constants::AnalyticsData, record.ToJsonText());
        return Start();
    }

    // Names mirrored to the app services' analytics, in order. This is a separate list from the
    // events handed to the transport, and the names can differ: a "market_purchase" is mirrored as
    // "market".
    static Strings Mirrored() {
        Strings names;
        for (const auto& event : platform::appservices::AppServices::Current().Analytics().Events())
            names.push_back(event.name);
        return names;
    }
    // Types of the events handed over after the first `skip` ones. `skip` must not exceed the
    // current count, or the range would begin past the end; tests take it from Handed().size()
    // before acting.
    static Strings TypesAfter(std::size_t skip) {
        const Strings all = Types();
        return Strings(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
    }

    // The SDK reports itself initialised after a frame has run, so callers can log milestones
    // straight after this. Tests that leave it out expect `social` to stay empty.
    void InitSocialSdk() {
        platform::social::SocialSdk::Current().Init([] {});
        world.RunFrame();
        ASSERT_TRUE(platform::social::SocialSdk::Current().IsInitialized());
    }

    Strings social;
};

TEST_F(VekoAnalyticsLoggingTest, ALevelStartKeepsTheCountersAndMarksTheStart) {
    VekoAnalytics& analytics = StartWithProgress(7);
    // The tracker is a singleton whose sum may not begin at zero, so the test compares the
    // difference.
    const int levelEventsBefore = veko::ConversionValueTracker::Instance().GetSumLevelEvents();

    analytics.LogLevelEvent(12, LevelStatus::Start);

    const veko::EventPtr& event = Last();
    EXPECT_EQ(event->EventType(), "level_event");
    // Comparing vectors checks the order of the keys as well as their presence.
    EXPECT_EQ(event->EventData().Keys(), (Strings{"level", "progress", "duration", "status", "play_count"}));
    EXPECT_EQ(Data(event, "level"), "12");
    // Level 12 with progress 7 shows that this overload takes the progress from the stored record
    // and not from the level.
    EXPECT_EQ(Data(event, "progress"), "7");
    EXPECT_EQ(Data(event, "status"), "2");
    EXPECT_EQ(Data(event, "duration"), "0");
    // A start is not yet a play: the count rises when the level ends in a win or a loss.
    EXPECT_EQ(StoredRecord().PlayCount(), 0);
    EXPECT_EQ(StoredRecord().Progress(), 7);
    EXPECT_EQ(analytics.GetLowPerformanceIndicator().LastLevel(), "12");
    EXPECT_EQ(veko::Veko::Instance()->GetCommandBuffer().GetLastCommand(),
              veko::VekoCommandBufferElement::Element::LevelEvent);
    EXPECT_EQ(Mirrored().back(), "level_event");
    EXPECT_EQ(veko::ConversionValueTracker::Instance().GetSumLevelEvents(), levelEventsBefore + 1);
}

TEST_F(VekoAnalyticsLoggingTest, AWinCountsSendsItsMilestoneFirstAndLeavesOutTheBackgroundStay) {
    VekoAnalytics& analytics = StartWithProgress(19);
    InitSocialSdk();
    // Begins with two losses so that the reset to 0 by the win can be seen.
    analytics.SetSessionCurrentFailedLevelCount(2);
    analytics.LogLevelEvent(20, LevelStatus::Start);
    Play(20.0);
    world.SetPaused(true);
    Play(10.0);  // in the background
    world.SetPaused(false);
    Play(15.0);
    // Taken after the start event, so the tail compared below holds just what the win sends.
    const std::size_t before = Handed().size();

    analytics.LogLevelEvent(20, 20, LevelStatus::Success, 44.0, {{"Accuracy", 87.5f}});

    EXPECT_EQ(TypesAfter(before), (Strings{"level_20", "level_event"}));
    const veko::EventPtr& event = Last();
    // 20 s before the pause plus 15 s after it give 35; the 10 s in the background are left out,
    // and the 44.0 passed in does not replace the measured time.
    EXPECT_EQ(Data(event, "duration"), "35");
    EXPECT_EQ(Data(event, "status"), "1");
    EXPECT_EQ(Data(event, "play_count"), "1");
    EXPECT_EQ(Data(event, "Accuracy"), "87.5");
    const veko::UserData stored = StoredRecord();
    EXPECT_EQ(stored.PlayCount(), 1);
    EXPECT_EQ(stored.SuccessfulLevels(), 1);
    EXPECT_EQ(stored.Progress(), 20);
    EXPECT_EQ(analytics.SessionCompletedLevelCount(), 1);
    EXPECT_EQ(analytics.SessionCurrentFailedLevelCount(), 0);
    EXPECT_EQ(social, (Strings{"level achieved 20", "level_20"}));
    const Strings mirrored = Mirrored();
    // Guards the `end() - 2` below, which needs at least two elements.
    ASSERT_GE(mirrored.size(), 2u);
    EXPECT_EQ(Strings(mirrored.end() - 2, mirrored.end()), (Strings{"level_20", "level_event"}));
}

TEST_F(VekoAnalyticsLoggingTest, LossesAndOtherStatusesChangeOnlyTheirCounters) {
    VekoAnalytics& analytics = StartWithProgress(5);
    struct Case {
        LevelStatus status;
        int playCount;
        int failedInARow;
        int progress;
    };
    // The expected values are running totals, so the order of the rows matters. Retry, Continue
    // and the value 9 leave all three as the losses set them; the win then adds a play, clears the
    // losses in a row and moves the progress from 5 to 6, although the level played is 4.
    const std::vector<Case> steps = {
        {LevelStatus::Fail, 1, 1, 5},           {LevelStatus::Fail, 2, 2, 5},
        {LevelStatus::Retry, 2, 2, 5},          {LevelStatus::Continue, 2, 2, 5},
        {static_cast<LevelStatus>(9), 2, 2, 5}, {LevelStatus::Success, 3, 0, 6},
    };
    for (const Case& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.status));
        // Time before the start must not count: the duration expected below is 8, not 11.
        Play(3.0);
        analytics.LogLevelEvent(4, LevelStatus::Start);
        Play(8.0);
        analytics.LogLevelEvent(4, step.status);
        // A win or a loss reports the time since the start; the other statuses report "0".
        const bool played = step.status == LevelStatus::Fail || step.status == LevelStatus::Success;
        EXPECT_EQ(Data(Last(), "duration"), played ? "8" : "0");
        EXPECT_EQ(StoredRecord().PlayCount(), step.playCount);
        EXPECT_EQ(analytics.SessionCurrentFailedLevelCount(), step.failedInARow);
        EXPECT_EQ(StoredRecord().Progress(), step.progress);
    }
    EXPECT_EQ(analytics.SessionCompletedLevelCount(), 1);
    EXPECT_TRUE(social.empty());  // the social SDK was never initialised
}

TEST_F(VekoAnalyticsLoggingTest, AnEndWithoutAStartInThisRunHasNoDuration) {
    VekoAnalytics& analytics = StartWithProgress(0);
    // Gives the run 30 s of play time, so a duration measured from the launch of the game would
    // show up as "30".
    Play(30.0);
    analytics.LogLevelEvent(1, 1, LevelStatus::Success);
    EXPECT_EQ(Data(Last(), "duration"), "0");
    analytics.LogLevelEvent(2, 2, LevelStatus::Fail);
    EXPECT_EQ(Data(Last(), "duration"), "0");
    // A missing start affects the duration alone; both ends still count as plays.
    EXPECT_EQ(StoredRecord().PlayCount(), 2);
}

TEST_F(VekoAnalyticsLoggingTest, MilestonesFollowTheProgressSteps) {
    // The rows fit steps of 10 up to 100, of 20 from there to 480 and of 50 from 500 to 950, with
    // nothing at 0 or below or from 1000 on. Values such as 110, 490 and 525 would be milestones
    // under a neighbouring range's step.
    const std::vector<std::pair<int, bool>> cases = {
        {-10, false}, {0, false},   {1, false},  {10, true},   {21, false},   {90, true},    {99, false},
        {100, true},  {110, false}, {120, true}, {140, true},  {480, true},   {490, false},  {500, true},
        {525, false}, {550, true},  {950, true}, {999, false}, {1000, false}, {1020, false},
    };
    // The check is static and needs no started facade, so it runs before StartWithProgress().
    for (const auto& [progress, milestone] : cases) {
        EXPECT_EQ(VekoAnalytics::IsMilestone(progress), milestone) << progress;
    }

    // Without the social SDK only the generic event goes out.
    VekoAnalytics& analytics = StartWithProgress(139);
    const std::size_t before = Handed().size();
    analytics.LogLevelEvent(140, 140, LevelStatus::Success);
    analytics.LogLevelEvent(141, 141, LevelStatus::Success);
    // 140 is a milestone and sends its own event ahead of the level event; 141 is not and sends
    // the level event alone.
    EXPECT_EQ(TypesAfter(before), (Strings{"level_140", "level_event", "level_event"}));
    EXPECT_TRUE(social.empty());
}

TEST_F(VekoAnalyticsLoggingTest, GenericEventsPassTheirNamesThroughUnchanged) {
    VekoAnalytics& analytics = Start();
    analytics.LogGenericEvent("Tutorial Step 2");
    analytics.LogGenericEventWithParams("Skin Bought", {{"a", true}, {"b", std::int64_t{7}}});
    analytics.LogMarketClick();

    const std::size_t n = Handed().size();
    // Starting the facade may hand over events of its own, so the last three are compared.
    EXPECT_EQ(TypesAfter(n - 3), (Strings{"Tutorial Step 2", "Skin Bought", "market_click"}));
    // A boolean parameter is written as "True" and an integer as plain digits.
    EXPECT_EQ(Data(Handed()[n - 2], "a"), "True");
    EXPECT_EQ(Data(Handed()[n - 2], "b"), "7");
    // The whole mirrored list is compared, so this also requires that the start itself mirrors
    // nothing.
    EXPECT_EQ(Mirrored(), (Strings{"Tutorial Step 2", "Skin Bought", "market_click"}));
}

TEST_F(VekoAnalyticsLoggingTest, OnlyRewardedImpressionsWithAPlaceCarryIt) {
    VekoAnalytics& analytics = Start();
    struct Case {
        AdUnitType type;
        std::optional<std::string> place;
        std::string type_name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {AdUnitType::Rewarded, "hint", "rewarded_impression", "hint"},
        {AdUnitType::Rewarded, "", "rewarded_impression", "<none>"},
        {AdUnitType::Rewarded, std::nullopt, "rewarded_impression", "<none>"},
        {AdUnitType::Interstitial, "hint", "interstitial_impression", "<none>"},
        {AdUnitType::Banner, "hint", "banner_impression", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type_name + " " + c.place.value_or("none"));
        analytics.LogImpression(c.type, "network", "placement", 0.012, "creative", c.place);
        EXPECT_EQ(Last()->EventType(), c.type_name);
        EXPECT_EQ(Data(Last(), "rewarded_place"), c.expected);
        EXPECT_EQ(Data(Last(), "revenue"), "0.012");
        // The mirror gets one common name for all ad types, unlike the event handed to the
        // transport.
        EXPECT_EQ(Mirrored().back(), "realtime_ad_impression");
    }
    // The revenue report counts nothing; OnImpression does.
    EXPECT_EQ(analytics.SessionRewardedCount(), 0);
    analytics.OnImpression(AdUnitType::Rewarded);
    analytics.OnImpression(AdUnitType::Interstitial);
    analytics.OnImpression(AdUnitType::Banner);
    // A type outside the three tested ones must leave their counters alone.
    analytics.OnImpression(static_cast<AdUnitType>(7));
    EXPECT_EQ(analytics.SessionRewardedCount(), 1);
    EXPECT_EQ(analytics.SessionInterCount(), 1);
    EXPECT_EQ(analytics.SessionBannerCount(), 1);
    // Each impression is counted twice over: in the session counters above and in the stored
    // record, which outlasts the run.
    const veko::UserData stored = StoredRecord();
    EXPECT_EQ(stored.AmountRewardedImpressions(), 1);
    EXPECT_EQ(stored.AmountInterstitialImpressions(), 1);
    EXPECT_EQ(stored.AmountBannerImpressions(), 1);
}

TEST_F(VekoAnalyticsLoggingTest, MissedShowRequestsAreCountedUntilTheNextLoad) {
    VekoAnalytics& analytics = Start();
    // No ad wrappers exist yet: every interstitial and rewarded request is a missed one.
    veko::AdsLinks::Get().onImpressionRequested(AdUnitType::Interstitial);
    // The request through the ads' link and this direct one land in the same counter, which gives
    // 2.
    analytics.OnImpressionRequested(AdUnitType::Interstitial);
    analytics.OnImpressionRequested(AdUnitType::Rewarded);
    analytics.OnImpressionRequested(AdUnitType::Banner);
    EXPECT_EQ(analytics.SessionMissedInterCount(), 2);
    EXPECT_EQ(analytics.SessionMissedRewardedCount(), 1);

    platform::admediation::AdInfo info;
    info.adUnitIdentifier = "inter-unit";
    info.networkName = "network";
    // The load event carries the count so far and then clears it: "2" in the event, 0 afterwards.
    // The rewarded count is untouched, as the types are kept apart.
    analytics.LogAdStatistics(AdUnitType::Interstitial, 1.5, info);
    EXPECT_EQ(Last()->EventType(), "ad_load");
    EXPECT_EQ(Data(Last(), "missed_count"), "2");
    EXPECT_EQ(Data(Last(), "ad_unit"), "inter-unit");
    EXPECT_EQ(analytics.SessionMissedInterCount(), 0);
    EXPECT_EQ(analytics.SessionMissedRewardedCount(), 1);
    EXPECT_EQ(Mirrored().back(), "ad_load");

    analytics.LogAdStatistics(AdUnitType::Banner, 0.5, info);
    // Missed banners are not counted, so a banner's load event leaves the field out.
    EXPECT_EQ(Data(Last(), "missed_count"), "<none>");
    // The load notice clears the counter by itself, without a statistics event.
    analytics.OnAdLoad(AdUnitType::Rewarded);
    EXPECT_EQ(analytics.SessionMissedRewardedCount(), 0);

    veko::AdsLinks::Get().logMissedOpportunity(AdUnitType::Rewarded);
    EXPECT_EQ(Last()->EventType(), "missed_opportunity");
    EXPECT_EQ(Data(Last(), "type"), "rewarded");
    analytics.LogAdRequest(AdUnitType::Banner);
    EXPECT_EQ(Last()->EventType(), "ad_request");
    EXPECT_EQ(Mirrored().back(), "ad_request");
}

TEST_F(VekoAnalyticsLoggingTest, LineItemMessagesReachAnalyticsOnlyForSamplingUsers) {
    VekoAnalytics& analytics = Start();
    veko::Veko& veko = *veko::Veko::Instance();
    const std::string fill =
        R"({"ad_type":"REWARDED_VIDEO","stepback":2,"fill_index":1,"network":"n","line":"li","duration":120})";
    const std::size_t before = Handed().size();

    veko.OnLineItemFilled(fill);  // neither kind of sampling user
    EXPECT_EQ(Handed().size(), before);

    analytics.SetStepbackSamplingUser(true);
    // Filled and failed items share one event type and differ in the status, "1" against "0". The
    // message's "REWARDED_VIDEO" becomes "rewarded".
    veko.OnLineItemFilled(fill);
    veko.OnLineItemFailed(fill);
    // An ASSERT, because the lines below index the list at `before`.
    ASSERT_EQ(TypesAfter(before), (Strings{"line_item_request", "line_item_request"}));
    EXPECT_EQ(Data(Handed()[before], "ad_type"), "rewarded");
    EXPECT_EQ(Data(Handed()[before], "status"), "1");
    EXPECT_EQ(Data(Last(), "status"), "0");
    EXPECT_EQ(Data(Last(), "duration"), "120");

    // A text that is no record: an error line, and nothing reaches analytics.
    veko.OnLineItemFilled("{not json");
    EXPECT_EQ(Handed().size(), before + 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "parse error"));

    // The sampling flag is still set here. The message lacks several fields of `fill` and is
    // accepted all the same.
    veko.OnLineItemExpired(R"({"ad_type":"INTERSTITIAL","line":"li","stepback":3})");
    EXPECT_EQ(Last()->EventType(), "ad_expired");
    EXPECT_EQ(Data(Last(), "type"), "interstitial");
}

TEST_F(VekoAnalyticsLoggingTest, StorePromotionAndRateUsReports) {
    VekoAnalytics& analytics = Start();
    analytics.LogMarketEvent("coins", 5, 0.99);
    EXPECT_EQ(Last()->EventType(), "market_purchase");
    EXPECT_EQ(Data(Last(), "id"), "5");
    // The item id may be a number or a text; both overloads write it as text under the same key.
    analytics.LogMarketEvent("skin", "sponge_red", 1.5);
    EXPECT_EQ(Data(Last(), "id"), "sponge_red");
    analytics.LogInAppPurchase("no_ads", "EUR", 2.99, true);
    EXPECT_EQ(Last()->EventType(), "iap");
    // The purchase flag is written as "1", whereas a generic event's boolean parameter becomes
    // "True".
    EXPECT_EQ(Data(Last(), "valid"), "1");
    analytics.LogCrossPromoImpression("g1", "Game", "video");
    EXPECT_EQ(Last()->EventType(), "cross_promo_impression");
    analytics.LogCrossPromoClick("g1", "Game", "video");
    EXPECT_EQ(Last()->EventType(), "cross_promo_click");
    EXPECT_EQ(Data(Last(), "game_name"), "Game");

    // The session comes first and the level second; different numbers make a swap visible.
    analytics.LogRateUsChoice(3, 12, true);
    const veko::EventPtr& choice = Last();
    EXPECT_EQ(choice->EventType(), "rate_us_choice");
    EXPECT_EQ(Data(choice, "showed_session"), "3");
    EXPECT_EQ(Data(choice, "showed_level"), "12");
    EXPECT_EQ(Data(choice, "choice"), "1");
    // No game config has been delivered in this test, so these three are the values reported
    // without one.
    EXPECT_EQ(Data(choice, "config_show_level"), "-1");
    EXPECT_EQ(Data(choice, "config_show_session"), "-1");
    EXPECT_EQ(Data(choice, "config_show_type"), "1");

    EXPECT_EQ(Mirrored(), (Strings{"market", "market", "iap", "cross_promo_impression", "cross_promo_click",
                                   "rate_us_choice"}));
}

TEST_F(VekoAnalyticsLoggingTest, TheAdsAndTheAttributionStarterReachTheFacadeThroughTheirLinks) {
    VekoAnalytics& analytics = StartWithProgress(0);
    analytics.OnImpression(AdUnitType::Interstitial);
    const veko::AdsLinks& ads = veko::AdsLinks::Get();
    // The stored record belongs to an earlier run, so this start makes it the second session.
    EXPECT_EQ(ads.amountSession(), 2);
    EXPECT_EQ(ads.firstTouchTimestamp(), 1'000);
    EXPECT_EQ(ads.sessionInterCount(), 1);
    EXPECT_EQ(ads.amountInterstitialImpressions(), 1);
    ads.logGenericEvent("inter_click");
    EXPECT_EQ(Last()->EventType(), "inter_click");

    platform::attribution::AttributionRecord attribution;
    attribution.network = "organic";
    ads.setUserAttribution(attribution);
    // Stops the test before the dereference below if no attribution was kept.
    ASSERT_TRUE(analytics.UserAttribution());
    EXPECT_EQ(analytics.UserAttribution()->network, "organic");

    // The attribution SDK's change callback reaches the same record and sends "adjust_attributed".
    attribution.network = "campaign";
    veko::AttributionStarter::AttributionChanged(attribution);
    EXPECT_EQ(analytics.UserAttribution()->network, "campaign");
    EXPECT_EQ(Last()->EventType(), "adjust_attributed");
}

// The product's own links, set where the social SDK is started: a milestone and a revenue threshold reach
// the stand-in's record.
class VekoAnalyticsSocialTest : public sdk_test::VekoAnalyticsTest {
protected:
    // The tracker outlives the test, so the clock function the test installs is taken out again
    // here.
    ~VekoAnalyticsSocialTest() override { veko::ConversionValueTracker::Instance().SetUtcNow(nullptr); }
};

TEST_F(VekoAnalyticsSocialTest, MilestonesAndRevenueThresholdsReachTheSocialSdk) {
    using platform::social::SocialSdk;
    // The first touch is set to the test's start time, which puts the impression logged below one
    // minute after it.
    veko::UserData record = veko::UserData::CreateNew(kStartUtc);
    record.SetProgress(9);
    veko::PrefsStorage::Instance().SetString(veko::Constants::AnalyticsData, record.ToJsonText());
    VekoAnalytics& analytics = Start();
    // Installs the real links and starts the SDK, so it has to come before the level events; the
    // frame lets the initialisation end.
    veko::SocialNetworkInitializer::Instance()->Init();
    world.RunFrame();
    ASSERT_TRUE(SocialSdk::Current().IsInitialized());

    analytics.LogLevelEvent(10, LevelStatus::Start);
    analytics.LogLevelEvent(10, 10, LevelStatus::Success, 0.0, {});
    using AppEvent = SocialSdk::AppEvent;
    // The level-achieved event carries the progress as its value, while the milestone's own event
    // has none.
    EXPECT_EQ(SocialSdk::Current().AppEvents(),
              (std::vector<AppEvent>{{SocialSdk::kLevelAchievedEvent, 10.0}, {"level_10", std::nullopt}}));

    gameconfig::v6::config::resources::Config answer;
    // Calling the mutable accessor is enough to make the `game` submessage present, though empty.
    answer.mutable_game();
    auto* threshold = answer.add_thresholds();
    threshold->set_percentile("0.9");
    threshold->set_value("0.5");
    // The thresholds must have arrived before the impression that is checked against them.
    veko::VekoGameConfig::Instance().OnGetGameConfigSuccess(answer);
    veko::ConversionValueTracker::Instance().SetUtcNow([] { return kStartUtc + 60'000; });
    // Revenue of 1.0 passes the threshold of 0.5, and its percentile of 0.9 shows up as "t90" in
    // the event name.
    veko::ConversionValueTracker::Instance().OnImpression(AdUnitType::Rewarded, 1.0f);
    // Two events came from the level and one from the threshold; the ASSERT also protects the
    // `back()` below.
    ASSERT_EQ(SocialSdk::Current().AppEvents().size(), 3u);
    EXPECT_EQ(SocialSdk::Current().AppEvents().back(), (AppEvent{"ad_whale_d0_pct_t90", std::nullopt}));
}

}  // namespace
