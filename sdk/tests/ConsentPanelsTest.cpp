// The consent panels as the player uses them: the initial panel's start rule, the ways from the initial
// panel through the warning to the recorded answer, the privacy settings in both variants, the delete
// panel's link, the texts that stored consent texts bring (with their fallbacks), and the pages opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/tests/ConsentTestSupport.h"
#include "sdk/ui/consent/ConsentSprites.h"
#include "sdk/ui/consent/ConsentTexts.h"
#include "sdk/ui/consent/UIDeleteGDPR.h"
#include "sdk/ui/consent/UIDidNotSharePanelGDPR.h"
#include "sdk/ui/consent/UIFirstConsentGDPR.h"
#include "sdk/ui/consent/UIInitialGDPR.h"
#include "sdk/ui/consent/UILearnMoreGDPR.h"
#include "sdk/ui/consent/UILinkText.h"
#include "sdk/ui/consent/UISettingsPanelGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPROn.h"
#include "sdk/ui/consent/UISupportBannerGDPR.h"
#include "sdk/ui/consent/UIWarningGDPR.h"

namespace {

using veko::UIInitialGDPR;
using veko::UIToggleButton;

// The fixture's canvas lives for the whole test, so a panel keeps its state between showings
// unless the panel resets it. Tests that need texts set afresh instantiate a second canvas. Input
// goes in at three depths: taps through the event system, Press() on a button, or a direct call of
// a handler.
class ConsentPanelsTest : public sdk_test::ConsentTest {
protected:
    UIInitialGDPR& Initial() { return *UI().InitialScreen; }
    // Pressing this button runs what is wired to it, unlike calling the toggle's own methods. The
    // Button must sit on the toggle's own object, as the result is dereferenced unchecked.
    static engine::Button& ButtonOf(const engine::Ref<UIToggleButton>& toggle) {
        return *toggle->GetComponent<engine::Button>();
    }
    // A button of a panel, by its object's name.
    static engine::Button& NamedButton(engine::Component& panel, const std::string& name) {
        for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject().Name() == name)
                return *button;
        }
        ADD_FAILURE() << "no button " << name;
        return *panel.GetComponentInChildren<engine::Button>(true);
    }
    // Where the first link of a label shows on screen.
    engine::Vector2 LinkPoint(engine::Text& label) {
        label.GetRectTransform().ForceUpdate();
        const engine::Rect box = label.Layout().linkRegions.at(0).rect;
        return ScreenPointOf(label.GetRectTransform(), {box.x + box.width / 2, box.y + box.height / 2});
    }
    // Tells whether the flow holds any answer, a refusal included. Reset() empties it.
    bool Recorded() const { return Flow().SessionConsentResult().has_value(); }
    static veko::SessionConsentResult SessionConsentResultOf(bool needs, bool ads) {
        return {.NeedsConsent = needs, .AdsConsent = ads};
    }
};

// The start rule is privacy and age together. Ads play no part: {false, true, true} stays blocked
// although two toggles are on, and {true, true, false} may start. All rows share one panel, so
// each also proves that the row before it left nothing switched on.
TEST_F(ConsentPanelsTest, TheStartButtonNeedsThePrivacyAndAgeTogglesAndEveryShowingStartsOff) {
    struct Case {
        bool privacy;
        bool age;
        bool ads;
        bool startable;
    };
    const std::vector<Case> cases = {
        {true, false, false, false}, {false, true, true, false},  {true, true, false, true},
        {true, true, true, true},    {false, false, true, false},
    };
    for (const Case& c : cases) {
        // Names the row by its three toggles, for example 100 for privacy alone.
        SCOPED_TRACE(::testing::Message() << c.privacy << c.age << c.ads);
        UI().ActivateInitialScreen();
        EXPECT_FALSE(Initial().StartButton->Interactable());
        if (c.privacy)
            ButtonOf(Initial().NUBOPrivacyToggle).Press();
        if (c.age)
            ButtonOf(Initial().AgeToggle).Press();
        if (c.ads)
            ButtonOf(Initial().AdsToggle).Press();
        EXPECT_EQ(Initial().StartButton->Interactable(), c.startable);
        UI().DeactivateAllScreens();
        // The toggles are read while the panel is hidden, so the reset has to be done by the time
        // DeactivateAllScreens() returns.
        for (const auto* toggle : {&Initial().NUBOPrivacyToggle, &Initial().AgeToggle, &Initial().AdsToggle})
            EXPECT_FALSE((*toggle)->State);
        EXPECT_FALSE(Initial().StartButton->Interactable());
    }
}

// Follows a refusal step by step: warning, did-not-share panel, support banner. The answer must
// stay unrecorded until the last confirmation, which is why Recorded() is checked after each step.
TEST_F(ConsentPanelsTest, StartingWithAdsOffGoesThroughTheWarningToARefusalAndTheBanner) {
    UI().ActivateInitialScreen();
    // Real taps are used here, so the test also covers the way from a screen point through the
    // canvas camera to the switch. The ads toggle is left alone.
    Tap(*Initial().NUBOPrivacyToggle->GetComponent<engine::RectTransform>());
    Tap(*Initial().AgeToggle->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(Initial().StartButton->Interactable()) << "the taps reached the switches";
    Tap(*Initial().StartButton->GetComponent<engine::RectTransform>());

    EXPECT_EQ(Shown(), std::vector<std::string>{"WarningScreen"});
    EXPECT_FALSE(UI().WarningScreen->AdConsentGiven);
    EXPECT_TRUE(UI().WarningScreen->AnalyticConsentGiven);
    EXPECT_FALSE(UI().WarningScreen->IsForFirstConsent);
    EXPECT_FALSE(Recorded());

    NamedButton(*UI().WarningScreen, "ConfirmButton").Press();
    EXPECT_EQ(Shown(), std::vector<std::string>{"LastScreen"});
    EXPECT_FALSE(Recorded());

    NamedButton(*UI().LastScreen, "ConfirmButton").Press();
    EXPECT_EQ(Shown(), std::vector<std::string>{"SupportBanner"});
    ASSERT_TRUE(Recorded());
    EXPECT_FALSE(Flow().SessionConsentResult()->AdsConsent);
    // The refusal is seen in two places: the analytics event waiting in the transport's list, and
    // the call that reached the backend double.
    EXPECT_EQ(Consents(), std::vector<std::string>{"0"});
    // Waits up to five seconds for one report. If none comes, the list is empty and differs from
    // the expected single false.
    EXPECT_EQ(ConsentReports(1), std::vector<bool>{false});
}

// Each row opens a panel, acts on it, and states which panels show afterwards and what was
// recorded. An empty list of panels means that everything has closed.
TEST_F(ConsentPanelsTest, EachPanelsButtonsLeadWhereThePlayerExpects) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> act;
        std::vector<std::string> shown;
        // The value 1 expects a recorded consent to ads and 0 would expect a refusal.
        int recordedAds;  // -1: nothing recorded
    };
    // Returns an action to run later. The panel pointer is taken while the table is built and
    // stays good because the canvas lasts for the whole test; the button is looked up only when
    // the action runs.
    auto press = [this](engine::Component* panel, const char* button) {
        return [this, panel, button] { NamedButton(*panel, button).Press(); };
    };
    const std::vector<Case> cases = {
        {"initial, ads on: consent",
         [this] { UI().ActivateInitialScreen(); },
         [this] {
             // With all three toggles on, starting skips the warning and records the consent at
             // once, and no banner follows.
             Initial().OnTogglePrivacy();
             Initial().OnToggleAnalytics();
             Initial().OnToggleAds();
             Initial().StartButton->Press();
         },
         {},
         1},
        {"warning, back: settings",
         [this] { UI().ActivateWarningScreen(false, true, true); },
         press(UI().WarningScreen.Get(), "BackButton"),
         {"SettingsPanelOff"},
         -1},
        {"warning for an ad consent, confirm: consent",
         [this] { UI().ActivateWarningScreen(true, true, true); },
         press(UI().WarningScreen.Get(), "ConfirmButton"),
         {},
         1},
        {"did-not-share, back: settings",
         [this] { UI().ActivateLastScreen(false, true); },
         press(UI().LastScreen.Get(), "BackButton"),
         {"SettingsPanelOff"},
         -1},
        {"settings off, save untouched: warning",
         [this] { UI().ActivateSettingsPanel(); },
         press(UI().SettingsPanelOff.Get(), "SaveButton"),
         {"WarningScreen"},
         -1},
        {"settings off, switch on and save: consent",
         [this] { UI().ActivateSettingsPanel(); },
         [this] {
             // The difference from the untouched save above is this one switch: with it on, saving
             // records consent instead of warning.
             ButtonOf(UI().SettingsPanelOff->AdvertisingToggle).Press();
             NamedButton(*UI().SettingsPanelOff, "SaveButton").Press();
         },
         {},
         1},
        {"settings off, delete my data, back: settings",
         [this] { UI().ActivateSettingsPanel(); },
         [this] {
             // The delete panel is checked halfway, since the row's final check sees only the
             // settings panel it returns to.
             NamedButton(*UI().SettingsPanelOff, "DeleteMyData").Press();
             EXPECT_EQ(Shown(), std::vector<std::string>{"DeletePanel"});
             NamedButton(*UI().DeletePanel, "BackButton").Press();
         },
         {"SettingsPanelOff"},
         -1},
        {"banner, privacy: settings",
         [this] { UI().ActivateSupportBanner(); },
         press(UI().SupportBanner.Get(), "PrivacyButton"),
         {"SettingsPanelOff"},
         -1},
        {"banner, close",
         [this] { UI().ActivateSupportBanner(); },
         press(UI().SupportBanner.Get(), "CloseButton"),
         {},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the answer of the row before. Without this, a row that recorded consent to ads
        // would make the next settings row open the sharing-on panel instead of SettingsPanelOff.
        Flow().Reset();
        c.open();
        c.act();
        EXPECT_EQ(Shown(), c.shown);
        // The answer's presence is asserted before it is read, because SessionConsentResult() is
        // an optional.
        if (c.recordedAds < 0) {
            EXPECT_FALSE(Recorded());
        } else {
            ASSERT_TRUE(Recorded());
            EXPECT_EQ(Flow().SessionConsentResult()->AdsConsent, c.recordedAds == 1);
        }
        UI().DeactivateAllScreens();
        // The banner is hidden by itself, so that it cannot appear in the next row's list of shown
        // panels.
        UI().SupportBanner->GetGameObject().SetActive(false);
    }
    // Showing the settings again turns its switch off, so an untouched save warns again.
    UI().ActivateSettingsPanel();
    // An earlier row pressed this switch on, so finding it off shows that opening the panel resets
    // it.
    EXPECT_FALSE(UI().SettingsPanelOff->AdvertisingToggle->State);
}

// The sharing-on panel has two phases, told apart by its button text and IsHyperLinkClicked(). In
// the first, saving merely closes the panel; after a tap on the link, the same button leads to the
// warning.
TEST_F(ConsentPanelsTest, TheSharingOnPanelSwitchesToItsSecondPhaseOnlyOnALinkTap) {
    // Stored before the panel first shows, because that is when the panel takes its texts.
    StoreTexts(SomeTexts());
    // An answer that allows ads is what brings up the sharing-on panel. Setting it directly hands
    // over no gdpr_gave_consent event, which the last check of this test relies on.
    Flow().SetSessionConsentResult(SessionConsentResultOf(false, true));
    UI().ActivateSettingsPanel();
    veko::UISettingsPanelGDPROn& on = *UI().SettingsPanelOn;
    ASSERT_EQ(Shown(), std::vector<std::string>{"SettingsPanelOn"});
    EXPECT_EQ(on.TitleText->GetText(), "Your privacy");
    EXPECT_EQ(on.ButtonText->GetText(), "Done");

    Tap(*on.TitleText->GetComponent<engine::RectTransform>());  // on the panel, off the links
    EXPECT_FALSE(on.IsHyperLinkClicked());
    TapAt(LinkPoint(*on.DescText));  // the canvas renders through the camera: the tap is seen through it
    EXPECT_TRUE(on.IsHyperLinkClicked());
    // The second phase keeps the first description, link included, and adds three line breaks and
    // the second description.
    EXPECT_EQ(on.DescText->GetText(),
              "We share data. <link=\"stop\">Stop</link>\n\n\nSharing stops after saving.");
    EXPECT_EQ(on.ButtonText->GetText(), "Save");

    NamedButton(on, "SaveButton").Press();
    EXPECT_EQ(Shown(), std::vector<std::string>{"WarningScreen"});
    // The warning opened from here has this flag set, unlike the one reached from the initial
    // panel's start button.
    EXPECT_TRUE(UI().WarningScreen->IsForFirstConsent);
    EXPECT_EQ(UI().WarningScreen->TitleText->GetText(), "Really?");

    // Each visit starts in the first phase; a save there closes everything and records nothing.
    UI().ActivateSettingsPanel();
    EXPECT_EQ(on.ButtonText->GetText(), "Done");
    EXPECT_FALSE(on.IsHyperLinkClicked());
    NamedButton(on, "SaveButton").Press();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Consents().empty());
}

// Nothing is stored here, so both the appended sentence and the button text come from the panel's
// own defaults.
TEST_F(ConsentPanelsTest, WithoutStoredTextsTheSecondPhaseAppendsTheBuiltInSentenceOnce) {
    Flow().SetSessionConsentResult(SessionConsentResultOf(false, true));
    UI().ActivateSettingsPanel();
    veko::UISettingsPanelGDPROn& on = *UI().SettingsPanelOn;
    // Read before the link is used, so the expected texts follow the template's wording and need
    // no copy of it here.
    const std::string authored = on.DescText->GetText();
    const std::string second =
        authored + "\n\n\n" +
        "You will stop sharing information for Advertising purposes. Please click on 'Save my choice.'";
    on.OnHyperLinkClicked();
    EXPECT_EQ(on.DescText->GetText(), second);
    EXPECT_EQ(on.ButtonText->GetText(), "Save my choice");
    // A second click in the same phase must change nothing; appending to the text on show would
    // give the sentence twice.
    on.OnHyperLinkClicked();
    EXPECT_EQ(on.DescText->GetText(), second);
    UI().DeactivateAllScreens();
    UI().ActivateSettingsPanel();
    // Showing the panel again brings back the authored text, so the addition does not pile up from
    // visit to visit.
    EXPECT_EQ(on.DescText->GetText(), authored);
}

// A stored text wins only if it has a value. Empty fields, an empty store and unreadable JSON all
// fall back to the authored text, and of the three rows only the unreadable one logs an error.
TEST_F(ConsentPanelsTest, StoredTextsReplaceTheAuthoredOnesOnlyWhereTheyHaveAValue) {
    protocol::Localization texts = SomeTexts();
    StoreTexts(texts);
    UI().ActivateInitialScreen();
    EXPECT_EQ(Initial().TitleText->GetText(), "Hello from Band Sponge");
    // The stored text holds a backslash followed by the letter n, two characters, which the panel
    // turns into a real line break. The title above has its game-name placeholder replaced in the
    // same way.
    EXPECT_EQ(Initial().DescText->GetText(), "First line\nSecond line");
    // SomeTexts() sets no text for this button, so the field arrives empty.
    EXPECT_NE(Initial().AcceptButtonText->GetText(), "") << "an empty value keeps the authored text";

    struct Case {
        const char* name;
        std::string stored;  // what "Veko.GDPR" holds
        bool errorLogged;
    };
    texts.set_initial_text_title("");
    const std::vector<Case> cases = {
        {"empty title", protocol::WriteLocalizationJson(&texts), false},
        {"nothing stored", "", false},
        {"unreadable", "{not json", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the lines logged so far, so that the error looked for below can come only from
        // this row.
        log.Clear();
        veko::PrefsStorage::Instance().SetString(veko::Constants::GDPRPrefKey, c.stored);
        // A fresh canvas: texts are set the first time a panel shows.
        engine::GameObject* canvas = world.Instantiate(veko::AutoInitialize::kConsentCanvasTemplate);
        // The new canvas's panel may still be inactive, hence the search through inactive children
        // too. Switching its object on is what makes it take its texts.
        auto* initial = canvas->GetComponentInChildren<UIInitialGDPR>(true);
        initial->GetGameObject().SetActive(true);
        EXPECT_EQ(initial->TitleText->GetText(), "<b>Welcome to Band Sponge</b>");
        EXPECT_EQ(AnyLineContains("the stored consent texts do not parse"), c.errorLogged);
        engine::Object::DestroyImmediate(canvas);
    }
}

// Runs once without and once with a stored description. The stored texts carry no title, so in
// both rounds the authored title is used and must have its placeholder filled in.
TEST_F(ConsentPanelsTest, TheLearnMoreTitleNeverShowsTheGameNamePlaceholder) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored texts" : "no stored texts");
        protocol::Localization texts;
        texts.set_learn_more_desc("Why we ask");
        veko::PrefsStorage::Instance().SetString(veko::Constants::GDPRPrefKey,
                                                 stored ? protocol::WriteLocalizationJson(&texts) : "");
        engine::GameObject* canvas = world.Instantiate(veko::AutoInitialize::kConsentCanvasTemplate);
        auto* learnMore = canvas->GetComponentInChildren<veko::UILearnMoreGDPR>(true);
        learnMore->GetGameObject().SetActive(true);
        EXPECT_EQ(learnMore->GameTitle->GetText(), "<b>Band Sponge and your data</b>");
        // Compares two truths: the description equals the stored one exactly in the round that
        // stored it.
        EXPECT_EQ(learnMore->DescText->GetText() == "Why we ask", stored);
        learnMore->OnPrivacySettingsButtonClicked();
        EXPECT_EQ(Shown(), std::vector<std::string>{"InitialScreen"});
        // Closes the initial panel that the button opened, so that the second round has to open it
        // again to pass.
        UI().DeactivateAllScreens();
        engine::Object::DestroyImmediate(canvas);
    }
}

TEST_F(ConsentPanelsTest, TheSupportBannerAsksInItsOwnWordsWhenTheStoredOneIsEmpty) {
    protocol::Localization texts = SomeTexts();
    // SomeTexts() fills this field with "Please share". It is emptied before storing, which leaves
    // the banner its built-in sentence.
    texts.set_banner_desc("");
    StoreTexts(texts);
    UI().ActivateSupportBanner();
    EXPECT_EQ(UI().SupportBanner->Text->GetText(), "Support us by allowing data sharing");
}

// Saves twice on the same panel: with advertising alone on it must warn and record nothing, and
// with both toggles on it must record the consent.
TEST_F(ConsentPanelsTest, TheFirstConsentPanelWarnsUnlessBothTogglesAreOn) {
    auto* first = UI().GetComponentInChildren<veko::UIFirstConsentGDPR>(true);
    ASSERT_NE(first, nullptr);
    // The panel's object is switched on directly, without a call to UI(). The warning then opens
    // beside it, so both names are listed.
    first->GetGameObject().SetActive(true);
    first->OnToggleAdvertising();
    NamedButton(*first, "SaveButton").Press();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FirstConsentScreen", "WarningScreen"}));
    EXPECT_TRUE(UI().WarningScreen->AdConsentGiven);
    EXPECT_FALSE(UI().WarningScreen->AnalyticConsentGiven);
    EXPECT_TRUE(UI().WarningScreen->IsForFirstConsent);
    EXPECT_FALSE(Recorded());

    // The advertising toggle is still on from the first save, so this one switch completes the
    // pair.
    first->OnToggleAnalytics();
    NamedButton(*first, "SaveButton").Press();
    // The panel hides just itself. The warning left open by the first save stays, since nothing
    // here closes it.
    EXPECT_EQ(Shown(), std::vector<std::string>{"WarningScreen"}) << "its own object hidden";
    ASSERT_TRUE(Recorded());
    EXPECT_TRUE(Flow().SessionConsentResult()->AdsConsent);
}

// The buttons are checked for the page each one opens, then ResolveAddress() is checked by itself
// for which addresses it accepts.
TEST_F(ConsentPanelsTest, PagesOpenOnThePrivacySiteAndLinksElsewhereAreRefused) {
    UI().ActivateInitialScreen();
    Initial().OnPrivacyPolicyButton();
    Initial().OnAdLinkButton();
    Initial().OnAnalyticsButton();
    // The settings panel is not opened in this test; its handlers work while it is hidden.
    UI().SettingsPanelOff->OnAccessModifyClicked();
    UI().SettingsPanelOff->OnLinkClicked();
    const std::string site = sdk_test::kPrivacySite;
    // The addresses are listed in the order of the calls above, and /consent appears twice because
    // two different buttons lead there.
    EXPECT_EQ(Opened(), (std::vector<std::string>{site + "/privacy", site + "/consent", site + "/terms",
                                                  site + "/request", site + "/consent"}));

    struct Case {
        const char* address;
        const char* opened;  // nullptr: refused
    };
    // A path such as /request is put behind the privacy site, and a full address passes if it
    // names that very site. Starting with the same characters is not enough: in the fourth row the
    // host goes on after "example". Nor is the site's name inside a query, or a leading "//",
    // which names another host. Other schemes, spaces and empty text are refused as well.
    const std::vector<Case> cases = {
        {"/request", "https://privacy.veko.example/request"},
        {"https://privacy.veko.example", "https://privacy.veko.example"},
        {"https://privacy.veko.example/delete?id=1", "https://privacy.veko.example/delete?id=1"},
        {"https://privacy.veko.example.evil.example/request", nullptr},
        {"https://evil.example/?https://privacy.veko.example", nullptr},
        {"//evil.example/request", nullptr},
        {"javascript:alert(1)", nullptr},
        {"/request now", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<std::string> resolved = veko::ConsentTexts::ResolveAddress(c.address);
        // Both sides become text, with "<refused>" standing for no address, so one comparison
        // covers accepted and refused rows.
        EXPECT_EQ(resolved.value_or("<refused>"), c.opened != nullptr ? c.opened : "<refused>");
    }
}

// First the authored link is tapped through the event system, then a stored description brings a
// link to another site, which is shown as text but not opened.
TEST_F(ConsentPanelsTest, TheDeletePanelOpensItsLinkSeenThroughTheCanvasCamera) {
    UI().ActivateDeleteScreen();
    veko::UIDeleteGDPR& remove = *UI().DeletePanel;
    TapAt(LinkPoint(*remove.DescText));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://privacy.veko.example/request"});

    // A stored description may carry links; only those on the privacy site open.
    protocol::Localization texts;
    texts.set_delete_desc("Go <link=\"https://evil.example/x\">here</link>");
    StoreTexts(texts);
    // The first canvas has already taken its texts, so a new one is needed to pick up the stored
    // description.
    engine::GameObject* canvas = world.Instantiate(veko::AutoInitialize::kConsentCanvasTemplate);
    auto* other = canvas->GetComponentInChildren<veko::UIDeleteGDPR>(true);
    other->GetGameObject().SetActive(true);
    EXPECT_EQ(other->DescText->GetText(), "Go <link=\"https://evil.example/x\">here</link>");
    engine::PointerEventData tap;
    tap.position = LinkPoint(*other->DescText);
    // The handler is called directly because the first canvas still shows its own delete panel.
    // This way the click is certain to reach the new one.
    other->OnPointerClick(tap);
    // The one address is the authored link opened earlier, so the second click added nothing. The
    // log line below shows that it was refused and not merely missed.
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(AnyLineContains("Not opening an address outside the privacy site"));
}

// Both components are built by hand, without the consent canvas, to test them apart from any
// panel.
TEST_F(ConsentPanelsTest, ToggleButtonsShowTheirStateAndLinkLabelsOpenTheirAddress) {
    auto* object = engine::CreateUiObject("Toggle");
    auto* image = object->GetGameObject().AddComponent<engine::Image>();
    auto* toggle = object->GetGameObject().AddComponent<UIToggleButton>();
    toggle->Base = image;
    toggle->TurnedOffSprite = veko::ConsentSprites::SwitchOff();
    toggle->TurnedOnSprite = veko::ConsentSprites::SwitchOn();
    // Draws the current state, which is off for a new toggle. The toggle needs its image and both
    // sprites before this call.
    toggle->SetAppearance();
    EXPECT_EQ(image->Sprite(), veko::ConsentSprites::SwitchOff());
    toggle->Toggle();
    EXPECT_EQ(image->Sprite(), veko::ConsentSprites::SwitchOn());
    toggle->Toggle(false);
    EXPECT_EQ(image->Sprite(), veko::ConsentSprites::SwitchOff());
    // Setting the state also updates the image; no separate SetAppearance() call is needed.
    toggle->SetState(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->Sprite(), veko::ConsentSprites::SwitchOn());

    // The link component takes its address from the label's own text at the moment of the click.
    // Changing the text between the two clicks therefore changes the address, and the second one,
    // outside the privacy site, is not opened.
    auto* label = engine::CreateUiObject("Link")->GetGameObject().AddComponent<engine::Text>();
    label->SetText("https://privacy.veko.example/terms");
    auto* link = label->GetGameObject().AddComponent<veko::UILinkText>();
    link->OnLinkClicked();
    label->SetText("https://elsewhere.example/");
    link->OnLinkClicked();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://privacy.veko.example/terms"});
}

}  // namespace
