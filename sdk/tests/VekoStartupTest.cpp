// The facade's start-up: the start hook's templates, the creation step's level and log line, its
// routines on the manual clock, Veko::Init online and offline, the consent step after the first fetch,
// quitting with a call in flight, and the native messages.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "platform/appservices/AppServices.h"
#include "platform/attribution/AttributionSdk.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Settings.h"
#include "sdk/core/StaticEventParameters.h"
#include "sdk/core/Veko.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using namespace std::chrono_literals;
using veko::LogLevel;
using veko::Veko;
using Values = std::map<std::string, std::string>;

// Records the order in which the start hook's templates come alive.
struct TemplateProbe : engine::Component {
    void Awake() override {
        order().push_back(GetGameObject().Name() + (Veko::Instance() != nullptr ? " after facade" : ""));
    }
    // One list for the whole process, so the fixture's constructor empties it before each test.
    static std::vector<std::string>& order() {
        static std::vector<std::string> names;
        return names;
    }
};

// Gives a test an online device, empty links and a settings asset at Error level, but leaves the
// start to the test, which can change these before it calls Start().
class VekoStartupTest : public sdk_test::GameConfigTest {
protected:
    VekoStartupTest() {
        Veko::Links() = {};
        UseSettings(LogLevel::Error);
        SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        TemplateProbe::order().clear();
    }
    // Links, console and asset path are static and would carry over into the next test; the
    // missing-asset case, for one, leaves the path pointing at no file.
    ~VekoStartupTest() override {
        engine::console::DebugConsole::Shutdown();
        Veko::Links() = {};
        veko::Settings::SetAssetPath(veko::Settings::kDefaultAssetPath);
    }

    // Replaces the whole asset, so the unit ids are set again along with the level and a test that
    // only wants another level keeps them.
    static void UseSettings(LogLevel level) {
        veko::Settings settings;
        settings.LogLevel = level;
        settings.AndroidBannerAdUnitId = "banner-unit";
        settings.AndroidInterstitialAdUnitId = "inter-unit";
        settings.AndroidRewardedVideoAdUnitId = "rewarded-unit";
        veko::Settings::Use(settings);
    }

    // Begins with the current facts so that the others keep their values. A running SDK notices
    // the change only when it next looks, which the routines test below times.
    void SetReachability(engine::NetworkReachability reachability) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.reachability = reachability;
        engine::Device::SetFacts(facts);
    }

    // EXPECT_NE is used because the fatal ASSERT_NE works only in a function that returns void.
    Veko& Start() {
        veko::AutoInitialize::OnLoadBeforeScene();
        Veko* veko = Veko::Instance();
        EXPECT_NE(veko, nullptr);
        return *veko;
    }

    // Matches a case-sensitive substring and returns a line once however often the fragment occurs
    // in it, so the size of the result counts log lines. A fragment that includes the level tag
    // also checks the level the line was written at.
    std::vector<std::string> LinesWith(std::string_view fragment) const {
        std::vector<std::string> found;
        for (const std::string& line : AllLines()) {
            if (line.find(fragment) != std::string::npos)
                found.push_back(line);
        }
        return found;
    }

    // Initialised before the constructor's body runs, so it receives the facts as they were before
    // SetReachability changed them.
    engine::ScopedDeviceFacts restoreFacts{engine::Device::Facts()};
};

TEST_F(VekoStartupTest, StartHookInstantiatesTheTemplatesInOrderWithTheFacadeFirst) {
    for (const std::string_view name :
         {veko::AutoInitialize::kRateUsTemplate, veko::AutoInitialize::kConsentCanvasTemplate,
          veko::AutoInitialize::kBannerBackgroundTemplate}) {
        // Registered before Start(), under the names the hook itself uses, so that the hook builds
        // these probes.
        world.Templates().Register(std::string(name),
                                   [](engine::GameObject& root) { root.AddComponent<TemplateProbe>(); });
    }
    // The version line checked below is an Info line and would be missing at the fixture's Error
    // level.
    UseSettings(LogLevel::Info);

    Veko& veko = Start();

    EXPECT_EQ(TemplateProbe::order(),
              (std::vector<std::string>{"VekoRateUs after facade", "VekoConsentCanvas after facade",
                                        "VekoBannerBackground after facade"}));
    EXPECT_EQ(veko.GetGameObject().Name(), "Veko");
    EXPECT_NE(engine::GameObject::Find("AttributionSdk"), nullptr);
    EXPECT_TRUE(veko.IsAttFlowCompleted());
    ASSERT_NE(engine::console::DebugConsole::Current(), nullptr);
    // The start creates the console with its trigger off; only the explicit toggle turns it on.
    EXPECT_FALSE(engine::console::DebugConsole::Current()->Trigger().Enabled());
    Veko::ToggleDebugConsole(true);
    EXPECT_TRUE(engine::console::DebugConsole::Current()->Trigger().Enabled());
    const std::vector<std::string> firstLines = AllLines();
    ASSERT_FALSE(firstLines.empty());
    // Being at the front matters: nothing may be logged ahead of the version line.
    EXPECT_EQ(firstLines.front(), "[INFO]Veko/Awake: Initializing Veko SDK v4.2.2");

    // The facade lives on across scene loads.
    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    world.Scenes().LoadScene("Game");
    world.Step(0.1);
    // Comparing addresses shows that it is the same facade and not a second one built after the
    // scene change.
    EXPECT_EQ(Veko::Instance(), &veko);
    EXPECT_EQ(&veko.GetGameObject().GetScene(), &world.Scenes().PersistentScene());
}

TEST_F(VekoStartupTest, StartLevelComesFromTheStoredLevelElseTheSettingsAsset) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        std::optional<LogLevel> settings;  // none: the asset is missing
        LogLevel expected;
    };
    // The rows go from the strongest source to the weakest: a stored level, then the asset, then
    // Error when both are missing. The first two rows give the asset a level that differs from the
    // stored one, so the result tells which source was used.
    const Case cases[] = {
        {"stored debug beats the asset", 3, LogLevel::Error, LogLevel::Debug},
        {"stored error beats the asset", 0, LogLevel::Info, LogLevel::Error},
        {"asset without a stored level", std::nullopt, LogLevel::Info, LogLevel::Info},
        {"neither", std::nullopt, std::nullopt, LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case; otherwise the 0 stored by the second case would still beat
        // the asset in the third.
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        if (c.stored)
            engine::Prefs::SetInt(veko::Constants::ConfigLogLevel, *c.stored);
        if (c.settings) {
            UseSettings(*c.settings);
        } else {
            // The path stays changed after this, which is harmless to the table because this case
            // is the last one; the fixture's destructor restores it.
            veko::Settings::SetAssetPath(directory.Path() / "no-such-settings.json");
        }
        // No case expects Warning, so a start that left the level alone would fail in every row.
        veko::Log::SetLogLevel(LogLevel::Warning);
        log.Clear();

        Veko& veko = Start();

        EXPECT_EQ(veko::Log::GetLogLevel(), c.expected);
        // The line is an Info line, so it must appear for Debug and Info and be absent for the two
        // Error cases. This also shows that the level is applied before the line is logged.
        EXPECT_EQ(log.Contains(engine::LogType::Log, "Initializing Veko SDK v4.2.2"),
                  c.expected >= LogLevel::Info);
        // The creation step runs once per facade, so the old one has to go before the next case
        // can start.
        engine::Object::DestroyImmediate(&veko.GetGameObject());
    }
}

TEST_F(VekoStartupTest, RoutinesRefreshReachabilityEverySecondAndTheFrameRateEveryEightSeconds) {
    SetReachability(engine::NetworkReachability::NotReachable);
    Start();
    EXPECT_FALSE(veko::StaticNetworkEventParameters::IsConnectedToInternet());
    // The rate behaves as one divided by the last frame's scaled time, which is infinite while
    // that time is zero.
    EXPECT_TRUE(std::isinf(veko::StaticGameEventParameters::AvgFps));  // no frame has run yet

    SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    world.Step(0.5);
    // Half of the one-second wait is over, so the value read at the start still stands although
    // the device is online by now.
    EXPECT_FALSE(veko::StaticNetworkEventParameters::IsConnectedToInternet());
    world.Step(0.5);
    EXPECT_TRUE(veko::StaticNetworkEventParameters::IsConnectedToInternet());
    EXPECT_TRUE(veko::StaticNetworkEventParameters::IsConnectedViaWifi());
    SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    world.Step(1.0);
    EXPECT_TRUE(veko::StaticNetworkEventParameters::IsConnectedToInternet());
    EXPECT_FALSE(veko::StaticNetworkEventParameters::IsConnectedViaWifi());

    // 2 s have passed; frames of 0.25 s from here on.
    for (int frame = 0; frame < 23; ++frame)
        world.Step(0.25);
    // 2 s plus 23 frames of 0.25 s make 7.75 s, one frame short of the refresh.
    EXPECT_TRUE(std::isinf(veko::StaticGameEventParameters::AvgFps));  // 7.75 s
    world.Step(0.25);
    // 1 / 0.25 s = 4 frames per second, taken from the current frame and not averaged over the
    // eight seconds.
    EXPECT_FLOAT_EQ(veko::StaticGameEventParameters::AvgFps, 4.0f);  // 8 s: one frame's rate

    // With game time stopped the scaled frame time is zero. The value still changes from 4 to
    // infinity after another 32 x 0.25 s = 8 s, so the routine's wait does not depend on the time
    // scale.
    world.GetTime().SetTimeScale(0.0f);
    for (int frame = 0; frame < 32; ++frame)
        world.Step(0.25);
    EXPECT_EQ(veko::StaticGameEventParameters::AvgFps, std::numeric_limits<float>::infinity());
}

TEST_F(VekoStartupTest, OfflineInitPollsEverySecondUntilOnlineThenFetchesOnce) {
    UseSettings(LogLevel::Info);
    SetReachability(engine::NetworkReachability::NotReachable);
    Start();
    // Drops the lines of the start, so that the counts below belong to Init alone.
    log.Clear();

    Veko::Init();
    EXPECT_EQ(LinesWith("Veko/Init: <--").size(), 1u);
    EXPECT_EQ(LinesWith("[INFO]Veko/CheckInternetConnection: Checking internet connection...").size(), 1u);
    // The first check happens inside Init itself, without waiting for a frame.
    EXPECT_EQ(LinesWith("[WARN]Veko/CheckInternetConnection: Not connected...").size(), 1u);
    world.Step(0.5);
    EXPECT_EQ(LinesWith("Not connected...").size(), 1u);
    world.Step(0.5);
    EXPECT_EQ(LinesWith("Not connected...").size(), 2u);
    for (int second = 0; second < 3; ++second)
        world.Step(1.0);
    // One line from Init, one after the first full second and three from the loop make five.
    EXPECT_EQ(LinesWith("Not connected...").size(), 5u);
    // The predicate never holds, so this pumps for the full 100 ms of real time and gives a call
    // that was wrongly sent the chance to arrive before the count is read.
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(config.Calls(), 0);

    SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    world.Step(1.0);
    EXPECT_EQ(LinesWith("[INFO]Veko/CheckInternetConnection: Connected to the internet!").size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return fetchedCount == 1; }));
    // Three more seconds would show a poll that goes on after the connection was found, or a
    // second fetch. The "Checking" line belongs to the whole wait and not to each poll, hence a
    // count of one.
    world.Step(3.0);
    EXPECT_EQ(config.Calls(), 1);
    EXPECT_EQ(LinesWith("Not connected...").size(), 5u);
    EXPECT_EQ(LinesWith("Checking internet connection...").size(), 1u);
}

TEST_F(VekoStartupTest, OfflinePollIsSilentAtTheDefaultLevel) {
    SetReachability(engine::NetworkReachability::NotReachable);
    Start();
    Veko::Init();
    world.Step(1.0);
    // The lower-case fragment is found both in "Checking internet connection..." and in "Not
    // connected...", so one search covers the Info line and the warning.
    EXPECT_TRUE(LinesWith("connect").empty());
}

TEST_F(VekoStartupTest, ConsentStepRunsWhenTheFirstFetchHasCompleted) {
    struct Case {
        const char* name;
        bool fetchFails;
        bool consentFlow;
        const char* completionLine;
    };
    const Case cases[] = {
        {"answer with a consent response", false, true,
         "[INFO]Veko/OnGDPRFlowComplete: <-- NeedsConsent: True"},
        {"failed fetch", true, true, "[INFO]Veko/OnGDPRFlowComplete: <-- NeedsConsent: True"},
        {"no consent flow linked", false, false, "[INFO]Veko/OnGDPRFlowComplete: <-- NeedsConsent: False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer brings a log level of its own, and the completion line is looked for at Info
        // after the answer has arrived, so that level must still let Info lines through.
        sdk_test::Config answer;
        (*answer.mutable_game()->mutable_values())["log_level"] = "2";
        (*answer.mutable_game()->mutable_values())["force_log_level"] = "1";
        // This part of the answer is what the consent step later finds as the cached response;
        // after a failed fetch there is none.
        answer.mutable_gdpr()->set_needs_consent(true);
        config.Answer(answer);
        if (c.fetchFails)
            config.Fail(grpc::StatusCode::INTERNAL, "broken");
        UseSettings(LogLevel::Info);

        std::vector<std::string> calls;
        if (c.consentFlow) {
            // Answers at once, within the call, so the steps that follow consent are recorded
            // before control returns to the fetch's completion.
            Veko::Links().startConsent = [&](const std::string&, Veko::ConsentComplete done) {
                const auto cached = veko::VekoGameConfig::Instance().CachedGDPRConsentResponse();
                calls.push_back(std::string("consent, cached response: ") + (cached ? "yes" : "no"));
                // Advertising consent is refused here, yet the ads link is still expected to be
                // called: the refusal does not stop the start-up.
                done({.NeedsConsent = true, .AdsConsent = false});
            };
        }
        Veko::Links().initAds = [&](veko::MediationMode mode) {
            calls.push_back("ads " + std::to_string(static_cast<int>(mode)));
        };
        // The event is a member of the facade, so it can be subscribed to only after the start.
        Veko& veko = Start();
        const engine::EventToken complete =
            veko.OnSDKInitComplete.Subscribe([&] { calls.push_back("complete"); });
        log.Clear();

        Veko::Init();
        EXPECT_TRUE(calls.empty());  // nothing before the fetch has ended
        ASSERT_TRUE(PumpUntil([&] { return fetchedCount == 1; }));

        const std::string consent =
            c.fetchFails ? "consent, cached response: no" : "consent, cached response: yes";
        // Ads come before the completion event in every case. Without a consent flow the step goes
        // straight to these two, and the completion line reports that no consent is needed.
        std::vector<std::string> expected = {"ads 0", "complete"};
        if (c.consentFlow)
            expected.insert(expected.begin(), consent);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(LinesWith(c.completionLine).size(), 1u);

        // Once the first fetch is over, a further Init runs the consent step at once and fetches again.
        calls.clear();
        Veko::Init();
        EXPECT_EQ(calls, expected);
        ASSERT_TRUE(PumpUntil([&] { return fetchedCount == 2; }));
        // The end of the second fetch must not run the consent step again: the list stays at three
        // entries with a flow and at two without.
        EXPECT_EQ(calls.size(), expected.size());

        veko.OnSDKInitComplete.Unsubscribe(complete);
        engine::Object::DestroyImmediate(&veko.GetGameObject());
        // The links hold lambdas that refer to this iteration's locals, so they must be emptied
        // before those go out of scope.
        Veko::Links() = {};
        // The next case again waits for a count of one.
        fetchedCount = 0;
    }
}

TEST_F(VekoStartupTest, QuitCancelsTheFetchInFlightWithoutWaitingForIt) {
    config.Stall();
    Veko& veko = Start();
    Veko::Init();
    // Waits until the call has reached the stalled service; otherwise the quit could come before
    // anything was in flight.
    ASSERT_TRUE(PumpUntil([&] { return gate.Entered() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    world.Quit();
    // Measured in real time, because the world's manual clock would not show a quit that blocks.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(veko::VekoGameConfig::Instance().Client()->InFlightCount(), 0u);
    EXPECT_EQ(Veko::Instance(), &veko);  // the facade keeps its registration for the last frame
    // The client forgets the call at once, but the service learns of the cancellation a little
    // later, so this needs pumping.
    ASSERT_TRUE(PumpUntil([&] { return config.CancelledCalls() == 1; }));
    // A failed fetch counts as completed, as the consent test shows; a cancelled one does not.
    EXPECT_EQ(fetchedCount, 0);
}

TEST_F(VekoStartupTest, NativeMessagesAndTheCallsOfferedToTheGame) {
    veko::Log::SetLogLevel(LogLevel::Debug);
    std::vector<std::string> calls;
    Veko& veko = Start();
    // After the start, which links the analytics facade in.
    Veko::Links().analyticsInitialized = [] { return true; };
    Veko::Links().handleApplicationOnBackground = [&](bool background) {
        calls.push_back(background ? "background" : "foreground");
    };
    // With this answer the unreadable line item message below must lead to no "line item" entry.
    Veko::Links().isLineItemOrStepbackSamplingUser = [] { return false; };
    Veko::Links().logLineItemEvent = [&](const std::string&, bool) { calls.push_back("line item"); };
    Veko::Links().optinLevelLose = [&](int level) { calls.push_back("lose " + std::to_string(level)); };
    Veko::Links().initAds = [&](veko::MediationMode) { calls.push_back("ads"); };
    int didEnterBackground = 0;
    const engine::EventToken token =
        Veko::OnApplicationDidEnterBackground().Subscribe([&] { ++didEnterBackground; });
    // The start has put the level back to the asset's Error, which would hide the Debug line
    // checked below.
    veko::Log::SetLogLevel(LogLevel::Debug);
    log.Clear();

    world.SendMessage("Veko", "TriggerOnPause");
    world.SendMessage("Veko", "ApplicationWillEnterForeground");
    world.SendMessage("Veko", "ApplicationDidEnterBackground");
    world.SendMessage("Veko", "OnLineItemFailed", "{not even json");
    world.SendMessage("Veko", "ATTAuthorizationStatusChanged", "3");
    world.SendMessage("Veko", "ATTAuthorizationStatusChanged", "three");
    world.Step(0.1);
    Veko::OnApplicationDidEnterBackground().Unsubscribe(token);

    // Three lifecycle messages give only two handler calls: pause reports background and the
    // return reports foreground, while ApplicationDidEnterBackground raises just the event counted
    // next.
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(didEnterBackground, 1);
    EXPECT_EQ(LinesWith("[DEBUG]Veko/TriggerOnPause: --> applicationWillResignActive").size(), 1u);
    // Two status messages were sent and one error is expected, so "3" was accepted and "three"
    // refused.
    EXPECT_EQ(LinesWith("[ERROR]Veko/ATTAuthorizationStatusChanged: Unable to parse ATT status").size(), 1u);

    // The tracking flow is complete from the start: nothing happens again.
    calls.clear();
    log.Clear();
    veko.InvokeATTFlowCompleted();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Lines().empty());

    // Level triggers reach the opt-in flow only where it is configured.
    veko.OnLevelLose(4);
    EXPECT_TRUE(calls.empty());
    // Level 4 was lost before this value was set and went nowhere. With it, losing level 5 reaches
    // the link, while winning level 6 adds no entry.
    platform::appservices::AppServices::Current().Remote().SetActiveValues({{"optin_where", "1"}});
    veko.OnLevelLose(5);
    veko.OnLevelWin(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"lose 5"}));
}

// No Start() here: the lookup is static and needs only the asset that the fixture has put in use.
TEST_F(VekoStartupTest, AdUnitIdsComeFromTheSettingsAsset) {
    EXPECT_EQ(Veko::GetAdUnitId(veko::AdUnitType::Banner), "banner-unit");
    EXPECT_EQ(Veko::GetAdUnitId(veko::AdUnitType::Interstitial), "inter-unit");
    EXPECT_EQ(Veko::GetAdUnitId(veko::AdUnitType::Rewarded), "rewarded-unit");
    try {
        // One past the three units checked above. The try block lets the message be compared as
        // well as the exception's type.
        Veko::GetAdUnitId(static_cast<veko::AdUnitType>(3));
        ADD_FAILURE() << "no error for an unknown unit";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid Ad Unit");
    }
}

}  // namespace
