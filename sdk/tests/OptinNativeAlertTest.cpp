// Popup type 17: the sequence of native-look alerts and how its answers reach the controller.

#include <gtest/gtest.h>

#include "sdk/tests/OptinTestSupport.h"
#include "sdk/ui/optin/IDFAOptinPopupType17.h"

namespace sdk_test {
namespace {

using veko::IDFAOptinUI;

// Presses the yes and no handlers on the controller directly and reads back the alerts that were
// recorded, so no real dialog is needed. A test first describes the popup with Config, then calls
// Show, which adds the texts, installs the setup and opens the popup. The recorded alerts stay in
// order of display, which makes the list itself the sequence under test. Whether a press was an
// answer or a step shows in the stored preference and the logged events.
class OptinNativeAlertTest : public OptinTest {
protected:
    // Call Config first, because Install runs in here after the texts are added. Each text has a
    // different description and native string, so an alert's message shows which of the two it was
    // built from.
    IDFAOptinUI& Show() {
        Text(1, "Main $GAME_NAME", "main desc", "main native");
        Text(10, "Ten", "ten desc", "ten native");
        Text(11, "Eleven", "eleven desc", "eleven native");
        Install();
        IDFAOptinUI* ui = Open("t");
        ui->EnablePopup("t", veko::OptinPlace::DebugPanel);
        return *ui;
    }
    // Joins title, message and yes label, so one list comparison checks order and content. The no
    // label is left out and needs its own check.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& alert : Alerts())
            titles.push_back(alert.title + "|" + alert.message + "|" + alert.yesButtonText);
        return titles;
    }
    using List = std::vector<std::string>;
};

TEST_F(OptinNativeAlertTest, WithoutExtrasANoOnTheBaseAlertIsFinal) {
    Config("t", "every_time", 17).Button(1, "Allow").Button(0, "Ask Not");
    IDFAOptinUI& ui = Show();
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_TRUE(Alerts()[0].withButtonCount);
    EXPECT_EQ(Alerts()[0].buttonCount, 2);
    EXPECT_EQ(Alerts()[0].noButtonText, "Ask Not");
    EXPECT_EQ(Titles(), (List{"Main \"Band Sponge\"|main desc|Allow"}));
    ui.OnClickedNoToRealPopup();
    // With no extras there is no further screen to go to, so the first no is stored at once as 0
    // and logged as the final answer.
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 0);
    ASSERT_EQ(Events("optin_click").size(), 1u);
    EXPECT_EQ(Data(Events("optin_click")[0], "option"), "0");
    // The canvas is checked after a step of zero seconds, not straight after the answer.
    Play(0.0);
    EXPECT_TRUE(CanvasGone());
}

// The same handler has two meanings here. The first yes sets the choice flag and logs a warm-up
// click while the response key stays absent; the second yes stores 1. The final event also carries
// the earlier choice.
TEST_F(OptinNativeAlertTest, TheFirstYesIsTheWarmupAndTheNextAnswerIsRecorded) {
    Config("t", "every_time", 17).Button(1, "Allow");
    IDFAOptinUI& ui = Show();
    EXPECT_EQ(Alerts()[0].buttonCount, 1);
    ui.OnClickedYesToRealPopup();
    EXPECT_EQ(PrefInt("t_custom_choice_clicked"), 1);
    EXPECT_EQ(Events("warmup_click").size(), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
    ui.OnClickedYesToRealPopup();
    EXPECT_EQ(PrefInt("IDFAOptinResponse"), 1);
    ASSERT_EQ(Events("optin_click").size(), 1u);
    EXPECT_EQ(Data(Events("optin_click")[0], "warmup_choice"), "1");
}

TEST_F(OptinNativeAlertTest, MoreInfoAlertReturnsToTheBaseAlert) {
    Config("t", "every_time", 17)
        .Button(1, "Allow")
        .Button(0, "No")
        .Extra("more_info_transition", 0, 0, "Because");
    IDFAOptinUI& ui = Show();
    ui.OnClickedNoToRealPopup();
    // On this alert yes is just the way back, so it neither logs a warm-up click nor stores a
    // response. Three presses after the opening alert therefore give four alerts.
    ui.OnClickedYesToRealPopup();  // any answer on the more-info alert
    ui.OnClickedNoToRealPopup();
    EXPECT_EQ(Titles(), (List{"Main \"Band Sponge\"|main desc|Allow", "Main \"Band Sponge\"|Because|Back",
                              "Main \"Band Sponge\"|main desc|Allow", "Main \"Band Sponge\"|Because|Back"}));
    EXPECT_EQ(Alerts()[1].buttonCount, 1);
    EXPECT_EQ(Alerts()[1].noButtonText, "");
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
    EXPECT_TRUE(Events("warmup_click").empty());
}

// The entries are given as order 2 then order 1, and the alerts follow the order number: text 10,
// then text 11. Four presses of no give 10, 11, 10, 11, so the cycle wraps to its first entry and
// does not pass through the base alert again.
TEST_F(OptinNativeAlertTest, MultipleAlertsCycleUntilAYes) {
    Config("t", "every_time", 17)
        .Button(1, "Allow")
        .Button(0, "No")
        .Extra("multiple", 2, 11)
        .Extra("multiple", 1, 10);
    IDFAOptinUI& ui = Show();
    for (int i = 0; i < 4; ++i)
        ui.OnClickedNoToRealPopup();
    EXPECT_EQ(Titles(),
              (List{"Main \"Band Sponge\"|main desc|Allow", "Ten|ten native|Allow",
                    "Eleven|eleven native|Allow", "Ten|ten native|Allow", "Eleven|eleven native|Allow"}));
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
    ui.OnClickedYesToRealPopup();
    EXPECT_EQ(Events("warmup_click").size(), 1u);
    // A yes puts the position in the cycle back to 0, although the alert on screen was the second
    // entry.
    EXPECT_EQ(ui.Type17().CurrentMultipleIndex(), 0);
}

// Orders 5 and 3 are configured, so the entry with order 3 (text 10) is the one that repeats; text
// 11 does not appear. These alerts take the description as their message, where the cycling ones
// take the native string.
TEST_F(OptinNativeAlertTest, EndlessAlertRepeatsTheFirstEntryThroughTheTwoButtonOperation) {
    Config("t", "every_time", 17)
        .Button(1, "Allow")
        .Button(0, "No")
        .Extra("endless_multiple", 5, 11)
        .Extra("endless_multiple", 3, 10)
        .Extra("vertical_native_buttons");
    IDFAOptinUI& ui = Show();
    ui.OnClickedNoToRealPopup();
    ui.OnClickedNoToRealPopup();
    EXPECT_EQ(Titles(),
              (List{"Main \"Band Sponge\"|main desc|Allow", "Ten|ten desc|Back", "Ten|ten desc|Back"}));
    // The vertical buttons extra affects the base alert as well as the repeated ones: none of them
    // goes through the call that takes a button count.
    for (const auto& alert : Alerts())
        EXPECT_FALSE(alert.withButtonCount);
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
}

}  // namespace
}  // namespace sdk_test
