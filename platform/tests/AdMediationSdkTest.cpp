// The ad-mediation stand-in: answers arrive on the main thread after their scripted delays (never inside
// the request), fill and display failures decide the callbacks, banners load only while shown, and held
// answers wait for the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "platform/admediation/AdMediationSdk.h"

namespace {

using platform::Delivery;
using platform::admediation::AdInfo;
using platform::admediation::AdMediationSdk;
using platform::admediation::BannerPosition;
using platform::admediation::ErrorInfo;
using platform::admediation::Reward;

class AdMediationSdkTest : public ::testing::Test {
protected:
    AdMediationSdkTest() : world(std::make_shared<engine::ManualClock>()) {
        AdMediationSdk::Install(nullptr);
        Listen();
    }
    ~AdMediationSdkTest() override { AdMediationSdk::Install(nullptr); }

    // Every callback becomes one line: "<callback> <ad unit>[ <detail>]".
    void Listen() {
        // Subscriptions belong to the instance that is current at this moment. After another
        // Install the new instance has no listeners, so a test that still wants lines must call
        // Listen again.
        AdMediationSdk& s = sdk();
        s.OnSdkInitialized.Subscribe([this](const auto&) { heard.push_back("Initialized"); });
        // Builds a handler for events that carry a unit and its ad info. The label is captured by
        // value because the handler outlives this call.
        auto unit = [this](std::string name) {
            return [this, name](const std::string& id, const AdInfo&) { heard.push_back(name + " " + id); };
        };
        auto error = [this](std::string name) {
            return [this, name](const std::string& id, const ErrorInfo& e) {
                heard.push_back(name + " " + id + " " + std::to_string(e.code));
            };
        };
        s.Interstitial.Loaded.Subscribe(unit("InterLoaded"));
        s.Interstitial.LoadFailed.Subscribe(error("InterLoadFailed"));
        // Display failures pass an extra AdInfo argument, so the two-argument error handler does
        // not fit and the line is built here, in the same format.
        s.Interstitial.DisplayFailed.Subscribe(
            [this](const std::string& id, const ErrorInfo& e, const AdInfo&) {
                heard.push_back("InterDisplayFailed " + id + " " + std::to_string(e.code));
            });
        s.Interstitial.Displayed.Subscribe(unit("InterDisplayed"));
        s.Interstitial.RevenuePaid.Subscribe(unit("InterRevenue"));
        s.Interstitial.Hidden.Subscribe(unit("InterHidden"));
        s.Rewarded.Loaded.Subscribe(unit("RewardedLoaded"));
        s.Rewarded.LoadFailed.Subscribe(error("RewardedLoadFailed"));
        s.Rewarded.DisplayFailed.Subscribe([this](const std::string& id, const ErrorInfo& e, const AdInfo&) {
            heard.push_back("RewardedDisplayFailed " + id + " " + std::to_string(e.code));
        });
        s.Rewarded.Displayed.Subscribe(unit("RewardedDisplayed"));
        s.Rewarded.RevenuePaid.Subscribe(unit("RewardedRevenue"));
        s.Rewarded.ReceivedReward.Subscribe(
            [this](const std::string& id, const Reward&, const AdInfo&) { heard.push_back("Reward " + id); });
        s.Rewarded.Hidden.Subscribe(unit("RewardedHidden"));
        s.Banner.Loaded.Subscribe(unit("BannerLoaded"));
        s.Banner.LoadFailed.Subscribe(error("BannerLoadFailed"));
        s.Banner.RevenuePaid.Subscribe(unit("BannerRevenue"));
    }

    static AdMediationSdk& sdk() { return AdMediationSdk::Current(); }
    // Returns the lines heard since the last call and leaves the list empty, so each expectation
    // covers only the steps just taken.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    engine::World world;
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

TEST_F(AdMediationSdkTest, InitialisationKeepsKeyAndUnitsAndReportsAfterItsDelay) {
    sdk().SetInitSeconds(0.5);
    sdk().SetSdkKey("key-123");
    sdk().InitializeSdk({"banner", "inter", "rewarded"});
    EXPECT_FALSE(sdk().IsInitialized());
    EXPECT_TRUE(heard.empty());  // never inside the call

    // Half of the 0.5 s delay: nothing may be reported yet. The second quarter reaches the delay
    // exactly, and 0.25 has an exact binary form, so the sum does not fall short.
    world.Step(0.25);
    EXPECT_TRUE(heard.empty());
    world.Step(0.25);
    EXPECT_EQ(Take(), Lines{"Initialized"});
    EXPECT_TRUE(sdk().IsInitialized());
    EXPECT_EQ(sdk().SdkKey(), "key-123");
    EXPECT_EQ(sdk().InitializedAdUnitIds(), (Lines{"banner", "inter", "rewarded"}));
    EXPECT_EQ(sdk().InitCount(), 1);
}

// Runs both ad kinds with and without fill. A load without fill reports code 204 and leaves the
// unit not ready, while a filled one becomes ready.
TEST_F(AdMediationSdkTest, LoadsFollowTheUnitsFillAfterTheLoadDelay) {
    struct Case {
        bool rewarded;
        bool fill;
        std::string expected;
    };
    const Case cases[] = {
        {false, true, "InterLoaded u"},
        {false, false, "InterLoadFailed u 204"},
        {true, true, "RewardedLoaded u"},
        {true, false, "RewardedLoadFailed u 204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        AdMediationSdk::Install(nullptr);
        Listen();
        sdk().SetLoadSeconds(1.0);
        sdk().SetFill("u", c.fill);
        c.rewarded ? sdk().LoadRewardedAd("u") : sdk().LoadInterstitial("u");
        world.Step(0.9);
        EXPECT_TRUE(Take().empty());
        world.Step(0.1);
        EXPECT_EQ(Take(), Lines{c.expected});
        EXPECT_EQ(c.rewarded ? sdk().IsRewardedAdReady("u") : sdk().IsInterstitialReady("u"), c.fill);
        EXPECT_FALSE(sdk().IsInterstitialReady("other"));
        EXPECT_EQ(sdk().LoadCount("u"), 1);
    }
}

// Follows two overlapping shows. Display and revenue are reported at the first step, and the hide
// arrives 2 seconds later; for a rewarded ad the reward comes just before its hide.
TEST_F(AdMediationSdkTest, AShowDisplaysPaysAndHidesAfterTheShowDelay) {
    sdk().SetShowSeconds(2.0);
    sdk().MakeReady("i");
    sdk().MakeReady("r");
    sdk().ShowInterstitial("i");
    sdk().ShowRewardedAd("r");
    EXPECT_FALSE(sdk().IsInterstitialReady("i"));  // an ad serves one show
    EXPECT_FALSE(sdk().IsRewardedAdReady("r"));
    world.Step(0.0);
    EXPECT_EQ(Take(),
              (Lines{"InterDisplayed i", "InterRevenue i", "RewardedDisplayed r", "RewardedRevenue r"}));
    // Stops 0.1 s short of the 2 s show time, so a hide or reward that came early would be caught
    // here.
    world.Step(1.9);
    EXPECT_TRUE(Take().empty());
    world.Step(0.1);
    EXPECT_EQ(Take(), (Lines{"InterHidden i", "Reward r", "RewardedHidden r"}));

    // With no show time, the whole sequence fits into one step. Refusing the reward removes only
    // the reward line; revenue and hide are still reported.
    sdk().SetShowSeconds(0.0);
    sdk().SetGrantsReward("r", false);
    sdk().MakeReady("r");
    sdk().ShowRewardedAd("r");
    world.Step(0.0);
    EXPECT_EQ(Take(), (Lines{"RewardedDisplayed r", "RewardedRevenue r", "RewardedHidden r"}));
}

// The two causes are told apart by code: -1 when no ad was ready, -2 when the failure was
// scripted. The scripted failure also uses up the ready ad, so the unit must be made ready again
// before the next show.
TEST_F(AdMediationSdkTest, ShowsOfNoReadyAdOrAScriptedFailureFailToDisplay) {
    sdk().ShowInterstitial("i");
    sdk().MakeReady("r");
    sdk().FailNextDisplay("r");
    sdk().ShowRewardedAd("r");
    world.Step(0.0);
    EXPECT_EQ(Take(), (Lines{"InterDisplayFailed i -1", "RewardedDisplayFailed r -2"}));
    EXPECT_FALSE(sdk().IsRewardedAdReady("r"));

    sdk().MakeReady("r");  // the scripted failure served one show
    sdk().ShowRewardedAd("r");
    world.Step(0.0);
    EXPECT_EQ(Take(), (Lines{"RewardedDisplayed r", "RewardedRevenue r", "Reward r", "RewardedHidden r"}));
}

TEST_F(AdMediationSdkTest, ABannerLoadsOnlyWhileShownAndKeepsItsPlaceAndColour) {
    sdk().SetLoadSeconds(0.5);
    sdk().ShowBanner("b");  // not created: nothing
    world.Step(1.0);
    EXPECT_TRUE(Take().empty());

    sdk().CreateBanner("b", BannerPosition::BottomCenter);
    sdk().SetBannerBackgroundColor("b", engine::Color{0.1f, 0.2f, 0.3f, 1.0f});
    sdk().ShowBanner("b");
    // Showing a created banner starts its load, which answers after 0.5 s and reports revenue
    // along with the load.
    world.Step(0.5);
    EXPECT_EQ(Take(), (Lines{"BannerLoaded b", "BannerRevenue b"}));
    ASSERT_TRUE(sdk().BannerOf("b").backgroundColor.has_value());
    EXPECT_FLOAT_EQ(sdk().BannerOf("b").backgroundColor->g, 0.2f);
    EXPECT_EQ(sdk().BannerOf("b").position, BannerPosition::BottomCenter);

    // The refresh is requested while the banner is visible, but its answer falls due after the
    // hide. The silence shows that visibility matters when the answer arrives, not just when it is
    // asked for.
    sdk().RefreshBanner("b");
    sdk().HideBanner("b");  // hidden before the refresh answered
    world.Step(0.5);
    EXPECT_TRUE(Take().empty());
    sdk().RefreshBanner("b");  // a hidden banner does not refresh
    world.Step(0.5);
    EXPECT_TRUE(Take().empty());

    // Showing the hidden banner again starts a new load, and the unit now has no fill, so the
    // answer is a failure with code 204.
    sdk().SetFill("b", false);
    sdk().ShowBanner("b");
    world.Step(0.5);
    EXPECT_EQ(Take(), Lines{"BannerLoadFailed b 204"});

    // Destroying also ends the shown state, but the record stays readable, including its count of
    // one creation.
    sdk().DestroyBanner("b");
    EXPECT_TRUE(sdk().BannerOf("b").destroyed);
    EXPECT_FALSE(sdk().BannerOf("b").shown);
    EXPECT_EQ(sdk().BannerOf("b").createCount, 1);
}

// Held answers ignore both the clock and the load delay, and run inside ReleasePending, which
// returns how many it ran. A second release finds nothing left.
TEST_F(AdMediationSdkTest, HeldAnswersWaitForTheTestAndDieWithTheirStandIn) {
    sdk().SetDelivery(Delivery::Held);
    sdk().SetLoadSeconds(30.0);  // delays do not apply to held answers
    sdk().LoadInterstitial("i");
    world.Step(1.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(sdk().ReleasePending(), 1u);
    EXPECT_EQ(Take(), Lines{"InterLoaded i"});
    EXPECT_EQ(sdk().ReleasePending(), 0u);

    sdk().SetDelivery(Delivery::Automatic);
    sdk().LoadInterstitial("i");
    std::shared_ptr<AdMediationSdk> old = AdMediationSdk::Install(nullptr);
    EXPECT_EQ(old->Calls(), (Lines{"LoadInterstitial i", "LoadInterstitial i"}));
    old.reset();
    // Runs well past the 30 s delay. The old instance's listeners would have written to this
    // fixture, so an empty list means the answer was dropped.
    world.Step(60.0);
    EXPECT_TRUE(Take().empty());  // posted by the replaced stand-in: dropped once it is gone
}

}  // namespace
