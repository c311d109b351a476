// The styled warm-up variants other than type 1: which one each popup type opens, and each one's steps.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/core/Endpoints.h"
#include "sdk/tests/OptinTestSupport.h"
#include "sdk/ui/optin/IDFAOptinPopupType1.h"
#include "sdk/ui/optin/IDFAOptinPopupType10.h"
#include "sdk/ui/optin/IDFAOptinPopupType11.h"
#include "sdk/ui/optin/IDFAOptinPopupType12.h"
#include "sdk/ui/optin/IDFAOptinPopupType13.h"
#include "sdk/ui/optin/IDFAOptinPopupType14.h"
#include "sdk/ui/optin/IDFAOptinPopupType2.h"
#include "sdk/ui/optin/IDFAOptinPopupType4.h"
#include "sdk/ui/optin/IDFAOptinPopupType5.h"
#include "sdk/ui/optin/IDFAOptinPopupType6.h"
#include "sdk/ui/optin/IDFAOptinPopupType7.h"
#include "sdk/ui/optin/IDFAOptinPopupType8.h"
#include "sdk/ui/optin/IDFAOptinPopupType9.h"

namespace sdk_test {
namespace {

using veko::IDFAOptinPopupBase;
using veko::IDFAOptinUI;

// The endpoints with this privacy site while it lives; then the settings file's again.
struct PrivacySite {
    // Copies the endpoints in force and changes one field, so the other addresses stay as they
    // were.
    explicit PrivacySite(const std::string& site) {
        veko::Endpoints endpoints = veko::Endpoints::Instance();
        endpoints.PrivacySite = site;
        veko::Endpoints::Use(endpoints);
    }
    // The earlier endpoints are not saved; the destructor goes back to the default settings file.
    // Guards therefore do not nest: the end of an inner one also ends the outer one's site.
    ~PrivacySite() { veko::Endpoints::SetFilePath(veko::Endpoints::kDefaultFilePath); }
    // A copy's destructor would reset the endpoints while the original guard is still in use.
    PrivacySite(const PrivacySite&) = delete;
    PrivacySite& operator=(const PrivacySite&) = delete;
};

// Runs the remaining styled variants through their screens, with the controller choosing the
// variant from the configured popup type. Tests set up Config and Text, call Show, then press
// handlers on the variant and move time on with Play. Options lists the warm-up answers logged so
// far, which separates presses that change the screen from presses that answer. A test that opens
// several popups must call Close between them, because the controller is a shared instance, and
// must not use the old references afterwards.
class OptinPopupVariantsTest : public OptinTest {
protected:
    // Returns the controller and not one variant, since the popup type in the configuration
    // decides which variant is showing. The zero-length step runs before any check is made.
    IDFAOptinUI& Show() {
        Install();
        IDFAOptinUI* ui = Open("t");
        ui->EnablePopup("t", veko::OptinPlace::DebugPanel);
        Play(0.0);
        return *ui;
    }
    // Destroys the controller's object at once, without waiting for a frame. Each variant pointer
    // or reference taken from it is dead after this call.
    void Close() { engine::Object::DestroyImmediate(&IDFAOptinUI::Instance()->GetGameObject()); }
    static bool Active(const engine::Component* c) { return c->GetGameObject().ActiveSelf(); }
    // Reads the whole log in order. Tests that loop over several popups compare its size with a
    // count taken before the press.
    std::vector<std::string> Options() const {
        std::vector<std::string> options;
        for (const auto& e : Events("warmup_click"))
            options.push_back(Data(e, "option"));
        return options;
    }
    using Options_ = std::vector<std::string>;
};

// Popup type numbers and variant numbers agree only for 1 and 2. After that they drift apart: type
// 6 opens Type4, type 12 opens Type8 and type 18 opens Type13, so a new type needs its own row
// here.
TEST_F(OptinPopupVariantsTest, EachPopupTypeOpensItsVariantAloneAndCloseHidesIt) {
    struct Row {
        std::int64_t type;
        // A function and not a pointer, because every row builds a new controller and the variant
        // has to be looked up in that one.
        std::function<IDFAOptinPopupBase*(IDFAOptinUI&)> variant;
    };
    const Row rows[] = {
        {1, [](IDFAOptinUI& ui) { return ui.Type1.Get(); }},
        {2, [](IDFAOptinUI& ui) { return ui.Type2.Get(); }},
        {6, [](IDFAOptinUI& ui) { return ui.Type4.Get(); }},
        {9, [](IDFAOptinUI& ui) { return ui.Type5.Get(); }},
        {10, [](IDFAOptinUI& ui) { return ui.Type6.Get(); }},
        {11, [](IDFAOptinUI& ui) { return ui.Type7.Get(); }},
        {12, [](IDFAOptinUI& ui) { return ui.Type8.Get(); }},
        {13, [](IDFAOptinUI& ui) { return ui.Type9.Get(); }},
        {14, [](IDFAOptinUI& ui) { return ui.Type10.Get(); }},
        {15, [](IDFAOptinUI& ui) { return ui.Type11.Get(); }},
        {16, [](IDFAOptinUI& ui) { return ui.Type12.Get(); }},
        {18, [](IDFAOptinUI& ui) { return ui.Type13.Get(); }},
        {19, [](IDFAOptinUI& ui) { return ui.Type14.Get(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("popup type " + std::to_string(row.type));
        record_.Clear();
        Config("t", "every_time", row.type).Button(1, "Yes").Button(0, "No");
        Text(1, "Title $GAME_NAME", "Desc");
        IDFAOptinUI& ui = Show();
        IDFAOptinPopupBase* shown = row.variant(ui);
        int visible = 0;
        // Goes through all the variants in the table, not just the expected one. A count of 1
        // together with the check on the expected variant proves that no second popup was left
        // open.
        for (const Row& other : rows)
            visible += other.variant(ui)->IsShown() ? 1 : 0;
        EXPECT_TRUE(shown->IsShown());
        EXPECT_EQ(visible, 1);
        auto* title = shown->GetGameObject().GetComponentInChildren<engine::Text>();
        // Stops here on a missing text component, since the next line would dereference null.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetText(), "Title \"Band Sponge\"");
        ui.CloseCurrentPopup();
        EXPECT_FALSE(shown->IsShown());
        Close();
    }
}

TEST_F(OptinPopupVariantsTest, Type2CloseButtonAppearsAfterItsWait) {
    struct Row {
        bool extra;
        std::int64_t after;
        double before;
        bool shownAfterStep;
    };
    // The first row waits 4.9 seconds and then 0.1, which reaches the limit of 5. The second has
    // no wait and shows the button after the first short step. The third lacks the extra, so the
    // button is still hidden after more than ten seconds.
    for (const Row row : {Row{true, 5, 4.9, true}, Row{true, 0, 0.0, true}, Row{false, 0, 10.0, false}}) {
        SCOPED_TRACE(std::to_string(row.after));
        record_.Clear();
        auto config = Config("t", "every_time", 2);
        config.Button(1, "Y").Button(0, "N");
        if (row.extra)
            config.Extra("x_button", 0, 0, "", row.after);
        Text(1, "T");
        veko::IDFAOptinPopupType2& popup = *Show().Type2;
        // With a wait of zero there is no earlier moment at which the button has to be hidden, so
        // that row skips this check.
        if (row.before > 0.0) {
            Play(row.before);
            EXPECT_FALSE(popup.XButtonShown());
        }
        Play(0.1);
        EXPECT_EQ(popup.XButtonShown(), row.shownAfterStep);
        Close();
    }
}

// Both extras act on the same press: no opens the more-info text and starts the sad face together.
// The no button is hidden and yes reads Back, but the running effect is what ends the screen,
// after two seconds.
TEST_F(OptinPopupVariantsTest, Type2MoreInfoThenSadFaceAnswersYesOnceItEnds) {
    Config("t", "every_time", 2)
        .Button(1, "Y")
        .Button(0, "N")
        .Extra("more_info_transition", 0, 0, "Why we ask")
        .Extra("sad_face_particle");
    Text(1, "T", "D");
    veko::IDFAOptinPopupType2& popup = *Show().Type2;
    popup.OnOptionNo();
    EXPECT_EQ(popup.DescText->GetText(), "Why we ask");
    EXPECT_EQ(popup.YesButton->GetText(), "Back");
    EXPECT_FALSE(Active(popup.NoButton));
    EXPECT_TRUE(Active(popup.PensiveEmoji));
    popup.OnOptionNo();  // a second press while it plays counts for nothing
    EXPECT_TRUE(Options().empty());
    Play(2.0);
    EXPECT_EQ(Options(), (Options_{"1"})) << "a warm-up: the sad face hands over as yes";
}

TEST_F(OptinPopupVariantsTest, Type2YesPaths) {
    // More info, then yes: back to the first screen; with confetti the effect answers instead.
    Config("t", "every_time", 2).Button(1, "Y").Button(0, "N").Extra("more_info_transition", 0, 0, "Why");
    Text(1, "T", "D");
    // Held as a pointer so that it can be set to the second popup later; after Close the first one
    // no longer exists.
    veko::IDFAOptinPopupType2* popup = Show().Type2.Get();
    ASSERT_NE(popup, nullptr);
    popup->OnOptionNo();
    // Yes on the more-info screen is the way back, so it restores the first label and logs
    // nothing.
    popup->OnOptionYes();
    EXPECT_FALSE(popup->HasTransitioned());
    EXPECT_EQ(popup->YesButton->GetText(), "Y");
    EXPECT_TRUE(Options().empty());
    Close();

    record_.Clear();
    Config("t", "every_time", 2).Button(1, "Y").Button(0, "N").Extra("happy_thumbsup_face").Extra("stylized");
    Text(1, "T", "D");
    popup = Show().Type2.Get();
    ASSERT_NE(popup, nullptr);
    // The stylized extra changes the description's colour.
    EXPECT_EQ(popup->DescText->Color().r, 100.0f / 255.0f);
    popup->OnOptionYes();
    EXPECT_TRUE(Active(popup->WinkEmoji));
    // The effect lasts two seconds: at 1.9 nothing is logged, and the further 0.1 brings the
    // answer.
    Play(1.9);
    EXPECT_TRUE(Options().empty());
    Play(0.1);
    EXPECT_EQ(Options(), (Options_{"1"}));
}

// The first screen leaves the description empty even though one is configured; this variant shows
// text there only after the move to more info.
TEST_F(OptinPopupVariantsTest, Type4SlidesTheDescriptionInAndBack) {
    Config("t", "every_time", 6).Button(1, "Y").Button(0, "N").Extra("more_info_transition", 0, 0, "More");
    Text(1, "T", "never shown");
    veko::IDFAOptinPopupType4& popup = *Show().Type4;
    Play(0.3);
    EXPECT_EQ(popup.DescText->GetText(), "");
    popup.OnOptionNo();
    EXPECT_EQ(popup.OptionYes->GetText(), "Back");
    EXPECT_FALSE(Active(popup.OptionNo));
    // The slide takes 0.3 seconds and the text is filled in at its end: still empty at 0.2,
    // present at 0.3, when the title has reached its upper position.
    Play(0.2);
    EXPECT_EQ(popup.DescText->GetText(), "");
    Play(0.1);
    EXPECT_EQ(popup.DescText->GetText(), "More");
    EXPECT_FLOAT_EQ(popup.TitleText->GetRectTransform().AnchoredPosition().y, -315.0f);
    popup.OnOptionYes();
    // On the way back the order is the other way round: the text is cleared at once and the title
    // then takes 0.3 seconds to return.
    EXPECT_EQ(popup.DescText->GetText(), "");
    Play(0.3);
    EXPECT_FLOAT_EQ(popup.TitleText->GetRectTransform().AnchoredPosition().y, -422.0f);
    EXPECT_TRUE(Options().empty());
}

TEST_F(OptinPopupVariantsTest, Type5ButtonWaitsForTheToggleAndMoreInfoGoesBack) {
    // The guard needs a name. An unnamed temporary would be destroyed at the end of this
    // statement, before the link is pressed.
    const PrivacySite site("https://privacy.veko.example/");
    Config("t", "every_time", 9).Button(1, "Continue").Extra("more_info_transition", 0, 0, "Details");
    Text(1, "T", "D");
    veko::IDFAOptinPopupType5& popup = *Show().Type5;
    EXPECT_FALSE(popup.OptionButton->Interactable());
    EXPECT_TRUE(Active(popup.MoreInfoButton));
    popup.OnToggle();
    EXPECT_TRUE(popup.PrivacyToggle->IsOn());
    EXPECT_TRUE(popup.OptionButton->Interactable());
    popup.OnToggle();
    EXPECT_FALSE(popup.OptionButton->Interactable());
    popup.OnMoreInfoClicked();
    EXPECT_EQ(popup.OptionYes->GetText(), "Back");
    EXPECT_EQ(popup.DescText->GetText(), "Details");
    // On the more-info screen the button is the way back, so it has to work although the toggle is
    // off.
    EXPECT_TRUE(popup.OptionButton->Interactable());
    EXPECT_FALSE(popup.ToggleRow->ActiveSelf());
    popup.OnClickYes();  // back to the toggle screen
    EXPECT_EQ(popup.OptionYes->GetText(), "Continue");
    // Going back applies the toggle rule again: the toggle was left off, so the button is disabled
    // once more.
    EXPECT_FALSE(popup.OptionButton->Interactable());
    EXPECT_TRUE(Options().empty());
    popup.OnClickLink();
    ASSERT_EQ(platform::browser::UrlOpener::Current().OpenedUrls().size(), 1u);
    // The configured site ends in a slash, and the opened address still has just one slash before
    // the path.
    EXPECT_EQ(platform::browser::UrlOpener::Current().OpenedUrls()[0],
              "https://privacy.veko.example/privacy");
}

TEST_F(OptinPopupVariantsTest, Type5LinkWithoutAPrivacySiteOpensNothing) {
    const PrivacySite site("");
    Config("t", "every_time", 9).Button(1, "Continue");
    Text(1, "T", "D");
    Show().Type5->OnClickLink();
    EXPECT_TRUE(platform::browser::UrlOpener::Current().OpenedUrls().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No privacy site is set"));
}

// Types 10 and 14 are different classes but share one placement rule, so the same formula is
// checked on both.
TEST_F(OptinPopupVariantsTest, EmojisSitBesideTheirLabels) {
    for (std::int64_t type : {10, 14}) {
        SCOPED_TRACE(type);
        record_.Clear();
        Config("t", "every_time", type)
            .Button(1, "Allow tracking")
            .Button(0, "No")
            .Extra("emoji")
            .Extra("multiple");
        Text(1, "T");
        IDFAOptinUI& ui = Show();
        engine::Image* emoji = type == 10 ? ui.Type6->EmojiYes : ui.Type10->EmojiYes;
        const engine::Text* label = type == 10 ? ui.Type6->YesButton : ui.Type10->OptionYesText;
        EXPECT_TRUE(Active(emoji));
        const float width = label->GetPreferredValues("Allow tracking").x;
        // A label measured as zero wide would let the position check pass without proving that the
        // width is used.
        EXPECT_GT(width, 0.0f);
        // Half the label's width plus a fixed 60: a label 200 wide puts the emoji at 160.
        EXPECT_FLOAT_EQ(emoji->GetRectTransform().AnchoredPosition().x, 60.0f + 0.5f * width);
        Close();
    }
}

// By order number the entries are text 10, then text 20, yet the first no shows the second entry
// and the next no shows the first. Only the descriptions come from the entries; the title and both
// labels are fixed wording on these screens.
TEST_F(OptinPopupVariantsTest, Type7ScreensUseTheSecondEntryFirstAndAllLeadToYes) {
    Config("t", "every_time", 11)
        .Button(1, "Y")
        .Button(0, "N")
        .Extra("multiple", 2, 20)
        .Extra("multiple", 1, 10);
    Text(1, "main", "main desc");
    Text(10, "ten", "order one");
    Text(20, "twenty", "order two");
    veko::IDFAOptinPopupType7& popup = *Show().Type7;
    popup.OnOptionNo();
    EXPECT_EQ(popup.CurrentMultipleIndex(), 1);
    EXPECT_EQ(popup.TitleText->GetText(), "Are you sure?");
    EXPECT_EQ(popup.DescText->GetText(), "order two");
    EXPECT_EQ(popup.OptionYesText->GetText(), "OK");
    EXPECT_EQ(popup.OptionNoText->GetText(), "More Info");
    popup.OnOptionNo();
    EXPECT_EQ(popup.DescText->GetText(), "order one");
    EXPECT_EQ(popup.OptionYesText->GetText(), "Back");
    EXPECT_EQ(popup.OptionNoText->GetText(), "I understand and confirm");
    // Yes here returns to the main screen, not to the one before, and the index goes back to 0.
    popup.OnOptionYes();  // back to screen 0
    EXPECT_EQ(popup.CurrentMultipleIndex(), 0);
    EXPECT_EQ(popup.TitleText->GetText(), "main");
    popup.OnOptionNo();
    popup.OnOptionNo();
    // Three presses of no from the main screen: the first two open the two further screens and the
    // third, on the confirm label, is logged as 1.
    popup.OnOptionNo();  // "I understand and confirm" continues as yes
    EXPECT_EQ(Options(), (Options_{"1"}));
}

// Any number is a text id, -2 too; an entry the configuration lacks leaves the texts as they were.
TEST_F(OptinPopupVariantsTest, MultiScreenVariantsTakeEveryTextIdAndKeepTheTextsWithoutAnEntry) {
    // Only one entry is configured, while the first extra screen of this variant asks for the
    // second. The title still changes and the old description stays.
    Config("t", "every_time", 11).Button(1, "Y").Button(0, "N").Extra("multiple", 1, -2);
    Text(1, "main", "main desc");
    Text(-2, "minus two", "from text -2");
    veko::IDFAOptinPopupType7& seven = *Show().Type7;
    seven.OnOptionNo();  // wants the second entry: there is none
    EXPECT_EQ(seven.TitleText->GetText(), "Are you sure?");
    EXPECT_EQ(seven.DescText->GetText(), "main desc");
    seven.OnOptionNo();  // the first entry names text -2
    // A negative id is looked up like any other, so no id may be set aside as a mark for a missing
    // entry.
    EXPECT_EQ(seven.DescText->GetText(), "from text -2");
    Close();

    record_.Clear();
    Config("t", "every_time", 14).Button(1, "Y").Button(0, "N").Extra("multiple", 1, -2);
    Text(1, "main", "main desc");
    Text(-2, "minus two", "from text -2");
    veko::IDFAOptinPopupType10& ten = *Show().Type10;
    // This variant has a single extra screen and reads the first entry for it, so one press is
    // enough to reach text -2.
    ten.OnOptionNo();
    EXPECT_EQ(ten.DescText->GetText(), "from text -2");
    Close();
}

// Without any entries there is no screen to move to, so no is an answer straight away. It is
// logged as 0, unlike the confirm button on the extra screens, which gives 1.
TEST_F(OptinPopupVariantsTest, MultiScreenVariantsWithoutMultipleStillAnswer) {
    for (std::int64_t type : {11, 14}) {
        SCOPED_TRACE(type);
        record_.Clear();
        Config("t", "every_time", type).Button(1, "Y").Button(0, "N");
        Text(1, "T");
        IDFAOptinUI& ui = Show();
        const std::size_t before = Options().size();
        type == 11 ? ui.Type7->OnOptionNo() : ui.Type10->OnOptionNo();
        ASSERT_EQ(Options().size(), before + 1);
        EXPECT_EQ(Options().back(), "0");
        Close();
    }
}

TEST_F(OptinPopupVariantsTest, Type8StepsTitlesThenYesKeepingThePopupUp) {
    Config("t", "every_time", 12)
        .Button(1, "Y")
        .Extra("multiple", 1, 10)
        .Extra("multiple", 2, 11)
        .Extra("multiple", 3, 12);
    Text(1, "main");
    Text(10, "a");
    Text(11, "b");
    Text(12, "c");
    veko::IDFAOptinPopupType8& popup = *Show().Type8;
    // No no button is configured, and this press must change nothing: the first yes below still
    // lands on the first title and no answer is logged.
    popup.OnOptionNo();
    for (const char* title : {"a", "b", "c"}) {
        popup.OnOptionYes();
        EXPECT_EQ(popup.TitleText->GetText(), title);
    }
    EXPECT_TRUE(Options().empty());
    // Three entries take three presses, so the fourth yes is the answer. The popup stays up after
    // it.
    popup.OnOptionYes();
    EXPECT_EQ(Options(), (Options_{"1"}));
    EXPECT_TRUE(popup.IsShown());
}

// Both modes open the same second screen but differ in what its buttons do. The plain mode turns
// yes into a way back and hides the emoji; the aggressive one keeps the configured labels and the
// emoji, and its yes answers at once.
TEST_F(OptinPopupVariantsTest, Type10SecondScreenWithAndWithoutAggressiveOptin) {
    for (bool aggressive : {false, true}) {
        SCOPED_TRACE(aggressive);
        record_.Clear();
        auto config = Config("t", "every_time", 14);
        config.Button(1, "Y").Button(0, "N").Extra("multiple", 0, 10).Extra("emoji");
        if (aggressive)
            config.Extra("aggressive_optin");
        Text(1, "main");
        Text(10, "ten", "second desc");
        veko::IDFAOptinPopupType10& popup = *Show().Type10;
        const std::size_t before = Options().size();
        popup.OnOptionNo();
        EXPECT_EQ(popup.TitleText->GetText(), "Are you sure?");
        EXPECT_EQ(popup.DescText->GetText(), "second desc");
        EXPECT_EQ(popup.OptionYesText->GetText(), aggressive ? "Y" : "Back");
        EXPECT_EQ(popup.OptionNoText->GetText(), aggressive ? "N" : "I understand and confirm");
        EXPECT_EQ(Active(popup.EmojiYes), aggressive);
        popup.OnOptionYes();
        if (aggressive) {
            EXPECT_EQ(Options().size(), before + 1);
        } else {
            EXPECT_EQ(popup.TitleText->GetText(), "main");
            EXPECT_TRUE(Active(popup.EmojiYes));
            // After going back it takes two presses of no: one to open the second screen again and
            // one on the confirm label, which counts as yes.
            popup.OnOptionNo();
            popup.OnOptionNo();
            ASSERT_EQ(Options().size(), before + 1);
        }
        EXPECT_EQ(Options().back(), "1");
        Close();
    }
}

// Three setups, each with its own popup: one that fills exactly, one that overshoots and one that
// loses progress over time.
TEST_F(OptinPopupVariantsTest, Type11FillsByTapsAndClampsAndDecays) {
    Config("t", "every_time", 15).Button(1, "Tap").Extra("progress_amount", 25).Extra("tap_count", 4);
    Text(1, "T");
    veko::IDFAOptinPopupType11* popup = Show().Type11.Get();
    ASSERT_NE(popup, nullptr);
    for (const char* percent : {"25%", "50%", "75%", "100%"}) {
        popup->OnButtonClick();
        EXPECT_EQ(popup->ProgressBarText->GetText(), percent);
    }
    // Four taps of 25 reach 100% on the same tap that reaches the tap count, and the answer is
    // logged once.
    EXPECT_EQ(Options(), (Options_{"1"}));
    EXPECT_TRUE(popup->IsShown());  // kept up for the real prompt
    // The label is right immediately after the tap; the bar image and the stick are checked after
    // a short step.
    Play(0.1);
    EXPECT_FLOAT_EQ(popup->ProgressBarImage->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(popup->Stick->AnchoredPosition().x, 765.0f);
    Close();

    record_.Clear();
    // Three taps of 40 make 120, which must be shown as 100%. The tap count of 9 is out of reach,
    // so it plays no part in the result.
    Config("t", "every_time", 15).Button(1, "Tap").Extra("progress_amount", 40).Extra("tap_count", 9);
    Text(1, "T");
    popup = Show().Type11.Get();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i)
        popup->OnButtonClick();
    EXPECT_EQ(popup->ProgressBarText->GetText(), "100%");
    Close();

    record_.Clear();
    Config("t", "every_time", 15)
        .Button(1, "Tap")
        .Extra("progress_amount", 25)
        .Extra("tap_count", 9)
        .Extra("kill_progress");
    Text(1, "T");
    popup = Show().Type11.Get();
    ASSERT_NE(popup, nullptr);
    popup->OnButtonClick();
    Play(1.0);
    // One tap gives 0.25, and a second later 0.14 is left, a loss of 0.11 per second.
    EXPECT_NEAR(popup->CurrentProgress(), 0.14f, 1e-4f);
    Play(2.0);
    // Two more seconds would take away 0.22, more than the 0.14 that is left, so progress has to
    // stop at exactly 0 and not go negative.
    EXPECT_EQ(popup->CurrentProgress(), 0.0f);
}

TEST_F(OptinPopupVariantsTest, Type12ClosesAtItsTapCountAndKeepsProgressAcrossRefresh) {
    // Two taps of 10 fill just 20%, so it is the tap count and not a full bar that ends this
    // popup.
    Config("t", "every_time", 16).Button(1, "Tap").Extra("progress_amount", 10).Extra("tap_count", 2);
    Text(1, "T");
    IDFAOptinUI& ui = Show();
    veko::IDFAOptinPopupType12& popup = *ui.Type12;
    popup.OnButtonClick();
    // The controller may refresh its views between taps; a refresh must not reset the count, or
    // the second tap would not close the popup.
    ui.RefreshViews();
    EXPECT_EQ(popup.ClickCount(), 1);
    popup.OnButtonClick();
    EXPECT_EQ(Options(), (Options_{"1"}));
    EXPECT_FALSE(popup.IsShown());  // closes at once
}

// Types 18 and 19 do the same with differently named fields, so the locals below pick the right
// ones and the checks are written once.
TEST_F(OptinPopupVariantsTest, PictureVariantsToggleMoreInfoAndPickTheirPicture) {
    for (std::int64_t type : {18, 19}) {
        SCOPED_TRACE(type);
        record_.Clear();
        Config("t", "every_time", type)
            .Button(1, "Y")
            .Button(0, "N")
            .Extra("more_info_transition", 0, 0, "Details")
            .Extra("games_icon")
            .Extra("warning_icon");
        Text(1, "T", "D");
        IDFAOptinUI& ui = Show();
        // The cast gives both branches of the conditional a common type; the two variant pointers
        // do not convert to each other.
        IDFAOptinPopupBase* popup =
            type == 18 ? static_cast<IDFAOptinPopupBase*>(ui.Type13.Get()) : ui.Type14.Get();
        auto no = [&] { type == 18 ? ui.Type13->OnClickedNo() : ui.Type14->OnClickedNo(); };
        engine::Text* desc = type == 18 ? ui.Type13->DescText : ui.Type14->DescText;
        engine::Text* noLabel = type == 18 ? ui.Type13->OptionNoText : ui.Type14->OptionNoText;
        engine::Button* yesButton = type == 18 ? ui.Type13->OptionYesButton : ui.Type14->OptionYesButton;
        engine::Image* warning = type == 18 ? ui.Type13->WarningIcon : ui.Type14->WarningImage;
        engine::Image* games = type == 18 ? ui.Type13->GamesIcon : ui.Type14->OldImage;
        EXPECT_TRUE(Active(warning));
        // Both picture extras are configured and the warning takes precedence, so the games
        // picture must be off.
        EXPECT_FALSE(Active(games));
        const std::size_t before = Options().size();
        // In these variants no is the button that goes both ways: it opens the details, then reads
        // Back while yes is hidden, and a second press restores the first screen.
        no();
        EXPECT_EQ(desc->GetText(), "Details");
        EXPECT_EQ(noLabel->GetText(), "Back");
        EXPECT_FALSE(Active(yesButton));
        no();
        EXPECT_EQ(desc->GetText(), "D");
        EXPECT_TRUE(Active(yesButton));
        // Neither press counts as an answer, and the popup is still open after both.
        EXPECT_EQ(Options().size(), before);
        EXPECT_TRUE(popup->IsShown());
        Close();
    }
}

}  // namespace
}  // namespace sdk_test
