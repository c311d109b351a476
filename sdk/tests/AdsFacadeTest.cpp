// The advertisement facade over the mediation stand-in: start-up once the SDK is ready, every
// interstitial and rewarded request completing exactly once, the rewarded cool-down on the UTC clock, the
// banner requests before and after start-up, and the paid impressions reported to attribution and
// analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/attribution/AttributionSdk.h"
#include "platform/social/SocialSdk.h"
#include "sdk/ads/MediationSdkKey.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/core/VekoCommandBuffer.h"
#include "sdk/tests/AdsTestSupport.h"

namespace {

using platform::admediation::AdInfo;
using platform::attribution::AttributionSdk;
using veko::VekoAds;
using Element = veko::VekoCommandBufferElement::Element;
using Lines = std::vector<std::string>;

// Drives VekoAds from Init through requests to their completion callbacks, with the mediation SDK
// answering on later frames. The link calls land in calls in the order they happen, so whole
// sequences are compared, not just totals. Start brings the facade up without moving time; tests
// then use Step to pass the pacing and cool-down waits or to let a shown ad finish. The command
// journal belongs to the SDK facade from the base fixture and outlives any VekoAds a test
// replaces.
class AdsFacadeTest : public sdk_test::AdsTest {
public:
    AdsFacadeTest() {
        // Copies the current settings so that the base fixture's ad unit ids survive. No rewarded
        // event token is set, and the paid-impression test depends on that.
        veko::Settings settings = veko::Settings::Instance();
        settings.AttributionAndroidAppToken = "app-token";
        settings.AttributionAndroidBannerImpressionEvent = "banner-token";
        settings.AttributionAndroidInterstitialImpressionEvent = "inter-token";
        veko::Settings::Use(settings);
        veko::AdsLinks::Get().setUserAttribution = [this](const platform::attribution::AttributionRecord& r) {
            calls.push_back("attribution " + r.network);
        };
        // Bound to this first VekoAds only: tests that replace ads do not subscribe again, so no
        // "ads requested" line comes from the new one.
        requested = ads->AdsRequested.Subscribe([this] { calls.push_back("ads requested"); });
    }

    // Init and the SDK's ready report; the wrappers' first loads are answered too.
    void Start() {
        // Both frames take zero seconds, so the pacing clock has not moved when Start returns. The
        // first frame delivers the ready report, the second the answers to the loads it set off.
        ads->Init(VekoAds::MediationMode::MoPub);
        Step(0.0);
        Step(0.0);
    }
    // Counts over the whole journal, which keeps growing, so a caller that repeats requests has to
    // compare with an earlier count.
    std::size_t Commands(Element command) const {
        const auto& all = facade->GetCommandBuffer().Commands();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.Command == command; }));
    }
    bool Logged(const std::string& fragment) const { return AnyLineContains(fragment); }

    std::unique_ptr<VekoAds> ads = std::make_unique<VekoAds>();
    engine::EventToken requested;
};

TEST_F(AdsFacadeTest, StartUpHandsTheKeyAndUnitsOverAndOnReadyStartsTheSdkPartsOnce) {
    // Debug captures the most lines, which the search for the key at the end of this test relies
    // on.
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    platform::attribution::AttributionRecord record;
    record.network = "organic";
    // The attribution arrives before start-up; the expected calls show it being passed on once the
    // SDK is ready.
    AttributionSdk::Current().ChangeAttribution(record);
    ads->Init(VekoAds::MediationMode::MoPub);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(Mediation().SdkKey().has_value());
    EXPECT_EQ(*Mediation().SdkKey(), veko::kMediationSdkKey);
    // The comparison above uses the same constant on both sides and would not notice a shortened
    // key; the length would.
    EXPECT_EQ(Mediation().SdkKey()->size(), 86u);
    EXPECT_EQ(Mediation().InitializedAdUnitIds(), (Lines{kBanner, kInter, kRewarded}));
    EXPECT_EQ(ads->Interstitial(), nullptr);  // nothing before the SDK is ready
    EXPECT_TRUE(
        Logged("[INFO]Veko/Init: Banner: banner-unit Interstitial: inter-unit Rewarded: rewarded-unit"));

    Step(0.0);
    // The order is part of the check: "ads requested" comes last, after the other start-up steps.
    EXPECT_EQ(TakeCalls(), (Lines{"post init", "app services", "attribution organic", "ads requested"}));
    EXPECT_TRUE(ads->InitComplete());
    EXPECT_TRUE(AttributionSdk::Current().Started());
    EXPECT_EQ(platform::social::SocialSdk::Current().InitCount(), 1);
    ASSERT_NE(ads->Interstitial(), nullptr);
    ASSERT_NE(ads->Rewarded(), nullptr);
    ASSERT_NE(ads->Banner(), nullptr);
    EXPECT_TRUE(facade->IsAttFlowCompleted());

    // A second consent step restarts the SDK, but the ready steps and the wrappers stay as they are.
    veko::InterstitialAd* wrapper = ads->Interstitial();
    ads->Init(VekoAds::MediationMode::MoPub);
    Step(0.0);
    EXPECT_EQ(Mediation().InitCount(), 2);
    Step(0.0);
    // The same pointer means callers that kept a wrapper from the first start-up can go on using
    // it.
    EXPECT_EQ(ads->Interstitial(), wrapper);
    const Lines afterSecond = TakeCalls();
    EXPECT_EQ(std::count(afterSecond.begin(), afterSecond.end(), "ads requested"), 0);
    EXPECT_EQ(std::count(afterSecond.begin(), afterSecond.end(), "post init"), 0);

    // Searches everything logged during both start-ups; the key must not appear in any line.
    for (const std::string& line : AllLines())
        EXPECT_EQ(line.find(std::string(veko::kMediationSdkKey)), std::string::npos) << line;
}

TEST_F(AdsFacadeTest, AnotherMediationModeMakesNoWrappersAndEveryRequestIsRefused) {
    ads->Init(VekoAds::MediationMode::Admob);
    Step(0.0);
    EXPECT_EQ(ads->Interstitial(), nullptr);
    // Start-up still finishes in this mode, so listeners are told even though there is nothing to
    // show.
    EXPECT_EQ(TakeCalls().back(), "ads requested");
    int completed = 0;
    ads->ShowInterstitial([&] { ++completed; });
    // The weights tell the outcomes apart: the interstitial adds 1 and a refused reward adds 1,
    // giving 2, while a granted reward would give 101.
    ads->ShowRewardedVideo([&](bool reward) { completed += reward ? 100 : 1; }, "hint");
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(ads->IsRewardedLoaded());
}

TEST_F(AdsFacadeTest, EveryInterstitialRequestCompletesExactlyOnce) {
    veko::Log::SetLogLevel(veko::LogLevel::Info);
    // Follows the recorder's layout of format, network, placement, revenue, creative and place;
    // std::to_string prints six decimals, so a revenue of 0.001 reads 0.001000.
    static constexpr const char* kPaid =
        "impression Interstitial StandInNetwork standin-inter-unit 0.001000 standin-creative []";
    struct Case {
        std::string name;
        std::function<void(AdsFacadeTest&)> setup;
        bool ignoreConditions;
        // True when the request is refused and the callback runs inside ShowInterstitial; false
        // when it waits for the ad to close.
        bool completesAtOnce;
        // Empty means the case has no log line to check.
        std::string logLine;
        // For a shown ad this lists the calls up to the display; the loop appends "completed" once
        // the ad has closed.
        Lines expectedCalls;
    };
    const Case cases[] = {
        {"before start-up",
         [](AdsFacadeTest&) {},
         false,
         true,
         "No registered Insterstitial Unit!",
         {"completed"}},
        {"rate-us due",
         [](AdsFacadeTest& t) {
             t.Start();
             // Set after Start, so it affects only the request. The expected calls show the
             // callback running before the prompt opens.
             veko::AdsLinks::Get().shouldShowRateUs = [] { return true; };
             veko::AdsLinks::Get().showRateUs = [&t] { t.calls.push_back("rate us"); };
         },
         false,
         true,
         "",
         {"completed", "rate us"}},
        {"too early for the pacing rules",
         [](AdsFacadeTest& t) { t.Start(); },
         false,
         true,
         "Interstitial conditions are not ready yet!",
         {"completed"}},
        {"no ad loaded",
         [](AdsFacadeTest& t) {
             // Switched off before Start so that the very first load already finds no ad.
             Mediation().SetFill(kInter, false);
             t.Start();
             // 31 seconds satisfy the pacing rules under the default configuration, leaving the
             // absent ad as the only reason to refuse.
             t.Step(31.0);
         },
         false,
         true,
         "Interstitial is not ready to be displayed",
         {"impression requested Interstitial", "missed Interstitial", "completed"}},
        {"shown",
         [](AdsFacadeTest& t) {
             t.Start();
             t.Step(31.0);
         },
         false,
         false,
         "Showing interstitial...",
         {"impression requested Interstitial", "started", kPaid}},
        {"shown, pacing ignored",
         [](AdsFacadeTest& t) {
             // A 1000-second interval and no Step after Start: the pacing rules alone would refuse
             // this request, so being shown proves they were skipped.
             SetRemote({{"veko_interstitial_interval_seconds", "1000"}});
             t.Start();
         },
         true,
         false,
         "Showing interstitial...",
         {"impression requested Interstitial", "started", kPaid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old facade goes first, while the mediation SDK it was using is still installed.
        ads.reset();
        platform::admediation::AdMediationSdk::Install(nullptr);
        ads = std::make_unique<VekoAds>();
        SetRemote({});
        // The links are shared by all cases, so the rate-us answer would otherwise turn later
        // requests into prompts as well.
        veko::AdsLinks::Get().shouldShowRateUs = {};
        c.setup(*this);
        // Cleared after the setup, whose start-up adds calls and log lines of its own.
        calls.clear();
        log.Clear();
        const std::size_t commandsBefore = Commands(Element::ShowInterstitial);

        int completions = 0;
        // Counting and recording together checks both that completion happens once and where it
        // falls among the other calls.
        ads->ShowInterstitial([&] { ++completions, calls.push_back("completed"); }, c.ignoreConditions,
                              [&] { calls.push_back("started"); });
        EXPECT_EQ(completions, c.completesAtOnce ? 1 : 0);
        EXPECT_EQ(Commands(Element::ShowInterstitial), commandsBefore + 1);  // recorded on every path
        if (!c.logLine.empty()) {
            EXPECT_TRUE(Logged(c.logLine));
        }
        Step(0.0);  // a shown ad closes
        EXPECT_EQ(completions, 1);
        // Load statistics come from the ad's loading, not from the request, so they are removed
        // before comparing. rfind with position 0 matches only at the start of the text.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::string& s) { return s.rfind("ad load", 0) == 0; }),
                    calls.end());
        if (!c.completesAtOnce) {
            Lines expected = c.expectedCalls;
            expected.push_back("completed");
            EXPECT_EQ(calls, expected);
            // It counted as displayed: the next request waits a whole (default) interval again.
            SetRemote({});
            // Only one second has passed since the display, far less than the 31 that satisfied
            // the rules before.
            Step(1.0);
            ads->ShowInterstitial();
            EXPECT_TRUE(Logged("Interstitial conditions are not ready yet!"));
        } else {
            EXPECT_EQ(calls, c.expectedCalls);
        }
    }
}

TEST_F(AdsFacadeTest, AnInterstitialThatFailsToDisplayCompletesAtOnceAndDoesNotCount) {
    Start();
    Step(31.0);
    // The ad is loaded and due, so the request gets as far as the display and fails there.
    Mediation().FailNextDisplay(kInter);
    int completions = 0;
    ads->ShowInterstitial([&] { ++completions; });
    Step(0.0);
    EXPECT_EQ(completions, 1);
    Step(2.0);                                      // the retry loads again
    ads->ShowInterstitial([&] { ++completions; });  // not held back by the pacing rules
    Step(0.0);
    EXPECT_EQ(completions, 2);
}

TEST_F(AdsFacadeTest, RewardedRequestsCoolDownForFiveSecondsOfUtcTime) {
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    std::vector<std::string> results;
    // Every answer goes into one list in the order the callbacks run, which need not be the order
    // of the requests.
    const auto request = [&] {
        ads->ShowRewardedVideo([&](bool reward) { results.push_back(reward ? "reward" : "none"); }, "hint");
    };
    request();  // no wrapper yet: refused, no command, no cool-down started
    EXPECT_EQ(Commands(Element::ShowRewarded), 0u);
    EXPECT_TRUE(Logged("[WARN]Veko/ShowRewardedVideo: No rewarded video ad registered!"));

    // Set before Start so that the wrapper exists but has nothing loaded, which separates this
    // refusal from the one above.
    Mediation().SetFill(kRewarded, false);
    Start();
    request();  // none loaded: refused, but the cool-down starts
    EXPECT_EQ(results, (Lines{"none", "none"}));
    log.Clear();
    // 4999 of the 5000 ms have passed, and the remaining 1 ms is reported rounded up as 1 second.
    Step(4.999);
    request();
    EXPECT_TRUE(Logged("[WARN]Veko/ShowRewardedVideo: Please cool down! 1 seconds Remaining"));

    Mediation().MakeReady(kRewarded);
    // 4.999 + 0.001 makes exactly 5 seconds, and the limit is open at that point. The refused
    // request in between did not restart the wait.
    Step(0.001);  // 5000 ms after the last accepted request
    request();
    log.Clear();
    // No time has passed since the accepted request, so the full five seconds are still to go.
    request();
    EXPECT_TRUE(Logged("Please cool down! 5 seconds Remaining"));
    Step(0.0);  // the video ends with its reward
    // The last "none" belongs to the request made after the video started; the reward comes later
    // because it waits for the video to end.
    EXPECT_EQ(results, (Lines{"none", "none", "none", "none", "reward"}));
    // Five requests were made and four recorded: those refused by the cool-down count, the one
    // before start-up does not.
    EXPECT_EQ(Commands(Element::ShowRewarded), 4u);
}

TEST_F(AdsFacadeTest, BannerRequestsBeforeStartUpAreKeptOrDroppedAndShownOnce) {
    std::vector<std::string> heights;
    // Takes name by value because the returned lambda outlives this call; heights is captured by
    // reference and lives for the whole test.
    const auto callback = [&](std::string name) {
        return [&heights, name](float h) {
            heights.push_back(name + " " + std::to_string(static_cast<int>(h)));
        };
    };
    ads->ShowBanner(callback("dropped"));
    // Cancels the kept request, so start-up neither shows nor creates a banner.
    ads->HideBanner();
    Start();
    EXPECT_FALSE(ads->IsBannerShowing());
    EXPECT_EQ(Mediation().BannerOf(kBanner).createCount, 0);

    ads = std::make_unique<VekoAds>();
    ads->ShowBanner(callback("first"));
    ads->ShowBanner(callback("second"));  // replaces the first
    Start();
    EXPECT_TRUE(ads->IsBannerShowing());
    // A single entry: the replaced request gets no callback, not even with the same height.
    EXPECT_EQ(heights, Lines{"second 50"});

    veko::Log::SetLogLevel(veko::LogLevel::Info);
    // "again" does not appear among the heights below, so a request made while the banner is
    // showing drops its callback.
    ads->ShowBanner(callback("again"));
    EXPECT_TRUE(Logged("[INFO]Veko/ShowBanner: Banner is already showing!"));
    ads->HideBanner();
    EXPECT_TRUE(Logged("[INFO]Veko/HideBanner: Hiding banner..."));
    ads->HideBanner();
    EXPECT_TRUE(Logged("[INFO]Veko/HideBanner: Banner is not showing!"));
    ads->ShowBanner(callback("third"));
    Step(0.0);
    EXPECT_EQ(heights, (Lines{"second 50", "third 50"}));

    ads->DestroyBanner();
    EXPECT_TRUE(ads->IsBannerShowing());  // the facade's own flag stays
    log.Clear();
    ads->ShowBanner(callback("none"));
    ads->HideBanner();
    // The flag still says showing, yet both requests stop at the absent banner unit; comparing the
    // whole list shows nothing else was logged at this level.
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (Lines{"[INFO]Veko/ShowBanner: No registered banner unit!",
                     "[INFO]Veko/HideBanner: No registered banner unit!"}));
}

TEST_F(AdsFacadeTest, PaidImpressionsReachAttributionAndAnalyticsWhenTheirFormatHasAToken) {
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    Start();
    calls.clear();
    // The placement is left empty on purpose and the network placement is filled, so the checks
    // below can tell which of the two each report uses.
    AdInfo info{kInter, "NetA", "net-placement", std::nullopt, "creative-7", 0.25};
    Mediation().SetAdInfo(kInter, info);
    Step(31.0);
    ads->ShowInterstitial();
    Step(0.0);  // displayed: its revenue is paid

    const auto& tracked = AttributionSdk::Current().TrackedEvents();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].eventToken, "inter-token");
    using Parameter = std::pair<std::string, std::string>;
    // An absent placement is sent as the text NULL instead of being left out, so every event has
    // the same five parameters in the same order.
    EXPECT_EQ(tracked[0].callbackParameters, (std::vector<Parameter>{{"network", "NetA"},
                                                                     {"placement", "NULL"},
                                                                     {"network_placement", "net-placement"},
                                                                     {"creative_identifier", "creative-7"},
                                                                     {"version", "4.2.2"}}));
    // Searched for instead of compared as a whole, since the request and the loads add calls of
    // their own.
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "impression Interstitial NetA net-placement 0.250000 creative-7 []"),
              calls.end());

    // The rewarded format has no token: neither an attribution event nor an analytics impression.
    calls.clear();
    log.Clear();
    // Called directly instead of through a shown video, to isolate the handling of the format
    // without a token. The tracked count stays at the one interstitial event.
    ads->AdRevenuePaidEvent(kRewarded, Mediation().InfoOf(kRewarded));
    EXPECT_EQ(AttributionSdk::Current().TrackedEvents().size(), 1u);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Logged("[DEBUG]Veko/AdRevenuePaidEvent: Tracked Rewarded impression event."));

    // info still names the interstitial unit, so the refusal shows that the unit passed as the
    // first argument is what gets looked up.
    ads->AdRevenuePaidEvent("someone-else", info);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "[ERROR]Veko/AdRevenuePaidEvent: Unknown ad unit impression"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdsFacadeTest, RewardedReadinessReportsAMissedOpportunityOnlyWhenAsked) {
    // Without the argument this is a plain question, so polling it does not inflate the
    // missed-opportunity count.
    EXPECT_FALSE(ads->IsRewardedLoaded());
    EXPECT_TRUE(calls.empty());
    // With true, a negative answer is also reported as missed, even before start-up when no
    // wrapper exists.
    EXPECT_FALSE(ads->IsRewardedLoaded(true));
    EXPECT_EQ(TakeCalls(), Lines{"missed Rewarded"});
    Start();
    EXPECT_TRUE(ads->IsRewardedLoaded(true));
    EXPECT_TRUE(ads->IsInterstitialAvailable());
    EXPECT_FALSE(ads->IsRewardedShowing());
}

}  // namespace
