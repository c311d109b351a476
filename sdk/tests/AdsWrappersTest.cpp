// The ad unit wrappers over the mediation stand-in: the logarithmic reload back-off on the manual clock,
// the unit filter, the one-shot completions (also when a completion starts the next show), the reward flag
// of a show, and the banner's shown, showing and hiding signals.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/BannerAd.h"
#include "sdk/ads/MediationBanner.h"
#include "sdk/ads/MediationInterstitial.h"
#include "sdk/ads/MediationRewarded.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/tests/AdsTestSupport.h"

namespace {

using platform::admediation::AdInfo;
using platform::admediation::ErrorInfo;
using veko::BannerAd;
using veko::MediationBanner;
using veko::MediationInterstitial;
using veko::MediationRewarded;
using veko::RewardedAd;

class AdsWrappersTest : public sdk_test::AdsTest {};

TEST_F(AdsWrappersTest, FailedLoadsBackOffLogarithmicallyAndASuccessResetsTheCount) {
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    Mediation().SetFill(kInter, false);
    MediationInterstitial inter(kInter, true);
    EXPECT_EQ(Mediation().LoadCount(kInter), 1);  // the first request goes out at once
    Step(0.0);                                    // its failure arrives

    // ln 2, ln 3, ln 4 seconds of game time, in whole microseconds.
    const double waits[] = {0.693147, 1.098612, 1.386294};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i == 2)
            Mediation().SetFill(kInter, true);
        Step(waits[i] - 0.000001);
        EXPECT_EQ(Mediation().LoadCount(kInter), i + 1);
        Step(0.000001);
        EXPECT_EQ(Mediation().LoadCount(kInter), i + 2);
    }
    EXPECT_TRUE(inter.IsLoaded());
    EXPECT_EQ(inter.RetryCount(), 0);
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/Backoff: Backing off for 0.6931472s: inter-unit"));
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/Backoff: Requesting ad inter-unit after 1.0986123s"));

    inter.Show();
    Step(0.0);  // shown and closed: the next request goes out at once
    EXPECT_EQ(Mediation().LoadCount(kInter), 5);
}

TEST_F(AdsWrappersTest, CallbacksOfAnotherUnitChangeNothing) {
    Mediation().SetDelivery(platform::Delivery::Held);
    MediationInterstitial inter(kInter, true);
    MediationRewarded rewarded(kRewarded, true);
    int completions = 0;
    inter.OnComplete.Add([&](bool) { ++completions; });
    rewarded.OnComplete.Add([&](bool) { ++completions; });

    const AdInfo info{"other", "net", std::nullopt, std::nullopt, std::nullopt, 0.0};
    Mediation().Interstitial.Loaded.Raise("other", info);
    Mediation().Interstitial.Hidden.Raise("other", info);
    Mediation().Interstitial.LoadFailed.Raise("other", ErrorInfo{1, "x"});
    Mediation().Rewarded.Loaded.Raise("other", info);
    Mediation().Rewarded.Hidden.Raise("other", info);
    Mediation().Rewarded.DisplayFailed.Raise("other", ErrorInfo{1, "x"}, info);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(inter.RetryCount(), 0);
    EXPECT_TRUE(rewarded.IsFetching());
    EXPECT_TRUE(calls.empty());  // no load statistics either
}

TEST_F(AdsWrappersTest, AnInterstitialShowCompletesOnceWhenItClosesOrFailsToDisplay) {
    MediationInterstitial inter(kInter, true);
    Step(0.0);
    ASSERT_TRUE(inter.IsLoaded());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ad load Interstitial 0.000000 inter-unit"});

    std::vector<std::string> heard;
    // The first completion starts the next show: its handler must wait for that show, not be dropped.
    inter.OnComplete.Add([&](bool displayed) {
        heard.push_back(std::string("first ") + (displayed ? "closed" : "failed"));
        inter.OnComplete.Add(
            [&](bool again) { heard.push_back(std::string("second ") + (again ? "closed" : "failed")); });
    });
    int showing = 0;
    inter.OnShowing.Subscribe([&] { ++showing; });
    inter.Show();
    EXPECT_EQ(showing, 1);
    Step(0.0);
    EXPECT_EQ(heard, std::vector<std::string>{"first closed"});
    ASSERT_EQ(inter.OnComplete.Count(), 1u);  // the handler added meanwhile waits for the next show

    Step(0.0);  // the reload after the close
    ASSERT_TRUE(inter.IsLoaded());
    Mediation().FailNextDisplay(kInter);
    inter.Show();
    Step(0.0);
    // A display failure ends that show at once and retries the load with the back-off.
    EXPECT_EQ(heard, (std::vector<std::string>{"first closed", "second failed"}));
    EXPECT_EQ(inter.RetryCount(), 1);
}

TEST_F(AdsWrappersTest, ARewardedShowCompletesWithWhetherTheRewardArrivedBeforeItsClose) {
    MediationRewarded rewarded(kRewarded, true);
    int loadedSignals = 0;
    const engine::EventToken token = RewardedAd::OnRewardedLoaded().Subscribe([&] { ++loadedSignals; });
    Step(0.0);
    ASSERT_TRUE(rewarded.IsLoaded());
    EXPECT_FALSE(rewarded.IsFetching());
    EXPECT_EQ(loadedSignals, 1);

    std::vector<bool> results;
    Mediation().SetGrantsReward(kRewarded, false);
    rewarded.OnComplete.Add([&](bool reward) { results.push_back(reward); });
    rewarded.Show();
    Step(0.0);
    Step(0.0);  // the reload that the close started
    ASSERT_TRUE(rewarded.IsLoaded());
    Mediation().SetGrantsReward(kRewarded, true);
    rewarded.OnComplete.Add([&](bool reward) { results.push_back(reward); });
    rewarded.Show();
    Step(0.0);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(log.Messages(engine::LogType::Log).back(), "Received Reward: True");

    Step(0.0);
    Mediation().FailNextDisplay(kRewarded);
    rewarded.OnComplete.Add([&](bool reward) { results.push_back(reward); });
    rewarded.Show();
    Step(0.0);
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));  // a display failure: false at once
    RewardedAd::OnRewardedLoaded().Unsubscribe(token);
}

TEST_F(AdsWrappersTest, ARewardedWrapperRequestsNothingWhileAnAdIsReadyOrALoadIsUnderWay) {
    Mediation().MakeReady(kRewarded);
    MediationRewarded ready(kRewarded, true);
    EXPECT_EQ(Mediation().LoadCount(kRewarded), 0);

    Mediation().SetDelivery(platform::Delivery::Held);
    MediationRewarded fetching("other-rewarded", true);
    ASSERT_TRUE(fetching.IsFetching());
    fetching.Request();  // the load never answered: skipped
    EXPECT_EQ(Mediation().LoadCount("other-rewarded"), 1);
}

TEST_F(AdsWrappersTest, ABannerReportsItsHeightOnceAndShowsOrHidesItsBackground) {
    int showing = 0;
    int hiding = 0;
    const engine::EventToken on = BannerAd::OnBannerShowing().Subscribe([&] { ++showing; });
    const engine::EventToken off = BannerAd::OnBannerHiding().Subscribe([&] { ++hiding; });
    std::vector<float> heights;
    {
        MediationBanner banner(kBanner);
        EXPECT_EQ(Mediation().LoadCount(kBanner), 0);  // nothing loads before Show

        // A load while not showing: the shown callback runs, the background stays hidden.
        banner.OnAdShown.Add([&](float h) { heights.push_back(h); });
        Mediation().Banner.Loaded.Raise(kBanner, Mediation().InfoOf(kBanner));
        EXPECT_EQ(heights, std::vector<float>{50.0f});
        EXPECT_EQ(showing, 0);

        banner.OnAdShown.Add([&](float h) { heights.push_back(h); });
        banner.Show();
        EXPECT_EQ(Mediation().BannerOf(kBanner).position,
                  platform::admediation::BannerPosition::BottomCenter);
        ASSERT_TRUE(Mediation().BannerOf(kBanner).backgroundColor.has_value());
        EXPECT_FLOAT_EQ(Mediation().BannerOf(kBanner).backgroundColor->b, 0.6f);
        Step(0.0);
        Mediation().RefreshBanner(kBanner);
        Step(0.0);
        EXPECT_EQ(heights, (std::vector<float>{50.0f, 50.0f}));  // the refresh finds no callback
        EXPECT_EQ(showing, 2);                                   // but shows the background again

        Mediation().Banner.LoadFailed.Raise(kBanner, ErrorInfo{204, "No Fill"});
        EXPECT_EQ(hiding, 1);

        banner.Hide();
        EXPECT_EQ(hiding, 2);
        EXPECT_FALSE(Mediation().BannerOf(kBanner).shown);
        banner.Destroy();  // hidden: the SDK's banner is not destroyed
        EXPECT_EQ(hiding, 3);
        EXPECT_FALSE(Mediation().BannerOf(kBanner).destroyed);
    }
    MediationBanner shown(kBanner);
    shown.Show();
    shown.Destroy();
    EXPECT_TRUE(Mediation().BannerOf(kBanner).destroyed);
    BannerAd::OnBannerShowing().Unsubscribe(on);
    BannerAd::OnBannerHiding().Unsubscribe(off);
}

TEST_F(AdsWrappersTest, ADestroyedWrapperIgnoresLaterCallbacksAndItsBackOff) {
    Mediation().SetFill(kInter, false);
    auto inter = std::make_unique<MediationInterstitial>(kInter, true);
    int failures = 0;
    inter->OnAdFailed.Subscribe([&] { ++failures; });
    Step(0.0);
    ASSERT_EQ(failures, 1);  // a back-off now waits
    inter->Destroy();
    inter.reset();
    Step(5.0);
    EXPECT_EQ(Mediation().LoadCount(kInter), 1);
    Mediation().Interstitial.LoadFailed.Raise(kInter, ErrorInfo{204, "No Fill"});  // reaches no one
}

}  // namespace
