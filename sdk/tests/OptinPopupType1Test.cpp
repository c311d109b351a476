// Popup type 1: refresh, extras, texts, sequences and answers.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/tests/OptinTestSupport.h"
#include "sdk/ui/optin/IDFAOptinPopupType1.h"

namespace sdk_test {
namespace {

using veko::IDFAOptinPopupType1;
using veko::IDFAOptinUI;

// Opens the type 1 popup, calls its handlers as a press would, and checks labels, active objects
// and logged warm-up clicks. Time moves only when a test calls Play, so fades, waits and effects
// can be checked just before and just after they end. Config and Text must come before Show, which
// installs the setup and opens the popup. A press that merely changes the screen must leave the
// warm-up log empty; that is how the tests tell a step from an answer.
class OptinPopupType1Test : public OptinTest {
protected:
    // The zero-length step runs before the popup is handed out. The reference belongs to the
    // controller's objects and dangles once a test destroys the controller.
    IDFAOptinPopupType1& Show() {
        Install();
        IDFAOptinUI* ui = Open("t");
        ui->EnablePopup("t", veko::OptinPlace::DebugPanel);
        Play(0.0);
        return *ui->Type1;
    }
    static bool Active(const engine::Component* c) { return c->GetGameObject().ActiveSelf(); }
    static std::string TextOf(const engine::Text* text) { return text->GetText(); }
    std::size_t Clicks(const char* option) const {
        std::size_t n = 0;
        for (const auto& e : Events("warmup_click"))
            n += Data(e, "option") == option ? 1 : 0;
        return n;
    }
};

TEST_F(OptinPopupType1Test, OpensWithTheMainTextsAndFadesIn) {
    Config("t", "every_time", 1).Button(1, "Allow $GAME_NAME").Button(0, "No");
    Text(1, "Title", "Desc");
    IDFAOptinPopupType1& popup = Show();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(TextOf(popup.TitleText), "Title");
    EXPECT_EQ(TextOf(popup.DescText), "Desc");
    EXPECT_EQ(TextOf(popup.YesButton), "Allow \"Band Sponge\"");
    EXPECT_EQ(TextOf(popup.NoButton), "No");
    EXPECT_EQ(popup.TitleText->Color().r, 1.0f);  // dark mode on this platform
    // The fade takes a quarter of a second: after 0.125 the alpha lies strictly between 0 and 1,
    // and after another 0.125 it is exactly 1, with the scale back at 1.
    Play(0.125);
    EXPECT_GT(popup.CanvasGroup->Alpha(), 0.0f);
    EXPECT_LT(popup.CanvasGroup->Alpha(), 1.0f);
    Play(0.125);
    EXPECT_EQ(popup.CanvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(OptinPopupType1Test, DescriptionThatIsAnIconNameShowsTheIcon) {
    struct Row {
        const char* desc;
        bool icon;
    };
    // The icon replaces the text only when the whole description is the icon name. The second row
    // has the same name inside a sentence and must stay text.
    for (const Row row : {Row{"$ICON_ROSE", true}, Row{"a $ICON_ROSE inside", false}}) {
        SCOPED_TRACE(row.desc);
        record_.Clear();
        Config("t", "every_time", 1).Button(1, "Y").Button(0, "N");
        Text(1, "Title", row.desc);
        IDFAOptinPopupType1& popup = Show();
        EXPECT_EQ(Active(popup.QuestionIcon), row.icon);
        EXPECT_EQ(Active(popup.DescText), !row.icon);
        if (row.icon) {
            EXPECT_EQ(popup.QuestionIcon->Sprite(), popup.IconRose);
            // The title's top edge moves too when the icon takes the place of the description.
            EXPECT_EQ(popup.TitleText->GetRectTransform().OffsetMax().y, 170.0f);
        }
        // The controller is reached through one shared instance, so the old one has to be gone
        // before the next row opens its own. Immediate destruction avoids waiting for a frame.
        engine::Object::DestroyImmediate(&IDFAOptinUI::Instance()->GetGameObject());
    }
}

// The no button is missing because no button with value 0 was configured. Its separator goes with
// it, while the other one stays to divide the text from the remaining button.
TEST_F(OptinPopupType1Test, OneButtonHidesTheNoButtonAndItsSeparator) {
    Config("t", "every_time", 1).Button(1, "Only");
    Text(1, "Title");
    IDFAOptinPopupType1& popup = Show();
    EXPECT_FALSE(popup.NoButtonRect().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Active(popup.Seperator2));
    EXPECT_TRUE(Active(popup.Seperator1));
}

TEST_F(OptinPopupType1Test, HandPulsesAtOnceAndTheCloseButtonWaitsItsSeconds) {
    Config("t", "every_time", 1)
        .Button(1, "Y")
        .Button(0, "N")
        .Extra("hand_gif")
        .Extra("x_button", 0, 0, "", 5);
    Text(1, "Title");
    IDFAOptinPopupType1& popup = Show();
    EXPECT_TRUE(Active(popup.Hand));
    EXPECT_TRUE(popup.HandPulsing());
    Play(0.4);
    EXPECT_LT(popup.Hand->GetTransform().LocalScale().x, 1.0f);
    // 0.4 and 4.5 make 4.9 seconds, just short of the five configured; the next 0.1 reaches the
    // limit.
    Play(4.5);
    EXPECT_FALSE(popup.XButtonShown());
    Play(0.1);
    EXPECT_TRUE(popup.XButtonShown());
    popup.XButton->Press();
    // Closing by the x hides the popup without logging an answer, and the controller still counts
    // as showing.
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(Events("warmup_click").empty());
    EXPECT_TRUE(IDFAOptinUI::Instance()->IsShowing());
}

// Screens are sorted by order number, and equal numbers keep the order in which they were
// configured. Entries 2:10, 1:11 and 1:12 therefore give 11, 12, 10. The first three presses of no
// move through them and the fourth, with no screen left, answers.
TEST_F(OptinPopupType1Test, MultipleScreensFollowTheirOrderThenAnswerNo) {
    Config("t", "every_time", 1)
        .Button(1, "Y")
        .Button(0, "N")
        .Extra("multiple", 2, 10)
        .Extra("multiple", 1, 11)
        .Extra("multiple", 1, 12);
    Text(1, "main");
    Text(10, "ten");
    Text(11, "eleven");
    Text(12, "twelve");
    IDFAOptinPopupType1& popup = Show();
    for (const char* expected : {"eleven", "twelve", "ten"}) {
        popup.OnPopupNo();
        EXPECT_EQ(TextOf(popup.TitleText), expected);
        EXPECT_TRUE(Events("warmup_click").empty());
    }
    popup.OnPopupNo();
    EXPECT_EQ(Clicks("0"), 1u);
    EXPECT_FALSE(popup.IsShown());
}

// Buttons are handed out in pairs: the first yes and no go to the main screen and the second pair
// to the question. Here yes moves on to the question, and the yes given there is the one that
// counts.
TEST_F(OptinPopupType1Test, QuestionScreensTakeTheirOwnButtons) {
    Config("t", "every_time", 1)
        .Button(1, "Y1")
        .Button(0, "N1")
        .Button(1, "Y2")
        .Button(0, "N2")
        .Extra("question_multiple", 0, 20);
    Text(1, "main");
    Text(20, "question");
    IDFAOptinPopupType1& popup = Show();
    EXPECT_EQ(TextOf(popup.YesButton), "Y1");
    EXPECT_EQ(TextOf(popup.NoButton), "N1");
    popup.OnOptionYes();
    EXPECT_EQ(TextOf(popup.TitleText), "question");
    EXPECT_EQ(TextOf(popup.YesButton), "Y2");
    EXPECT_EQ(TextOf(popup.NoButton), "N2");
    EXPECT_TRUE(Events("warmup_click").empty());
    popup.OnOptionYes();
    EXPECT_EQ(Clicks("1"), 1u);
}

// Reversed options exchange the positions of the two buttons. The switch is spent on the first no:
// it swaps in the second set of labels and logs nothing.
TEST_F(OptinPopupType1Test, ReversedButtonsSwapPlacesAndSwitchSwapsLabelsOnce) {
    Config("t", "every_time", 1)
        .Button(1, "Y")
        .Button(0, "N")
        .Button(0, "third")
        .Button(1, "fourth")
        .Extra("reversed_options")
        .Extra("multiple_switch")
        .Extra("highlighted_yes");
    Text(1, "main");
    IDFAOptinPopupType1& popup = Show();
    EXPECT_EQ(popup.YesButtonRect().AnchoredPosition().y, 0.0f);
    EXPECT_EQ(popup.NoButtonRect().AnchoredPosition().y, 134.0f);
    EXPECT_EQ(popup.YesButtonOverlay->Color().b, 252.0f / 255.0f);
    popup.OnPopupNo();
    // Labels are matched by button value, not by position: the third button has value 0 and goes
    // to no, although it stands before the new yes label.
    EXPECT_EQ(TextOf(popup.YesButton), "fourth");
    EXPECT_EQ(TextOf(popup.NoButton), "third");
    EXPECT_TRUE(Events("warmup_click").empty());
    popup.OnPopupNo();  // after the switch, a normal no
    EXPECT_EQ(Clicks("0"), 1u);
    // A refresh after the swap must set the positions from scratch; moving them relative to where
    // they are would put yes somewhere other than 0.
    popup.Refresh();
    EXPECT_EQ(popup.YesButtonRect().AnchoredPosition().y, 0.0f);  // reapplied, not accumulated
}

// The sad face after a no ends as a yes: the warm-up hands over to the platform's prompt either way.
TEST_F(OptinPopupType1Test, ParticleEffectsAnswerYesOncePerPress) {
    struct Row {
        const char* name;
        std::vector<const char*> extras;
        bool yes;
        // Time played after the first second, so the effect has had three seconds in all when the
        // answer is checked.
        float seconds;
    };
    const Row rows[] = {
        {"confetti and happy face", {"confetti_particle", "happy_face_particle"}, true, 2.0f},
        {"sad face", {"sad_face_particle"}, false, 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        record_.Clear();
        auto config = Config("t", "every_time", 1);
        config.Button(1, "Y").Button(0, "N");
        for (const char* extra : row.extras)
            config.Extra(extra);
        Text(1, "main");
        // Clicks are measured against this count, so a row needs only its own increase to be one.
        const std::size_t before = Events("warmup_click").size();
        IDFAOptinPopupType1& popup = Show();
        row.yes ? popup.OnOptionYes() : popup.OnPopupNo();
        row.yes ? popup.OnOptionYes()
                : popup.OnPopupNo();  // a second press while it plays counts for nothing
        // One second in, the effect is still running and the answer must not have been logged yet.
        Play(1.0);
        EXPECT_EQ(Events("warmup_click").size(), before);
        Play(row.seconds);
        const auto clicks = Events("warmup_click");
        ASSERT_EQ(clicks.size(), before + 1);
        // This also holds for the sad face row, where the button pressed was no.
        EXPECT_EQ(Data(clicks.back(), "option"), "1");
        engine::Object::DestroyImmediate(&IDFAOptinUI::Instance()->GetGameObject());
    }
}

}  // namespace
}  // namespace sdk_test
