// The opt-in configuration lookups and vocabulary.

#include <gtest/gtest.h>

#include <set>

#include "sdk/tests/OptinTestSupport.h"

namespace sdk_test {
namespace {

using veko::Extras;
using veko::IDFAOptinUI;

class OptinModelTest : public OptinTest {};

// Where a test id, a text number or a button number occurs twice, the first entry in the list
// answers.
TEST_F(OptinModelTest, LookupsFollowTheCurrentTestAndListOrder) {
    Config("t", "once", 1, 5)
        .Button(2, "other")
        .Button(0, "first no")
        .Button(1, "first yes")
        .Button(0, "second no")
        .Extra("x_button")
        .Extra("emoji")
        .Extra("no_such_extra")
        .Extra("x_button");
    Config("t", "every_time", 2, 6);  // a second configuration of the same test is never used
    Text(5, "five");
    Text(5, "five again");
    Install();
    IDFAOptinUI* ui = Open("t");
    ASSERT_NE(ui->GetConfig(), nullptr);
    // Type 1 comes from the first configuration; the second one would give 2.
    EXPECT_EQ(ui->GetConfig()->popup_type(), 1);
    EXPECT_EQ(ui->GetText(5)->title(), "five");
    EXPECT_EQ(ui->GetText(9), nullptr);
    // Four extras go in and three come out: the unknown name is dropped, while the order and the
    // repeated x_button are kept.
    EXPECT_EQ(ui->GetExtras(), (std::vector<Extras>{Extras::XButton, Extras::EmojiButtons, Extras::XButton}));
    EXPECT_TRUE(ui->HasExtra(Extras::EmojiButtons));
    EXPECT_FALSE(ui->HasExtra(Extras::Hand));
    EXPECT_EQ(ui->YesButtonText(), "first yes");
    EXPECT_EQ(ui->NoButtonText(), "first no");
    EXPECT_EQ(ui->GetOccurence(), veko::Occurence::Once);
}

TEST_F(OptinModelTest, WithoutItsMainTextSetAConfigurationHasNoExtrasButKeepsItsEntries) {
    // The configuration points to text set 42, but only set 1 exists. That empties the list of
    // extras, while GetExtraData reads the entry without looking at the text set.
    Config("t", "once", 1, 42).Extra("more_info_transition", 0, 0, "why");
    Text(1, "unrelated");
    Install();
    IDFAOptinUI* ui = Open("t");
    EXPECT_TRUE(ui->GetExtras().empty());
    EXPECT_FALSE(ui->HasExtra(Extras::MoreInfoTransition));
    ASSERT_NE(ui->GetExtraData(Extras::MoreInfoTransition), nullptr);
    EXPECT_EQ(ui->GetExtraData(Extras::MoreInfoTransition)->text(), "why");
}

// Nothing is configured here, so lookups answer with null, an empty list or an empty optional, and
// callers have to expect each of these.
TEST_F(OptinModelTest, AnEmptyRecordAnswersNothing) {
    IDFAOptinUI* ui = Open("t");
    EXPECT_EQ(ui->GetConfig(), nullptr);
    EXPECT_TRUE(ui->GetExtras().empty());
    EXPECT_EQ(ui->GetExtraData(Extras::XButton), nullptr);
    EXPECT_FALSE(ui->GetOccurence().has_value());
    EXPECT_FALSE(ui->YesButtonText().has_value());
}

TEST_F(OptinModelTest, TheFailedFetchFallbackMatchesNoTest) {
    // The holder is process-wide; hand it the fallback the client keeps after a failed fetch.
    veko::VekoGameConfig::Instance().OnGetGameConfigError();
    const auto& fallback = veko::VekoGameConfig::Instance().CachedOptinConfig();
    ASSERT_NE(fallback, nullptr);
    // The fallback is not an empty list: it holds one configuration, which still must not be taken
    // for the test asked for.
    EXPECT_EQ(fallback->configs_size(), 1);
    veko::IDFAOptin::Instance().SetData(fallback);
    IDFAOptinUI* ui = Open("t");
    ui->EnablePopup("t", veko::OptinPlace::DebugPanel);  // the empty configuration matches no test id
    // The refused attempt ends the flow, and this step of no length lets the canvas be removed.
    Play(0.0);
    EXPECT_TRUE(CanvasGone());
}

TEST_F(OptinModelTest, TranslateTextQuotesTheProductNameEverywhere) {
    // The quotation marks are part of the replacement, and every occurrence is replaced, not just
    // the first.
    EXPECT_EQ(IDFAOptinUI::TranslateText("$GAME_NAME and $GAME_NAME"), "\"Band Sponge\" and \"Band Sponge\"");
    EXPECT_EQ(IDFAOptinUI::TranslateText("plain"), "plain");
    EXPECT_EQ(IDFAOptinUI::TranslateText("$GAME_NAM"), "$GAME_NAM");
}

// The keys are matched against configuration text, so each has to be unique, lead back to its own
// extra and agree in letter case.
TEST_F(OptinModelTest, VocabularyTablesAreExactAndDistinct) {
    std::set<std::string> keys;
    for (const Extras extra : veko::AllExtras()) {
        const std::string key(veko::ExtraKey(extra));
        // insert reports false in "second" when the key is already there, which reveals two extras
        // sharing one key.
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_EQ(veko::ExtraFromKey(key), extra);
    }
    // This number has to grow with each extra that is added.
    EXPECT_EQ(keys.size(), 33u);
    // These three keys do not follow from the names of their extras, so deriving a key from the
    // name would break the lookup.
    EXPECT_EQ(veko::ExtraKey(Extras::ButtonWideSubliminalColors), "small_subliminal_colors");
    EXPECT_EQ(veko::ExtraKey(Extras::HappyThumbsUp), "happy_thumbsup_face");
    EXPECT_EQ(veko::ExtraKey(Extras::MultipleEndless), "endless_multiple");
    EXPECT_FALSE(veko::ExtraFromKey("X_BUTTON").has_value());

    const std::pair<const char*, veko::Occurence> occurences[] = {
        {"every_time", veko::Occurence::EveryTime},
        {"once", veko::Occurence::Once},
        {"every_level_until_5", veko::Occurence::EveryLevel5},
        {"every_level_until_3", veko::Occurence::EveryLevel3},
        {"even_no", veko::Occurence::EvenNo},
    };
    for (const auto& [text, value] : occurences)
        EXPECT_EQ(veko::OccurenceFromString(text), value) << text;
    EXPECT_FALSE(veko::OccurenceFromString("Once").has_value());

    EXPECT_EQ(veko::OptinPlaceName(veko::OptinPlace::SecondLevelInSession), "SecondLevelInSession");
    // A place outside the enumeration is named by its number, so a log line can still show it.
    EXPECT_EQ(veko::OptinPlaceName(static_cast<veko::OptinPlace>(42)), "42");
}

}  // namespace
}  // namespace sdk_test
