// The boot scene on the manual clock: the remote fetch's outcomes, the 8 s limit, the settings it copies, the
// SDK start, the loading bar and the change to the game scene; the social SDK's starter; the game scene's
// pictures drawn while it waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "game/boot/BootScene.h"
#include "game/boot/SceneLoader.h"
#include "game/boot/SplashScreenView.h"
#include "game/boot/fbman.h"
#include "game/content/ContentTextures.h"
#include "game/content/PreparedTextures.h"
#include "game/core/GameManager.h"
#include "game/scene/GameScene.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/panels/PanelSprites.h"
#include "game/tests/GameTestSupport.h"
#include "game/ui/HudSprites.h"
#include "platform/appservices/AppServices.h"
#include "platform/social/SocialSdk.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Veko.h"

namespace {

using platform::appservices::AppServices;
using platform::appservices::FetchFailureReason;
using platform::appservices::FetchStatus;
using platform::social::SocialSdk;

constexpr double kFrame = 0.25;  // exact in binary: summed waits hit the limits exactly

// Every remote setting of the game (a missing one ends the reading), the pass mark changed.
std::vector<int> RemoteLevelOrder() {
    std::vector<int> order = Gameplay::GameSettings::DefaultLevelOrder();
    std::reverse(order.begin(), order.end());  // as long as the built-in one: room for every trial
    return order;
}

platform::appservices::ConfigValues RemoteSettings() {
    std::string order;
    for (const int id : RemoteLevelOrder())
        order += (order.empty() ? "[" : ",") + std::to_string(id);
    return {{"Level_Order", order + "]"},
            {"SkinsOrderNumbered", "[2,5,4,1,3]"},
            {"LevelToUnlockSkin", "[2,2,2,2,2,2,2,2]"},
            {"PoolsideLevelOrder", "[89,50,58]"},
            {"GroceryLevelOrder", "[91,4,67]"},
            {"FashionLevelOrder", "[54,52,8]"},
            {"CozyLevelOrder", "[43,46,72]"},
            {"KitchenLevelOrder", "[56,28,33]"},
            {"MinAccuracyToPassLevel", "55"},
            {"IsReferenceImageOn", "1"},
            {"DontShowInterAfterRewarded", "1"},
            {"IsReferenceImageBlack", "0"},
            {"IsWoodLightColor", "0"},
            {"ShowInterstitialOnFail", "1"},
            {"IsSoundEnabled", "1"},
            {"UseNewSqueezeSystem", "1"},
            {"AdDelayOnLevelEnd", "0.85"},
            {"FirstTouchSnapThreshold", "0"},
            {"TotalSnapThreshold", "2"},
            {"LoseItYield", "2.14"},
            {"FreeSkinLevel", "2"}};
}

class BootScene : public gametest::GameWorldTest {
protected:
    BootScene() {
        AppServices::Install(std::make_shared<AppServices>());
        SocialSdk::Install(std::make_shared<SocialSdk>());
        Gameplay::RegisterBootScene(world);
        Gameplay::RegisterGameScene(world);
    }
    ~BootScene() override {
        AppServices::Install(nullptr);
        SocialSdk::Install(nullptr);
    }

    platform::appservices::RemoteConfig& Remote() { return AppServices::Current().Remote(); }
    // "corrupt_remote_data" events in the app-services analytics, each checked to carry no parameters.
    static int CorruptReports() {
        int reports = 0;
        for (const auto& event : AppServices::Current().Analytics().Events()) {
            if (event.name != Gameplay::GameSettings::kCorruptRemoteDataEvent)
                continue;
            EXPECT_TRUE(event.parameters.empty());
            ++reports;
        }
        return reports;
    }
    Core::SceneLoader* Loader() { return engine::Object::FindObjectOfType<Core::SceneLoader>(); }
    bool InGame() { return engine::Object::FindObjectOfType<GameManager>() != nullptr; }

    // Frames of kFrame: a single long step would be cut to the engine's longest frame.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame)
            world.Step(kFrame);
    }
    void Boot() {
        world.Scenes().LoadScene(Gameplay::kBootSceneName);
        world.Step(kFrame);  // built at the end of this frame
    }
    // Steps until the loader has begun the change; the seconds it took from now.
    double UntilChange(double limit = 20.0) {
        double waited = 0.0;
        while (!Loader()->IsCompleted() && waited < limit) {
            world.Step(kFrame);
            waited += kFrame;
        }
        return waited;
    }
};

TEST_F(BootScene, ASuccessfulFetchSetsTheRemoteSettingsThenTheGameLoadsAfterItsDelays) {
    Remote().SetServerValues(RemoteSettings());
    Boot();
    EXPECT_LE(UntilChange(), 5 * kFrame) << "ready once the fetched values are active";
    EXPECT_TRUE(Loader()->IsRemoteFetched());
    EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 55);
    EXPECT_EQ(Gameplay::GameSettings::LevelOrder, RemoteLevelOrder());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "corrupt")) << "every key was read";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "SceneLoader Finished!!!"));
    EXPECT_NE(engine::Object::FindObjectOfType<veko::Veko>(), nullptr) << "the SDK was started";

    auto* bar = engine::Object::FindObjectOfType<SplashScreenView>()->loadingBar;
    Run(1.0);
    EXPECT_LT(bar->FillAmount(), 1.0f);
    Run(0.25);  // 1.25 s after the change
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_FALSE(InGame());
    Run(0.25);  // 1.5 s: the load runs at the end of this frame
    EXPECT_TRUE(InGame());
    ASSERT_NE(Loader(), nullptr) << "the loader outlives the boot scene";
    EXPECT_EQ(engine::Object::FindObjectOfType<SplashScreenView>(), nullptr);
    Run(30.0);
    EXPECT_TRUE(InGame()) << "the change happens once";
}

// The desktop build's "server" answers with assets/RemoteConfig.json: it must stay a complete, valid set of
// the game's remote settings, equal to the built-in ones.
TEST_F(BootScene, TheShippedRemoteSettingsAreReadWholeAndMatchTheDefaults) {
    std::string whyNot;
    ASSERT_TRUE(Remote().LoadServerValuesFile("assets/RemoteConfig.json", &whyNot)) << whyNot;
    Gameplay::GameSettings::MinAccuracyToPassLevel = 1;  // the file must set it back
    Boot();
    UntilChange();
    EXPECT_TRUE(Loader()->IsRemoteFetched());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "corrupt")) << "every key was read";
    EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 70);
    EXPECT_EQ(Gameplay::GameSettings::LevelOrder, Gameplay::GameSettings::DefaultLevelOrder());
}

// A remote configuration whose skin order keeps four of the six skins, with an unlock level for each of the
// three after the first: accepted whole, and the skins model and the level order follow it.
TEST_F(BootScene, ARemoteSkinOrderThatLeavesSkinsOutIsAppliedWithTheKeysAfterIt) {
    platform::appservices::ConfigValues remote = RemoteSettings();
    remote["SkinsOrderNumbered"] = "[2,5,4]";
    remote["LevelToUnlockSkin"] = "[2,2,2]";
    remote["MinAccuracyToPassLevel"] = "50";
    Remote().SetServerValues(remote);
    Boot();
    UntilChange();
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "corrupt"));
    EXPECT_EQ(CorruptReports(), 0);
    EXPECT_EQ(Gameplay::GameSettings::SkinsOrderNumbered, (std::vector<int>{2, 5, 4}));
    EXPECT_EQ(Gameplay::GameSettings::LevelToUnlockSkin, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 50);
    EXPECT_EQ(Gameplay::GameSettings::FreeSkinLevel, 2) << "read to the last key";
    Run(1.5);
    ASSERT_TRUE(InGame());
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    ASSERT_NE(skins, nullptr);
    std::vector<std::string> names;
    for (const auto& skin : skins->EnvironSkinsData())
        names.push_back(skin->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Wood", "Cozy", "Grocery", "Poolside"}));
    EXPECT_EQ(Gameplay::GameSettings::LevelOrder.size(), RemoteLevelOrder().size() + 9)
        << "three trial levels for each of the three skins after the first";
}

// Started without any remote configuration source, the stand-in fails the fetch as a device without the
// service does: the status line, the defaults, and no corrupt-data report.
TEST_F(BootScene, WithoutARemoteConfigurationSourceTheGameBootsOnItsDefaultsWithoutAReport) {
    Boot();
    UntilChange();
    EXPECT_FALSE(Loader()->IsRemoteFetched());
    const std::vector<std::string> lines = log.Messages(engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error"), lines.end());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "corrupt"));
    EXPECT_EQ(CorruptReports(), 0);
    EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 70);
    Run(1.5);
    EXPECT_TRUE(InGame());
}

TEST_F(BootScene, AFetchThatDoesNotSucceedSaysWhyAndBootsWithTheDefaults) {
    struct Case {
        FetchStatus status;
        FetchFailureReason reason;
        const char* line;  // nullptr: no status line
    };
    const Case cases[] = {
        {FetchStatus::Failure, FetchFailureReason::Error, "Error"},
        {FetchStatus::Failure, FetchFailureReason::Throttled, "Throttled"},
        {FetchStatus::Failure, FetchFailureReason::Unknown, nullptr},
        {FetchStatus::Pending, FetchFailureReason::Unknown, "Pending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line != nullptr ? c.line : "no line");
        if (Core::SceneLoader* previous = Loader())  // the last case's, kept across loads
            engine::Object::DestroyImmediate(&previous->GetGameObject());
        log.Clear();
        Gameplay::GameSettings::ResetToDefaults();
        Remote().SetServerValues(RemoteSettings());
        Remote().SetFetchOutcome(c.status, c.reason);
        Boot();
        EXPECT_LE(UntilChange(), 4 * kFrame);
        EXPECT_FALSE(Loader()->IsRemoteFetched());
        EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 70) << "the defaults stay";
        const std::vector<std::string> lines = log.Messages(engine::LogType::Log);
        for (const char* status : {"Error", "Throttled", "Pending"}) {
            const bool printed = std::find(lines.begin(), lines.end(), status) != lines.end();
            EXPECT_EQ(printed, c.line != nullptr && std::string(status) == c.line) << status;
        }
        Run(1.5);
        EXPECT_TRUE(InGame());
    }
}

// Corrupt remote settings are reported to the app-services analytics as one event without parameters and
// never to the publisher's tracker (whose transport would hold it while offline), and the SDK's banner
// requests reach the banner through the loader for the rest of the run.
TEST_F(BootScene, CorruptRemoteSettingsReachTheAppServicesAnalyticsOnlyAndBannerRequestsReachTheBanner) {
    engine::DeviceFacts offline = engine::Device::Facts();
    offline.reachability = engine::NetworkReachability::NotReachable;
    const engine::ScopedDeviceFacts facts(offline);
    platform::appservices::ConfigValues remote = RemoteSettings();
    remote["Level_Order"] = "[]";
    Remote().SetServerValues(remote);
    const std::size_t listeners = veko::VekoAds::Instance().AdsRequested.SubscriberCount();
    Boot();
    UntilChange();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ERROR - remote config data is corrupt"));
    EXPECT_EQ(CorruptReports(), 1);
    const auto& held = veko::VekoGRPC::Instance()->FailedEvents();
    EXPECT_FALSE(std::any_of(held.begin(), held.end(), [](const veko::EventPtr& event) {
        return event->EventType() == Gameplay::GameSettings::kCorruptRemoteDataEvent;
    })) << "not sent to the tracker";
    EXPECT_EQ(veko::VekoAds::Instance().AdsRequested.SubscriberCount(), listeners + 1);
    Run(1.5);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(veko::VekoAds::Instance().AdsRequested.SubscriberCount(), listeners + 1) << "kept in the game";
}

TEST_F(BootScene, AFetchThatNeverEndsIsCutOffAfterEightSecondsAndALateAnswerIsIgnored) {
    Remote().SetDelivery(platform::Delivery::Held);
    Remote().SetServerValues(RemoteSettings());
    Boot();
    world.Step(kFrame);                        // its first frame: 0.25 s summed
    EXPECT_EQ(Remote().ReleasePending(), 1u);  // the defaults; the fetch now waits
    // 8 s summed is not more than 8: the change comes in the first frame after more than 8 s, 8.25 s.
    EXPECT_DOUBLE_EQ(UntilChange(), 8.0 + kFrame);
    EXPECT_EQ(Remote().ReleasePending(), 1u);  // the fetch answers after all
    world.Step(kFrame);
    EXPECT_FALSE(Loader()->IsRemoteFetched());
    EXPECT_EQ(Gameplay::GameSettings::MinAccuracyToPassLevel, 70);
    Run(1.5);
    EXPECT_TRUE(InGame());
}

TEST_F(BootScene, TheSocialSdkStarterActivatesTheAppAndFreezesTheClockWhileTheGameIsHidden) {
    Boot();
    world.Step(kFrame);
    SocialSdk& social = SocialSdk::Current();
    EXPECT_EQ(social.InitCount(), 1);
    EXPECT_EQ(social.ActivationCount(), 1);
    social.HideGame(false);
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    Run(3.0);
    Run(3.0);
    EXPECT_FALSE(InGame()) << "game-time delays wait while hidden";
    social.HideGame(true);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    Run(1.5);
    world.Step(kFrame);
    EXPECT_TRUE(InGame());
    social.HideGame(false);  // the starter lives on with the loader
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    social.HideGame(true);

    SocialSdk::Install(std::make_shared<SocialSdk>());
    SocialSdk::Current().SetInitSucceeds(false);
    engine::GameObject::Create("Starter")->AddComponent<fbman>();
    world.Step(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Failed to Initialize the social SDK"));
    EXPECT_EQ(SocialSdk::Current().ActivationCount(), 0);
}

// The game scene's first frame shows these; drawn on workers during the wait, they are the very textures the
// scene's sprites use, so the renderer can upload them ahead instead of in the frame that builds the scene.
TEST_F(BootScene, TheGameScenesPicturesAreDrawnWhileItWaits) {
    Boot();
    Gameplay::PreparedTextures::Wait();
    const struct {
        const char* key;
        std::shared_ptr<engine::Texture2D> (*texture)();
    } pictures[] = {
        {"Content/Soft Shadow", [] { return Gameplay::ContentTextures::SoftShadow(); }},
        {"HUD/HUD Disc", [] { return UI::HudSprites::Disc()->Texture(); }},
        {"HUD/HUD Ring", [] { return UI::HudSprites::Ring()->Texture(); }},
        {"HUD/HUD Hand", [] { return UI::HudSprites::Hand()->Texture(); }},
        {"Panels/Panel Gear", [] { return SkinPanels::PanelSprites::Gear()->Texture(); }},
        {"Panels/Panel Bulb", [] { return SkinPanels::PanelSprites::Bulb()->Texture(); }},
        {"Panels/Panel Lock", [] { return SkinPanels::PanelSprites::Lock()->Texture(); }},
    };
    for (const auto& picture : pictures) {
        int drawnNow = 0;
        const auto prepared = Gameplay::PreparedTextures::Get(picture.key, [&drawnNow] {
            ++drawnNow;
            return std::make_shared<engine::Texture2D>(1, 1);
        });
        EXPECT_EQ(drawnNow, 0) << picture.key << " was not drawn ahead";
        EXPECT_EQ(picture.texture(), prepared) << picture.key << " is drawn a second time for its sprite";
    }
}

}  // namespace
