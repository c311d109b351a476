// The game's advertisement pacing (AdsController) over the SDK's ads facade with the mediation stand-in, and
// its analytics bridge (AnalyticsController) as seen in the events the SDK's transport holds while offline.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSettings.h"
#include "game/core/GameplayEvents.h"
#include "game/level/LevelsManager.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/tests/AdsTestSupport.h"

namespace {

using Gameplay::AdsController;
using Gameplay::GameplayEvents;
using Gameplay::GameSettings;
using veko::VekoAds;

class GameServices : public sdk_test::AdsTest {
protected:
    GameServices() {
        GameSettings::ResetToDefaults();
        engine::DeviceFacts offline = engine::Device::Facts();
        offline.reachability = engine::NetworkReachability::NotReachable;
        // The current facts are copied and only the reachability is changed. This happens in the
        // constructor, so the device is offline before a test body can create any event.
        engine::Device::SetFacts(offline);
        // Some checks count or search log lines, so messages at info level have to get through.
        veko::Log::SetLogLevel(veko::LogLevel::Info);
    }
    ~GameServices() override { GameSettings::ResetToDefaults(); }

    // The facade's wrappers made and their first ads loaded.
    void StartAds() {
        VekoAds::Instance().Init(VekoAds::MediationMode::MoPub);
        // The two frames of zero length let waiting work run without using up game time; the full
        // second after them is for the loading.
        Step(0.0);
        Step(0.0);
        Step(1.0);
    }
    void Run(double seconds) {
        // Rounds to the nearest number of half-second frames, so 10 s gives 20.
        for (int i = 0; i < static_cast<int>(seconds / 0.5 + 0.5); ++i)
            Step(0.5);
    }
    // Frames of 0.05 s until `seconds` have passed; the times at which `counter` grew.
    std::vector<double> Watch(const int& counter, double seconds) {
        std::vector<double> at;
        // Growth is counted from the value at the call, so earlier events are left out. The
        // counter is a reference that a subscriber raises while the frames run; if it grows by two
        // in one frame, that time is listed twice. Times are frame ends, so their resolution is
        // 0.05 s.
        int seen = counter;
        for (int i = 1; i <= static_cast<int>(seconds / 0.05 + 0.5); ++i) {
            Step(0.05);
            for (; seen < counter; ++seen)
                at.push_back(i * 0.05);
        }
        return at;
    }
    int Count(const std::string& fragment) const {
        const auto lines = AllLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(GameServices, LevelEndInterstitialsComeAfterTheGamesDelays) {
    struct Case {
        bool won;
        float adDelay;
        bool onFail;
        std::vector<double> requests;  // when the facade was asked, seconds after the level end
    };
    // A win asks 0.1 s after the configured delay: 0.85 gives 0.95 and 0 gives 0.1. A loss asks at
    // 1.4 s, and not at all when ShowInterstitialOnFail is off.
    const Case cases[] = {
        {true, 0.85f, true, {0.95}},
        {true, 0.0f, true, {0.1}},
        {false, 0.85f, true, {1.4}},
        {false, 0.85f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.won ? "won" : "lost") + " delay " + std::to_string(c.adDelay));
        GameSettings::AdDelayOnLevelEnd = c.adDelay;
        GameSettings::ShowInterstitialOnFail = c.onFail;
        // Settings are written first and the controller is made anew for each case, so no pending
        // request or flag is carried from one case to the next.
        AdsController ads;
        int completed = 0;
        ads.OnInterShowedSuccessfully.Subscribe([&] { ++completed; });
        // Without an interstitial unit every request is refused at once, with its line.
        int requests = 0;
        // The log keeps growing over all cases, so each case subtracts the lines that were there
        // before its level end.
        const int before = Count("No registered Insterstitial Unit!");
        (c.won ? GameplayEvents::OnLevelSuccessful : GameplayEvents::OnLevelFailed).Raise();
        std::vector<double> at;
        // 40 frames of 0.05 s watch for 2 s, past the latest expected request at 1.4 s, so a late
        // second request would be noticed too.
        for (int i = 1; i <= 40; ++i) {
            Step(0.05);
            const int now = Count("No registered Insterstitial Unit!") - before;
            for (; requests < now; ++requests)
                at.push_back(i * 0.05);
        }
        // The sizes must agree before the loop, which uses the same index for both lists.
        ASSERT_EQ(at.size(), c.requests.size());
        for (std::size_t i = 0; i < at.size(); ++i)
            EXPECT_NEAR(at[i], c.requests[i], 1e-6);
        // StartAds was not called here and the request is refused, yet the win still raises the
        // event: it stands for a request made, not for an ad that was seen.
        EXPECT_EQ(completed, c.won ? 1 : 0) << "only the won level's request is announced";
    }
}

TEST_F(GameServices, ARewardedContinueSkipsExactlyTheNextLevelEndInterstitial) {
    StartAds();
    AdsController ads;
    int rewardedEvents = 0;
    ads.OnRewardedWatchedSuccessfully.Subscribe([&] { ++rewardedEvents; });
    int interEvents = 0;
    ads.OnInterShowedSuccessfully.Subscribe([&] { ++interEvents; });

    std::vector<bool> results;
    // This placement differs from kContinueLevelPlacement, so the reward is paid out and announced
    // but leaves the skip flag alone.
    ads.ShowRewardedVideo([&](bool reward) { results.push_back(reward); }, "提示");
    Run(10.0);  // shown, closed, the next one loaded
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(rewardedEvents, 1);
    EXPECT_FALSE(ads.IsWatchedRewarded()) << "only \"Continue Level\" sets the skip";

    // An empty function is passed as the completion. The controller must cope with it and still
    // raise its event and set the flag.
    ads.ShowRewardedVideo({}, std::string(AdsController::kContinueLevelPlacement));  // no completion given
    Run(10.0);
    EXPECT_EQ(rewardedEvents, 2);
    EXPECT_TRUE(ads.IsWatchedRewarded());

    GameplayEvents::OnLevelSuccessful.Raise();
    // The win uses up the flag instead of asking for an ad, so the skip covers one level end and
    // the next win is back to normal.
    EXPECT_TRUE(Watch(interEvents, 2.0).empty()) << "the first win after it shows nothing";
    EXPECT_FALSE(ads.IsWatchedRewarded());
    GameplayEvents::OnLevelSuccessful.Raise();
    EXPECT_EQ(Watch(interEvents, 2.0).size(), 1u) << "the second asks again";
}

TEST_F(GameServices, AnalyticsBridgeReportsLevelsUndoAndTheFirstRewardedOncePerInstall) {
    AdsController ads;
    // The bridge refers to the ads controller and is declared after it, so it is destroyed first.
    const auto bridge = std::make_unique<Gameplay::AnalyticsController>(ads);
    // The stored index 4 is what comes back below as "progress" and as the interstitial's "Player
    // Level".
    engine::Prefs::Store().SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 4);

    GameplayEvents::OnLevelStarted.Raise();
    // 50 frames of 0.25 s make 12.5 s. A quarter is exact in binary, so the sum has no rounding
    // error and the duration can be compared as text.
    for (int i = 0; i < 50; ++i)
        Step(0.25);  // 12.5 s of play
    // The accuracy is set before the failure is raised, because the level event picks it up at
    // that moment.
    GameplayEvents::SetNoSnapAccuracy(83.0f);
    GameplayEvents::OnLevelFailed.Raise();
    GameplayEvents::OnUndo.Raise();
    ads.OnRewardedWatchedSuccessfully.Raise();
    ads.OnRewardedWatchedSuccessfully.Raise();
    ads.OnInterShowedSuccessfully.Raise();

    veko::VekoGRPC* transport = veko::VekoGRPC::Instance();
    ASSERT_NE(transport, nullptr);
    // These are plain pointers to events that the transport owns, good only while it keeps them in
    // its list.
    std::vector<const veko::EventBase*> held;
    for (const veko::EventPtr& e : transport->FailedEvents())
        held.push_back(e.get());
    const auto find = [&](const std::string& type) -> const veko::EventBase* {
        const auto it = std::find_if(held.begin(), held.end(),
                                     [&](const veko::EventBase* e) { return e->EventType() == type; });
        return it != held.end() ? *it : nullptr;
    };
    const auto data = [](const veko::EventBase* e, const char* key) {
        const auto* value = e != nullptr ? e->EventData().Find(key) : nullptr;
        return value != nullptr && *value ? **value : std::string("<none>");
    };
    std::vector<const veko::EventBase*> levels;
    std::copy_if(held.begin(), held.end(), std::back_inserter(levels),
                 [](const veko::EventBase* e) { return e->EventType() == "level_event"; });
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(data(levels[0], "status"), "2");  // start
    EXPECT_EQ(data(levels[1], "status"), "0");  // fail
    EXPECT_EQ(data(levels[1], "progress"), "4");
    EXPECT_EQ(data(levels[1], "Accuracy"), "83");
    EXPECT_EQ(data(levels[1], "Calculated Level Duration"), "12.5");
    // The same key has two sources: the undo event carries the current level id plus one, while
    // the interstitial event carries the stored player index.
    EXPECT_EQ(data(find("Undo Button Pressed"), "Player Level"),
              std::to_string(Gameplay::LevelsManager::CurrentLevelID() + 1));
    EXPECT_EQ(data(find("Inter showed successfully"), "Player Level"), "4");
    // The rewarded event was raised twice above, but only the first may be reported.
    EXPECT_EQ(std::count_if(
                  held.begin(), held.end(),
                  [](const veko::EventBase* e) { return e->EventType() == "one_rewarded_watched_event"; }),
              1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "AnalyticsController => inter_count: 1"));

    // Another run of the same install sends it no more; a deleted key sends it again.
    const auto again = std::make_unique<Gameplay::AnalyticsController>(ads);
    log.Clear();
    ads.OnRewardedWatchedSuccessfully.Raise();
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "one_rewarded_watched_event"));
    // Removing the key is enough to have the event sent again, so the memory of it lies in the
    // prefs and not in the controllers.
    engine::Prefs::Store().DeleteKey(std::string(Gameplay::AnalyticsController::kWatchedRewardedKey));
    ads.OnRewardedWatchedSuccessfully.Raise();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "AnalyticsController => one_rewarded_watched_event"));
}

// A win's level event: progress already counts the win, level is the id of the level won, and the accuracy
// and the duration since the start come along.
TEST_F(GameServices, AnalyticsBridgeReportsAWinWithTheLevelIdAccuracyAndDuration) {
    GameSettings::LevelOrder = {11, 22, 33, 44, 55, 66};
    auto* levels = engine::GameObject::Create("Levels")->AddComponent<Gameplay::LevelsManager>();
    engine::Prefs::Store().SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 4);
    // Index 4 counts from zero and picks the fifth entry, 55. The ids differ from the index, so
    // mixing up the two would show.
    ASSERT_EQ(levels->GetCurrentLevelID(), 55);
    AdsController ads;
    const auto bridge = std::make_unique<Gameplay::AnalyticsController>(ads);

    GameplayEvents::OnLevelStarted.Raise();
    // 29 frames of 0.25 s make 7.25 s, again exact enough to compare as text.
    for (int i = 0; i < 29; ++i)
        Step(0.25);  // 7.25 s of play
    GameplayEvents::SetNoSnapAccuracy(91.0f);
    // Storing the win moves the index from 4 to 5, where the order holds 66. The event must still
    // name 55, the level just won, while its progress is already 5.
    levels->OnLevelSuccessful();  // the flow stores the win before it raises the event
    GameplayEvents::OnLevelSuccessful.Raise();

    const auto* transport = veko::VekoGRPC::Instance();
    ASSERT_NE(transport, nullptr);
    std::vector<const veko::EventBase*> wins;
    for (const veko::EventPtr& e : transport->FailedEvents()) {
        const auto* status = e->EventData().Find("status");
        // The level's start is held in the same list as a level event with status 2, so the status
        // has to be checked to single out the win.
        if (e->EventType() == "level_event" && status != nullptr && *status && **status == "1")
            wins.push_back(e.get());
    }
    ASSERT_EQ(wins.size(), 1u);
    const auto data = [&](const char* key) {
        const auto* value = wins[0]->EventData().Find(key);
        return value != nullptr && *value ? **value : std::string("<none>");
    };
    EXPECT_EQ(data("progress"), "5");
    EXPECT_EQ(data("level"), "55");
    EXPECT_EQ(data("Accuracy"), "91");
    EXPECT_EQ(data("Calculated Level Duration"), "7.25");
}

}  // namespace
