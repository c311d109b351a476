// The opt-in controller: triggers and places, refusals, occurrence limits, the events of the flow and its
// end.

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "sdk/core/Veko.h"
#include "sdk/tests/OptinTestSupport.h"
#include "sdk/ui/debug/DebugOptions.h"
#include "sdk/ui/optin/IDFAOptinBanner.h"
#include "sdk/ui/optin/IDFAOptinPopupType1.h"
#include "sdk/ui/optin/IDFAOptinPopupType14.h"
#include "sdk/ui/optin/IDFAOptinPopupType2.h"
#include "sdk/ui/optin/IDFAOptinPopupType4.h"
#include "sdk/ui/optin/IDFAOptinPopupType5.h"
#include "sdk/ui/optin/IDFAOptinPopupType6.h"

namespace sdk_test {
namespace {

using veko::IDFAOptinUI;
using veko::OptinPlace;

// Adds a ready-made test that can show, and the reading of its show count. The configuration is
// built up first and Install comes last; a test that adds more configurations calls Install again
// afterwards.
class OptinFlowTest : public OptinTest {
public:
    // A test whose popup (type 9) shows and counts.
    void ShowingTest(const std::string& id, const std::string& occurence = "every_time",
                     std::int64_t type = 9) {
        // Button 1 carries the yes text and button 0 the no text.
        Config(id, occurence, type).Button(1, "Allow").Button(0, "Later");
        Text(1, "Let $GAME_NAME track?", "Why");
        Install();
    }
    // The default of 0 makes a count that was never written read the same as no shows. Where the
    // difference matters, the tests ask HasKey instead.
    int Shown(const std::string& id) const { return PrefInt(id + "_shown_amount", 0); }
};

// A win and a loss on the same level come with different progress: Level1 opens at a win with 2 or
// a loss with 1, Level2 at a win with 3 or a loss with 2. FirstWin accepts the win with 2 but no
// loss.
TEST_F(OptinFlowTest, LevelTriggersAttemptOnlyAtTheirPlaceAndProgress) {
    // "returns" is what the trigger answers and "shows" the count expected afterwards, which is 0
    // or 1 because each row starts from a cleared count.
    struct Row {
        OptinPlace where;
        std::function<bool()> trigger;
        bool returns;
        int shows;
    };
    // Progress is captured by value, since the returned function is called long after this lambda
    // has finished.
    auto win = [](int progress) { return [progress] { return IDFAOptinUI::OnLevelWin(progress); }; };
    // The result of a loss is not looked at: the wrapper returns a fixed false to fit the row, so
    // "returns" tells nothing in the rows with a loss.
    auto lose = [](int progress) {
        return [progress] {
            IDFAOptinUI::OnLevelLose(progress);
            return false;
        };
    };
    const Row rows[] = {
        {OptinPlace::Level1, win(2), true, 1},
        {OptinPlace::Level1, win(3), false, 0},
        {OptinPlace::Level1, lose(1), false, 1},
        {OptinPlace::Level1, lose(2), false, 0},
        {OptinPlace::Level2, win(3), true, 1},
        {OptinPlace::Level2, win(2), false, 0},
        {OptinPlace::Level2, lose(2), false, 1},
        {OptinPlace::FirstWin, win(2), true, 1},
        {OptinPlace::FirstWin, win(3), false, 0},
        {OptinPlace::FirstWin, lose(2), false, 0},
        {OptinPlace::Off, win(2), false, 0},
        {OptinPlace::Custom, win(2), false, 0},
        {OptinPlace::Custom, [] { return IDFAOptinUI::OnCustomPlace(); }, true, 1},
        {OptinPlace::Level1, [] { return IDFAOptinUI::OnCustomPlace(); }, false, 0},
    };
    ShowingTest("t");
    for (const Row& row : rows) {
        SCOPED_TRACE(veko::OptinPlaceName(row.where) + " shows " + std::to_string(row.shows));
        // Both keys have to go before each row. A leftover count would add up, and a leftover
        // "t_shown" would open level places at any progress.
        engine::Prefs::DeleteKey("t_shown_amount");
        engine::Prefs::DeleteKey("t_shown");
        Where(row.where);
        ASSERT_NE(Reopen("t"), nullptr);
        EXPECT_EQ(row.trigger(), row.returns);
        EXPECT_EQ(Shown("t"), row.shows);
        EXPECT_EQ(IDFAOptinUI::Instance()->IsShowing(), row.shows == 1);
    }
}

TEST_F(OptinFlowTest, ShownBeforeOpensLevelPlacesAtAnyProgress) {
    ShowingTest("t");
    // This marks the test as shown in an earlier run. Without it a win with progress 7 would not
    // fit Level2, which opens at 3.
    engine::Prefs::SetInt("t_shown", 1);
    Where(OptinPlace::Level2);
    Open("t");
    EXPECT_TRUE(IDFAOptinUI::OnLevelWin(7));
    EXPECT_EQ(Shown("t"), 1);
}

TEST_F(OptinFlowTest, SecondLevelInSessionCountsTheSessionsCompletedLevels) {
    ShowingTest("t");
    Where(OptinPlace::SecondLevelInSession);
    Open("t");
    // Progress stays at 5 in both calls, so only the session's count of completed levels can make
    // the difference: 1 is refused and 2 opens.
    veko::VekoAnalytics::Instance()->SetSessionCompletedLevelCount(1);
    EXPECT_FALSE(IDFAOptinUI::OnLevelWin(5));
    veko::VekoAnalytics::Instance()->SetSessionCompletedLevelCount(2);
    EXPECT_TRUE(IDFAOptinUI::OnLevelWin(5));
    EXPECT_EQ(Shown("t"), 1);
}

TEST_F(OptinFlowTest, FacadeForwardsLevelResultsWhenAPlaceIsSet) {
    ShowingTest("t");
    Open("t");
    veko::Veko* facade = veko::Veko::Instance();
    facade->OnLevelWin(2);  // "optin_where" 0: not forwarded
    EXPECT_EQ(Shown("t"), 0);
    // The place is changed while the controller is already open, and the next level result follows
    // it without a reopening.
    Where(OptinPlace::Level1);
    facade->OnLevelLose(1);
    EXPECT_EQ(Shown("t"), 1);
}

TEST_F(OptinFlowTest, SessionStartShowsOnTheFirstFrameAndOnceAtATime) {
    ShowingTest("t");
    Where(OptinPlace::SessionStart);
    // The capture is cleared and the level raised before Open, because the attempt whose lines are
    // checked is made during it.
    log.Clear();
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    Open("t");
    EXPECT_EQ(Shown("t"), 1);
    // Popup type numbers are not the numbers of the variants: type 9 opens Type5 here, and further
    // down type 6 uses Type4, type 10 uses Type6 and type 19 uses Type14.
    EXPECT_TRUE(IDFAOptinUI::Instance()->Type5->IsShown());
    EXPECT_TRUE(AnyLineContains("Trying to show warmup/optin: t, SessionStart, EveryTime"));
    EXPECT_TRUE(IDFAOptinUI::OnLevelWin(1));  // the trigger attempts, the attempt stops
    EXPECT_TRUE(AnyLineContains("IDFA Optin is already showing"));
    EXPECT_EQ(Shown("t"), 1);
}

TEST_F(OptinFlowTest, DebugPlacesPassWhateverThePlace) {
    ShowingTest("t");
    IDFAOptinUI* ui = Open("t");  // "optin_where" 0: the start makes no attempt
    EXPECT_EQ(Shown("t"), 0);
    // The same place setting that kept the start from attempting does not hold back an attempt
    // made for a debug place.
    ui->EnablePopup("t", OptinPlace::DebugConsole);
    EXPECT_EQ(Shown("t"), 1);
}

// Each row brings about one reason for refusal and expects its warning, an unchanged count, no
// event handed over and the controller gone.
TEST_F(OptinFlowTest, RefusalsEndTheFlowWithoutCountingOrSending) {
    // The set-up gets the fixture as an argument, so the rows need no captures and can be built
    // before the loop has cleared anything.
    struct Row {
        const char* name;
        std::function<void(OptinFlowTest&)> setUp;
        const char* warning;
        OptinPlace where;
    };
    // The first three rows use a debug place, which passes the place check and leaves only the
    // reason under test. The last one asks for Level1 while the setting is still Off. In the
    // "answered" row the stored answer is 0, so a no blocks the popup as well.
    const Row rows[] = {
        {"no record", [](OptinFlowTest&) {}, "Invalid data", OptinPlace::DebugPanel},
        {"other test", [](OptinFlowTest& t) { t.ShowingTest("other"); }, "Could not find test id t",
         OptinPlace::DebugPanel},
        {"answered",
         [](OptinFlowTest& t) {
             t.ShowingTest("t");
             engine::Prefs::SetInt("IDFAOptinResponse", 0);
         },
         "This user already answered the optin", OptinPlace::DebugPanel},
        {"place mismatch", [](OptinFlowTest& t) { t.ShowingTest("t"); },
         "Cant show popup because Off != Level1", OptinPlace::Level1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Preferences, the record being built and the data held by the shared IDFAOptin all
        // outlive a row. The "no record" row, for one, needs that data to be null.
        engine::Prefs::DeleteAll();
        record_.Clear();
        veko::IDFAOptin::Instance().SetData(nullptr);
        row.setUp(*this);
        IDFAOptinUI* ui = Reopen("t");
        ASSERT_NE(ui, nullptr);
        veko::Log::SetLogLevel(veko::LogLevel::Warning);
        log.Clear();
        // The number handed over so far is taken after the reopening, so that only events caused
        // by the refused attempt would raise it.
        const std::size_t handed = Handed().size();
        ui->EnablePopup("t", row.where);
        EXPECT_TRUE(AnyLineContains(row.warning));
        // The controller is removed at the end of a frame, not at the call that ends the flow. A
        // step of zero length runs that stage without moving the time.
        Play(0.0);
        EXPECT_TRUE(CanvasGone());
        EXPECT_EQ(Shown("t"), 0);
        EXPECT_EQ(Handed().size(), handed);
        // The static calls still answer after the controller is gone: false for the trigger and an
        // empty test id.
        EXPECT_FALSE(IDFAOptinUI::OnLevelWin(2));
        EXPECT_FALSE(veko::IDFAOptin::IsShowing());
        EXPECT_EQ(IDFAOptinUI::GetCurrentTestIdentifier(), "");
    }
}

// A popup type whose variant object is missing must be noticed before the show is stored or an
// impression is sent. Otherwise a player would use up a show without having seen anything.
TEST_F(OptinFlowTest, AMissingAnimatedVariantEndsTheFlowBeforeTheShowIsCounted) {
    struct Row {
        std::int64_t type;
        std::function<engine::Component*(IDFAOptinUI&)> variant;
    };
    // Each popup type is paired with the variant it opens, so that the loop removes the one that
    // is needed.
    const Row rows[] = {
        {1, [](IDFAOptinUI& ui) { return ui.Type1.Get(); }},
        {2, [](IDFAOptinUI& ui) { return ui.Type2.Get(); }},
        {6, [](IDFAOptinUI& ui) { return ui.Type4.Get(); }},
        {10, [](IDFAOptinUI& ui) { return ui.Type6.Get(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        engine::Prefs::DeleteAll();
        // The first configuration of a test id wins, so without this every row would go on using
        // type 1 from the first row.
        record_.Clear();
        ShowingTest("t", "every_time", row.type);
        IDFAOptinUI* ui = Reopen("t");
        ASSERT_NE(ui, nullptr);
        // The removal has to take effect at once, since the attempt follows in the same frame.
        engine::Object::DestroyImmediate(&row.variant(*ui)->GetGameObject());
        log.Clear();
        const std::size_t handed = Handed().size();
        ui->EnablePopup("t", OptinPlace::DebugPanel);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "no variant for popup type"));
        Play(0.0);
        EXPECT_TRUE(CanvasGone());
        EXPECT_EQ(Shown("t"), 0);
        // The key must not exist at all, which is stricter than a count of 0.
        EXPECT_FALSE(engine::Prefs::HasKey("t_shown"));
        EXPECT_EQ(Handed().size(), handed) << "no warmup_impression";
    }
}

TEST_F(OptinFlowTest, OccurenceLimitsHoldAcrossRuns) {
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    ShowingTest("once", "once");
    // These are added to the record that ShowingTest has already installed, so the whole set is
    // installed again below.
    Config("three", "every_level_until_3", 9);
    Config("odd", "Every_Time", 9);
    Config("14_79_3", "every_time", 9);
    Install();

    // Once: shown in the first run; the next run's first attempt ends the flow.
    Reopen("once")->EnablePopup("once", OptinPlace::DebugPanel);
    EXPECT_EQ(PrefInt("once_shown"), 1);
    // Reopening stands for a new run: the preferences stay, and with them the mark that this test
    // was shown.
    Reopen("once")->EnablePopup("once", OptinPlace::DebugPanel);
    EXPECT_TRUE(AnyLineContains("Already showed once once. Skipping"));
    Play(0.0);
    EXPECT_TRUE(CanvasGone());

    // At most three shows, one per run here; the fourth attempt leaves the flow open.
    for (int run = 0; run < 4; ++run)
        Reopen("three")->EnablePopup("three", OptinPlace::DebugPanel);
    // Four attempts were made but the count stops at 3, because the limit is checked before the
    // show is added.
    EXPECT_EQ(Shown("three"), 3);
    EXPECT_TRUE(AnyLineContains("Reached the maximum amount of shows for this test three"));
    EXPECT_NE(IDFAOptinUI::Instance(), nullptr);

    // An occurrence outside the table (letter case counts) stops before anything is counted.
    Reopen("odd")->EnablePopup("odd", OptinPlace::DebugPanel);
    EXPECT_EQ(Shown("odd"), 0);
    EXPECT_NE(IDFAOptinUI::Instance(), nullptr);

    // The custom-choice test stops silently once its choice was made.
    engine::Prefs::SetInt("14_79_3_custom_choice_clicked", 1);
    Reopen("14_79_3")->EnablePopup("14_79_3", OptinPlace::DebugPanel);
    EXPECT_EQ(Shown("14_79_3"), 0);
    EXPECT_FALSE(IDFAOptinUI::Instance()->IsShowing());
}

// Follows one complete flow: the custom place shows the warm-up, its yes leads on to the real
// prompt, and the answer to that prompt ends the flow.
TEST_F(OptinFlowTest, WarmupYesThenRealAnswerSendsTheFlowsEventsAndEndsIt) {
    ShowingTest("t");
    Value("optin_id", "orig");
    Value("optin_id_existing", "exist");
    Where(OptinPlace::Custom);
    IDFAOptinUI* ui = Open("t");
    // Time passes before the popup opens, so a duration measured from the opening of the
    // controller would come out as 4 and not 2.5.
    Play(1.5);
    ASSERT_TRUE(IDFAOptinUI::OnCustomPlace());
    Play(2.5);
    // With false the popup closes at once. The flow itself goes on until the real answer arrives.
    ui->OnClickedYes(false);
    EXPECT_FALSE(ui->Type5->IsShown());
    EXPECT_TRUE(ui->IsShowing());  // waits for the real prompt
    Play(1.25);
    // The answer comes in as a text message to the object of this name, so renaming the object
    // would cut it off. Status "3" is recorded as answer 1.
    world.SendMessage(IDFAOptinUI::kObjectName, "OnChoiceToAtt", "3");
    Play(0.0);  // the message arrives after the frame's destruction stage
    Play(0.0);

    const auto impression = Events("warmup_impression");
    const auto click = Events("warmup_click");
    const auto optin = Events("optin_click");
    ASSERT_EQ(impression.size(), 1u);
    ASSERT_EQ(click.size(), 1u);
    ASSERT_EQ(optin.size(), 1u);
    using Keys = std::vector<std::string>;
    // The key lists are compared in order, so adding, dropping or moving a field of an event
    // breaks these checks.
    EXPECT_EQ(impression[0]->EventData().Keys(), (Keys{"test_id", "existing_test_id", "original_test_id",
                                                       "shown_at", "is_lat", "shown_times", "progress"}));
    EXPECT_EQ(Data(impression[0], "test_id"), "t");
    EXPECT_EQ(Data(impression[0], "existing_test_id"), "exist");
    EXPECT_EQ(Data(impression[0], "original_test_id"), "orig");
    EXPECT_EQ(Data(impression[0], "shown_at"), "Custom");
    // The count is raised before the event is built, so the first impression already reports 1.
    EXPECT_EQ(Data(impression[0], "shown_times"), "1");
    EXPECT_EQ(click[0]->EventData().Keys(),
              (Keys{"test_id", "existing_test_id", "original_test_id", "shown_at", "option", "is_lat",
                    "shown_times", "progress", "duration"}));
    EXPECT_EQ(Data(click[0], "option"), "1");
    EXPECT_EQ(Data(click[0], "duration"), "2.5");
    EXPECT_EQ(optin[0]->EventData().Keys(),
              (Keys{"test_id", "existing_test_id", "original_test_id", "shown_at", "option", "is_lat",
                    "shown_times", "warmup_choice", "progress", "duration"}));
    EXPECT_EQ(Data(optin[0], "option"), "1");
    EXPECT_EQ(Data(optin[0], "warmup_choice"), "1");
    // The duration of the real answer runs from the yes in the warm-up, not from the impression,
    // which would give 3.75.
    EXPECT_EQ(Data(optin[0], "duration"), "1.25");
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 1);
    EXPECT_TRUE(CanvasGone());
}

TEST_F(OptinFlowTest, LatAndProgressComeFromThePlayerRecord) {
    ShowingTest("t");
    veko::VekoAnalytics* analytics = veko::VekoAnalytics::Instance();
    // This is a copy: the changes reach the analytics only through SetUserData.
    veko::UserData record = *analytics->UserData();
    record.SetAdvertisingIdentifier(std::string(veko::VekoAnalytics::kAllZeroAdvertisingId));
    record.SetSuccessfulLevels(7);
    analytics->SetUserData(record);
    Open("t")->EnablePopup("t", OptinPlace::DebugPanel);
    const auto impression = Events("warmup_impression");
    ASSERT_EQ(impression.size(), 1u);
    EXPECT_EQ(Data(impression[0], "is_lat"), "1");
    EXPECT_EQ(Data(impression[0], "progress"), "7");
}

TEST_F(OptinFlowTest, WarmupNoKeepsTheFlowOpenAndBlocksLaterAttemptsThisRun) {
    ShowingTest("t");
    Where(OptinPlace::Level1);
    IDFAOptinUI* ui = Open("t");
    ASSERT_TRUE(IDFAOptinUI::OnLevelWin(2));
    int closed = 0;
    // The event belongs to the shared IDFAOptin and the handler refers to a local variable, so it
    // has to be unsubscribed before this test returns.
    auto token = veko::IDFAOptin::Instance().OnIDFAOptinPopupClosed.Subscribe([&] { ++closed; });
    ui->OnClickedNo();
    veko::IDFAOptin::Instance().OnIDFAOptinPopupClosed.Unsubscribe(token);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->WarmupChoice(), 0);
    ASSERT_EQ(Events("warmup_click").size(), 1u);
    EXPECT_EQ(Data(Events("warmup_click")[0], "option"), "0");
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    // Level1 would refuse progress 4, but the stored show opens it, so the trigger returns true
    // although nothing new is shown.
    EXPECT_TRUE(IDFAOptinUI::OnLevelWin(4));  // shown before: attempts, and stops
    EXPECT_TRUE(AnyLineContains("IDFA Optin is already showing"));
    EXPECT_EQ(Shown("t"), 1);
    // A no to the warm-up is not an answer to the real prompt, so the key that would block later
    // runs stays unwritten.
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
}

TEST_F(OptinFlowTest, PopupTypesThatOpenNothingStillCountAndShow) {
    ShowingTest("plain", "every_time", 5);
    Config("twenty", "every_time", 20);
    Install();
    IDFAOptinUI* ui = Open("plain");
    ui->EnablePopup("plain", OptinPlace::DebugPanel);
    EXPECT_EQ(Events("warmup_impression").size(), 1u);
    EXPECT_TRUE(ui->IsShowing());

    ui = Reopen("twenty");
    ui->EnablePopup("twenty", OptinPlace::DebugPanel);
    // The events of both runs are counted together, so this 1 is the impression of the "plain"
    // popup.
    EXPECT_EQ(Events("warmup_impression").size(), 1u);  // none for type 20
    ASSERT_EQ(Events("optin_impression").size(), 1u);
    // "-1" stands for a warm-up choice that was never made, as type 20 goes on without a warm-up.
    EXPECT_EQ(Data(Events("optin_impression")[0], "warmup_choice"), "-1");
    EXPECT_EQ(ui->WarmupImpressionStartSeconds(), 0.0f);
}

TEST_F(OptinFlowTest, NativeLookAlertOfTypeEightAndItsAnswer) {
    // Button 2 comes first in the list but reaches neither side of the alert: the yes and no texts
    // are found by button number, not by position.
    Config("n", "every_time", 8).Button(2, "Ignored").Button(1, "Allow").Button(0, "Ask Not");
    Text(1, "$GAME_NAME asks", "styled", "native $GAME_NAME text");
    Install();
    IDFAOptinUI* ui = Open("n");
    ui->EnablePopup("n", OptinPlace::DebugPanel);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_FALSE(Alerts()[0].withButtonCount);
    EXPECT_EQ(Alerts()[0].title, "\"Band Sponge\" asks");
    // The alert takes the third argument of Text and leaves the styled one aside, with the product
    // name filled in.
    EXPECT_EQ(Alerts()[0].message, "native \"Band Sponge\" text");
    EXPECT_EQ(Alerts()[0].yesButtonText, "Allow");
    EXPECT_EQ(Alerts()[0].noButtonText, "Ask Not");
    EXPECT_EQ(PrefInt("n_optin_shown"), 1);
    EXPECT_TRUE(ui->IsOptinShowed());
    ASSERT_EQ(Events("optin_impression").size(), 1u);

    // The answer is scripted before the attempt, since the alert is answered as soon as it has
    // been opened.
    platform::tracking::TrackingAlerts::Current().AnswerWith(false);
    ui = Reopen("n");
    engine::Prefs::DeleteKey("n_shown");
    ui->EnablePopup("n", OptinPlace::DebugPanel);
    Play(0.0);  // the scripted tap arrives by message, the canvas goes in the next frame
    Play(0.0);
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 0);
    ASSERT_EQ(Events("optin_click").size(), 1u);
    EXPECT_EQ(Data(Events("optin_click")[0], "warmup_choice"), "-1");
    EXPECT_TRUE(CanvasGone());
}

TEST_F(OptinFlowTest, DelayedCloseKeepsThePopupUpUntilTheRealAnswer) {
    Config("d", "every_time", 19).Button(1, "Yes").Button(0, "No");
    Text(1, "Title");
    Install();
    IDFAOptinUI* ui = Open("d");
    ui->EnablePopup("d", OptinPlace::DebugPanel);
    veko::IDFAOptinPopupType14* popup = ui->Type14.Get();
    ASSERT_TRUE(popup->IsShown());
    popup->OnClickedYes();  // yes with delayed close
    EXPECT_TRUE(popup->IsShown());
    bool hiddenAtClick = false;
    // The handler notes the state at the moment of the event, which could not be told apart
    // afterwards: the popup is already hidden, but the optin_click has not been sent.
    auto token = veko::IDFAOptin::Instance().OnIDFAOptinPopupClosed.Subscribe(
        [&] { hiddenAtClick = !popup->IsShown() && Events("optin_click").empty(); });
    ui->OnClickedNoToRealPopup();
    veko::IDFAOptin::Instance().OnIDFAOptinPopupClosed.Unsubscribe(token);
    EXPECT_TRUE(hiddenAtClick);
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 0);
}

TEST_F(OptinFlowTest, ARealAnswerWithoutTheConfigurationIsStillRecorded) {
    ShowingTest("t");
    IDFAOptinUI* ui = Open("t");
    ui->EnablePopup("t", OptinPlace::DebugPanel);
    ui->OnClickedX();
    EXPECT_TRUE(AnyLineContains("Closing popup 9"));
    // The configuration disappears between the warm-up and the real answer. The answer then causes
    // a warning, but it is still stored and its event is still sent.
    veko::IDFAOptin::Instance().SetData(nullptr);
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    ui->OnClickedNoToRealPopup();
    EXPECT_TRUE(AnyLineContains("Could not find test id t"));
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 0);
    ASSERT_EQ(Events("optin_click").size(), 1u);
    ui->OnClickedYesToRealPopup();  // the flow has ended: nothing more is recorded
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 0);
    EXPECT_EQ(Events("optin_click").size(), 1u);
}

TEST_F(OptinFlowTest, DebugClearDeletesTheOptinPreferences) {
    // All four keys begin with the test id. Clear removes them only while a controller is open for
    // that test.
    const char* keys[] = {"t_shown_amount", "t_shown", "t_optin_shown", "t_custom_choice_clicked"};
    engine::Prefs::SetInt("IDFAOptinResponse", 1);
    for (const char* key : keys)
        engine::Prefs::SetInt(key, 1);
    veko::DebugOptions::Clear();  // no controller: only the answer goes
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
    EXPECT_TRUE(engine::Prefs::HasKey("t_shown"));

    ShowingTest("t");
    Open("t");
    veko::DebugOptions::Clear();
    for (const char* key : keys)
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(OptinFlowTest, BannerModeNeverShowsByItselfAndTheBannerHides) {
    ShowingTest("t");
    Where(OptinPlace::SessionStart);
    // The second argument turns on banner mode, which suppresses the attempt that SessionStart
    // would otherwise make on the first frame.
    IDFAOptinUI* ui = Open("t", true);
    EXPECT_EQ(Shown("t"), 0);
    // Even a debug place, which passes the place check elsewhere, shows no popup in banner mode.
    ui->EnablePopup("t", OptinPlace::DebugPanel);
    EXPECT_EQ(Shown("t"), 0);
    ui->ShowBanner();
    ASSERT_TRUE(ui->Banner->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui->IsShowing());
    ui->Banner->OnClickSettings();
    EXPECT_EQ(platform::tracking::TrackingAlerts::Current().SettingsOpened(), 1);
    ui->Banner->OnCloseButton();
    EXPECT_FALSE(ui->Banner->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->IsShowing());
}

TEST_F(OptinFlowTest, CanvasIsNamedAndRendersThroughTheCameraInDarkColours) {
    ShowingTest("t");
    IDFAOptinUI* ui = Open("t");
    EXPECT_EQ(ui->GetGameObject().Name(), "IDFAOptinCanvas");
    auto* canvas = ui->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->RenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->PlaneDistance(), 5.0f);
    // Both sides come from the same float division, so an exact comparison holds.
    EXPECT_EQ(ui->DarkModePopupBackgroundColor().r, 45.0f / 255.0f);
}

}  // namespace
}  // namespace sdk_test
