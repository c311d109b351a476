// The consent flow: the decision from the cached consent state, the answer recorded, reported to the backend
// and to analytics, the completion callback at most once per start, the facade's consent step, and the
// canvas controller's panel switching.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "sdk/tests/ConsentTestSupport.h"
#include "sdk/ui/consent/UISupportBannerGDPR.h"
#include "sdk/ui/consent/UIWarningGDPR.h"
#include "sdk/ui/debug/DebugOptions.h"

namespace {

using veko::SessionConsentResult;

class ConsentFlowTest : public sdk_test::ConsentTest {
protected:
    // Starts the flow with a callback that counts and keeps what it got.
    void StartFlow() {
        // The flow may keep this callback until an answer comes, and it captures the fixture, so
        // it is only valid while the test runs.
        Flow().Start("ad-id", [this](const SessionConsentResult& result) {
            ++callbacks;
            last = result;
        });
    }

    int callbacks = 0;
    SessionConsentResult last{.NeedsConsent = false, .AdsConsent = false};
};

TEST_F(ConsentFlowTest, TheCachedStateDecidesAtOnceWhenNoQuestionIsNeeded) {
    // When `has` is true the outcome copies `needs` and `ads`: true, false, false gives {false,
    // false}, and the refusal shows the banner. When neither `has` nor `needs` is true the outcome
    // is {false, true}, even though the cached `ads` is false.
    struct Case {
        const char* name;
        bool cached;
        bool has;
        bool needs;
        bool ads;
        SessionConsentResult expected;
        std::vector<std::string> shown;
    };
    // The first case runs before anything is cached.
    const std::vector<Case> cases = {
        {"no cached state", false, false, false, false, {false, true}, {}},
        {"consent held, ads allowed", true, true, true, true, {true, true}, {}},
        {"consent held, ads refused: the banner only",
         true,
         true,
         false,
         false,
         {false, false},
         {"SupportBanner"}},
        {"has and needs both true, ads refused", true, true, true, false, {true, false}, {"SupportBanner"}},
        {"neither held nor needed", true, false, false, false, {false, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case, since the line count further down must belong to this
        // case alone.
        log.Clear();
        Flow().Reset();
        // `last` keeps its value from the previous case, so the count has to restart at 0; a count
        // of 1 is what proves that `last` was written by this start.
        callbacks = 0;
        if (c.cached)
            Cache(c.has, c.needs, c.ads);
        StartFlow();

        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(last.NeedsConsent, c.expected.NeedsConsent);
        EXPECT_EQ(last.AdsConsent, c.expected.AdsConsent);
        // The outcome is also kept in the flow after the callback has run, which is where the
        // settings panel test later relies on it.
        ASSERT_TRUE(Flow().SessionConsentResult());
        EXPECT_EQ(Flow().SessionConsentResult()->AdsConsent, c.expected.AdsConsent);
        EXPECT_EQ(Shown(), c.shown);
        // No question means no texts stored under this key and, by the next check, no screen event
        // for analytics.
        EXPECT_FALSE(veko::PrefsStorage::Instance().HasKey(veko::Constants::GDPRPrefKey));
        EXPECT_EQ(CountOf("gdpr_consent_screen_show"), 0);
        // The log line marks a missing cached state, not the outcome. The last case ends with the
        // same {false, true} as the first, but its state is cached, so it must log nothing.
        EXPECT_EQ(LinesWith("GDPR does not seem to be applicable").size(), c.cached ? 0u : 1u);
        if (!c.cached) {
            EXPECT_EQ(LinesWith("GDPR does not seem")[0],
                      "[DEBUG]Veko/Start: GDPR does not seem to be applicable");
        }
        UI().DeactivateAllScreens();
        UI().SupportBanner->GetGameObject().SetActive(false);  // the banner goes only when closed
    }
}

TEST_F(ConsentFlowTest, ANeededConsentWaitsForTheAnswerWhichIsRecordedReportedAndSentEveryTime) {
    const protocol::Localization texts = SomeTexts();
    // Not held but needed is the one combination here that opens the question. The texts are
    // passed along so that the test can check they are stored for the screen.
    Cache(false, true, false, &texts);
    StartFlow();

    EXPECT_EQ(callbacks, 0);
    // Until the user answers there is no outcome at all, so a waiting question can be told apart
    // from a refusal.
    EXPECT_FALSE(Flow().SessionConsentResult());
    EXPECT_EQ(Shown(), std::vector<std::string>{"InitialScreen"});
    EXPECT_EQ(CountOf("gdpr_consent_screen_show"), 1);
    const protocol::LocalizationJsonRead stored = protocol::ReadLocalizationJson(
        veko::PrefsStorage::Instance().GetString(veko::Constants::GDPRPrefKey));
    // Asserted first because the title is read through this optional, which is empty if the stored
    // text did not parse.
    ASSERT_TRUE(stored.texts);
    EXPECT_EQ(stored.texts->privacy_title(), "Your privacy");

    Flow().GiveConsent(true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(last.NeedsConsent);
    EXPECT_TRUE(last.AdsConsent);
    // The callback is let go after its single call, which is why the second answer below changes
    // the outcome without raising the count.
    EXPECT_FALSE(Flow().HoldsCallback());
    EXPECT_EQ(ConsentReports(1), std::vector<bool>{true});
    EXPECT_EQ(Consents(), std::vector<std::string>{"1"});

    // A second answer in the run (from the settings panels): no callback, but reported and sent again.
    Flow().GiveConsent(false);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Flow().SessionConsentResult()->AdsConsent);
    // Both lists grow by one entry per answer and keep their order: true then false in the
    // reports, "1" then "0" in the analytics events.
    EXPECT_EQ(ConsentReports(2), (std::vector<bool>{true, false}));
    EXPECT_EQ(Consents(), (std::vector<std::string>{"1", "0"}));
}

TEST_F(ConsentFlowTest, ANewStartReplacesTheHeldCallbackAndAThrowingCallbackIsLoggedNotPassedOn) {
    Cache(false, true, true);
    int first = 0;
    Flow().Start("", [&](const SessionConsentResult&) { ++first; });
    StartFlow();
    Flow().GiveConsent(true);
    // The first callback was still waiting when the second start came. It is dropped, not queued,
    // so one answer calls the newer callback only.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(callbacks, 1);

    Flow().Start("", [](const SessionConsentResult&) { throw std::runtime_error("ads failed to start"); });
    // The exception has to be caught inside the flow; the caller here is the code behind an
    // answer, which should see an ordinary return while the text goes to the log.
    EXPECT_NO_THROW(Flow().GiveConsent(false));
    EXPECT_TRUE(AnyLineContains("ads failed to start"));
    EXPECT_EQ(ConsentReports(2).size(), 2u) << "the report still goes out";
}

TEST_F(ConsentFlowTest, TheFacadeStartsTheAdvertisementsOnlyAfterTheAnswer) {
    std::vector<std::string> calls;
    // The link is replaced by a recorder, so the test sees when the facade would start the
    // advertisements. It captures `calls` by reference and must not be used after the test.
    veko::Veko::Links().initAds = [&](veko::MediationMode) { calls.push_back("ads"); };
    veko::Veko::Init();  // offline: the consent step waits for the first fetch
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown().empty());

    Cache(false, true, true);  // the fetch's answer asks for consent
    EXPECT_EQ(Shown(), std::vector<std::string>{"InitialScreen"});
    EXPECT_TRUE(calls.empty());

    // The answer, not the arrival of the consent state, is what releases the advertisements, so
    // `calls` goes from empty to one entry here.
    Flow().GiveConsent(true);
    EXPECT_EQ(calls, std::vector<std::string>{"ads"});
    EXPECT_EQ(LinesWith("<-- NeedsConsent: True").size(), 1u);
    // An answer from the settings later starts nothing again.
    UI().ActivateSettingsPanel();
    // The start's callback was used up by the first answer, so this one finds nothing to call and
    // the count stays at 1.
    Flow().GiveConsent(true);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ConsentFlowTest, TheSettingsPanelFollowsTheOutcomeAndTheBannerStaysThroughOtherSwitches) {
    UI().ActivateSettingsPanel();
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingsPanelOff"}) << "no outcome yet";

    StartFlow();  // nothing cached: {false, true}
    // The panel is chosen at the moment of the call from the current outcome: none gave the "off"
    // panel above, while allowed ads give the "on" panel now.
    UI().ActivateSettingsPanel();
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingsPanelOn"});

    UI().ActivateSupportBanner();
    // The three arguments end up in the warning screen's fields in this order: ads, analytics,
    // first consent. The single false in the middle shows if the second is swapped with a
    // neighbour.
    UI().ActivateWarningScreen(true, false, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"WarningScreen", "SupportBanner"}));
    EXPECT_TRUE(UI().WarningScreen->AdConsentGiven);
    EXPECT_FALSE(UI().WarningScreen->AnalyticConsentGiven);
    EXPECT_TRUE(UI().WarningScreen->IsForFirstConsent);
    // Pointers to member functions let three switches share one check: after each of them the
    // banner is the only entry that Shown still lists.
    for (auto hideAll : {&veko::GDPRUI::DeactivateAllScreens, &veko::GDPRUI::ActivateLearnMoreScreen,
                         &veko::GDPRUI::ActivateConsentScreen}) {
        // Opened again on each pass so that there is a screen to hide; otherwise the second and
        // third switches would start with nothing but the banner.
        UI().ActivateDeleteScreen();
        (UI().*hideAll)();
        EXPECT_EQ(Shown(), std::vector<std::string>{"SupportBanner"});
    }
    UI().ActivateFirstConsentScreen();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"InitialScreen", "SupportBanner"}));
}

// The start-up registers the SDK's whole group, the advertisement and opt-in actions with this one.
TEST_F(ConsentFlowTest, TheDebugConsoleOpensThePrivacySettings) {
    engine::console::DebugConsole* console = engine::console::DebugConsole::Current();
    // A null console must end the test here, as the next lines dereference it.
    ASSERT_NE(console, nullptr);
    bool invoked = false;
    std::vector<std::string> actions;
    for (const auto& group : console->Options().Containers()) {
        if (group->Name() != veko::DebugOptions::kGroup)
            continue;
        for (const auto& option : group->Options())
            actions.push_back(option.name);
        // `invoked` becomes true only if the group exists and runs the action, so a missing group
        // fails the check below instead of passing unnoticed.
        invoked = group->Invoke("ShowGDPRSettings");
    }
    // Names and order are compared in full, so adding, removing or moving an action in the group
    // means updating this list.
    EXPECT_EQ(actions,
              (std::vector<std::string>{"ShowGDPRSettings", "Clear", "TryShowInter", "ShowMediationDebugger",
                                        "TryShowRewarded", "HideBanner", "DestroyBanner", "ShowBanner"}));
    EXPECT_TRUE(invoked);
    // No flow was started in this test, so there is no outcome and the action opens the "off"
    // panel.
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingsPanelOff"});
}

TEST_F(ConsentFlowTest, TheCanvasRendersThroughTheMainCameraAndSurvivesSceneLoads) {
    EXPECT_EQ(ConsentCanvas().WorldCamera(), camera);
    EXPECT_EQ(ConsentCanvas().EventCamera(), camera);
    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    world.Scenes().LoadScene("Game");
    world.Step(1.0 / 60);
    // The instance is looked up again after the scene load and one frame, so the canvas must still
    // be alive and still be the one that Instance returns.
    const veko::GDPRUI* ui = veko::GDPRUI::Instance();
    ASSERT_NE(ui, nullptr);
    if (ui != nullptr) {
        EXPECT_EQ(ui->GetGameObject().Name(), "VekoConsentCanvas");
    }
}

}  // namespace
