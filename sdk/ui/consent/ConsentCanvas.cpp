// The consent canvas template: the canvas with GDPRUI, and its panels laid out in code, all hidden. The
// texts here are the authored fallbacks that stored texts replace.

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/ui/consent/ConsentSprites.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "sdk/ui/consent/ScreenBuilder.h"
#include "sdk/ui/consent/UIDeleteGDPR.h"
#include "sdk/ui/consent/UIDidNotSharePanelGDPR.h"
#include "sdk/ui/consent/UIFirstConsentGDPR.h"
#include "sdk/ui/consent/UIInitialGDPR.h"
#include "sdk/ui/consent/UILearnMoreGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPROn.h"
#include "sdk/ui/consent/UISupportBannerGDPR.h"
#include "sdk/ui/consent/UIWarningGDPR.h"

namespace veko {

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using namespace screens;

constexpr int kSortingOrder = 200;  // in front of the game's screens and of the rate-us prompt
// Text is 60 units in from either side of the card: (940 - 820) / 2. Rows and link lines are 40
// wider than the text, which leaves 40 on either side.
constexpr float kCardWidth = 940.0f;
constexpr float kTextWidth = 820.0f;
const engine::Color kWhite = engine::Color::White();
const engine::Color kRowTint{0.96f, 0.96f, 0.97f, 1.0f};

// Only colours the text; it does not make it tappable. The text goes into the markup unescaped, so
// tags inside it take effect.
std::string Accent(const std::string& text) {
    return std::string("<color=") + kAccentTag + ">" + text + "</color>";
}
// The id is what tells links apart when one is tapped; the visible text can change without
// affecting it.
std::string Link(const std::string& id, const std::string& text) {
    return "<link=\"" + id + "\">" + Accent(text) + "</link>";
}

// A hidden panel: a backdrop over the whole screen, which keeps touches from the game, and a white card.
template <typename Panel>
Panel* NewPanel(RectTransform& canvas, const char* name, float cardHeight, RectTransform** card) {
    // The backdrop is the panel's root and the card its child, so switching the root off hides
    // both together.
    RectTransform* root = Fill(name, canvas);
    Paint(*root, nullptr, kDim);
    *card = Child("Card", *root, {kCardWidth, cardHeight});
    // The picture is made at the card's own size. The casts drop fractions, so heights should be
    // whole numbers, as they are in the calls below.
    Paint(**card, ConsentSprites::RoundedBox(static_cast<int>(kCardWidth), static_cast<int>(cardHeight), 56),
          kWhite);
    // The controller sits on the root and is added before the root is switched off. Callers then
    // fill the card while the panel is already hidden, so a half-built screen is never shown.
    auto* panel = root->GetGameObject().AddComponent<Panel>();
    root->GetGameObject().SetActive(false);
    return panel;
}

// Positions are offsets from the card's centre with y pointing up. On the 1200-high first card, y
// = 490 and a height of 120 put the title between 430 and 550, below the card's top edge at 600.
engine::Text* Title(RectTransform& card, const std::string& text, float y) {
    engine::Text* title =
        Label(card, "Title", "<b>" + text + "</b>", 52.0f, kInk, {kTextWidth, 120.0f}, {0, y});
    return title;
}

// The height is fixed by the caller and not measured from the text, so a longer text needs a
// larger height and a new position for whatever is below it.
engine::Text* Body(RectTransform& card, const char* name, const std::string& text, float height, float y,
                   TextAnchor alignment = TextAnchor::MiddleCenter) {
    engine::Text* body = Label(card, name, text, 36.0f, kBody, {kTextWidth, height}, {0, y}, alignment);
    body->SetLineSpacing(1.15f);
    return body;
}

// A row: a switch on the left, its label beside it; a tap on the label is the row's link.
struct Row {
    // Plain pointers to parts that live in the card's hierarchy; the struct owns nothing and is
    // only used to pass them to the builder.
    UIToggleButton* toggle;
    engine::Text* label;
    engine::Button* link;
};
// Switch and label get separate buttons, so a tap on the text can open a page without changing the
// choice. The caller binds both.
Row MakeRow(RectTransform& card, const char* name, const std::string& text, float y) {
    RectTransform* row = Child(name, card, {kTextWidth + 40.0f, 130.0f}, {0, y});
    Paint(*row, ConsentSprites::RoundedBox(static_cast<int>(kTextWidth + 40.0f), 130, 28), kRowTint, false);
    // The row is 860 wide, so its left edge is at -430 and the switch's centre at -430 + 90 =
    // -340.
    UIToggleButton* toggle = MakeToggle(*row, "Switch", {-(kTextWidth + 40.0f) / 2 + 90.0f, 0});
    // The label is 820 - 170 = 650 wide around x = 75, so it runs from -250 to 400: clear of the
    // switch and 30 short of the row's right edge.
    engine::Text* label = Label(*row, "Text", text, 32.0f, kBody, {kTextWidth - 170.0f, 120.0f}, {75.0f, 0},
                                TextAnchor::MiddleLeft);
    // The button below sits on the text's own object, so the text itself has to receive touches
    // for the link to work.
    label->SetRaycastTarget(true);
    auto* link = label->GetGameObject().AddComponent<engine::Button>();
    return {toggle, label, link};
}

// A line that reads as a link, with a chevron: a flat button across the card.
engine::Button* LinkLine(RectTransform& card, const char* name, const std::string& text, float y,
                         engine::Text** label) {
    // Here the background is the button, so the whole line can be tapped, unlike a row. The label
    // pointer is written unconditionally and must not be null.
    RectTransform* rect = Child(name, card, {kTextWidth + 40.0f, 96.0f}, {0, y});
    Paint(*rect, ConsentSprites::RoundedBox(static_cast<int>(kTextWidth + 40.0f), 96, 28), kRowTint);
    auto* button = rect->GetGameObject().AddComponent<engine::Button>();
    *label = Label(*rect, "Text", text, 34.0f, kAccent, {kTextWidth - 40.0f, 96.0f}, {-10.0f, 0},
                   TextAnchor::MiddleLeft);
    // Half of 860 less 50 puts the chevron's centre at x = 380, near the right edge.
    Label(*rect, "Chevron", ">", 40.0f, kAccent, {60.0f, 96.0f}, {(kTextWidth + 40.0f) / 2 - 50.0f, 0});
    return button;
}

// The filled button for the choice a screen puts forward. The label pointer is only passed on to
// MakeButton, and callers that do not need the text give null.
engine::Button* Primary(RectTransform& card, const char* name, const std::string& text, float y,
                        engine::Text** label) {
    return MakeButton(card, name, "<b>" + text + "</b>", {620.0f, 120.0f}, {0, y}, kAccent, kWhite, label);
}
// The paler and slightly lower button for the other choice, with the same width so that the two
// line up when stacked.
engine::Button* Secondary(RectTransform& card, const char* name, const std::string& text, float y,
                          engine::Text** label) {
    return MakeButton(card, name, text, {620.0f, 110.0f}, {0, y}, kRowTint, kAccent, label);
}

// The first panel. Its rows are 130 high and 150 apart (90, -60, -210), which leaves gaps of 20. A
// further row would have to move the start button, whose top is at -370, below the last row's
// bottom edge at -275.
UIInitialGDPR* BuildInitial(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UIInitialGDPR>(canvas, "InitialScreen", 1200.0f, &card);
    // The bracketed marker goes into the label as it stands; this builder does not substitute the
    // game's name.
    panel->TitleText = Title(*card, "Welcome to [REPLACE_GAME_NAME]", 490.0f);
    panel->DescText =
        Body(*card, "Description",
             "We and our partners use data to keep the game free, to show ads that suit you and "
             "to make the game better. Please review the points below to start playing.",
             250.0f, 300.0f);
    const Row privacy =
        MakeRow(*card, "PrivacyRow", "I have read and accept the " + Accent("Privacy Policy") + ".", 90.0f);
    const Row ads =
        MakeRow(*card, "AdvertisingRow",
                "Show me ads that suit me, with the " + Accent("data sharing") + " this takes.", -60.0f);
    // This row asks for age and terms although its object is called AnalyticsRow. Its switch goes
    // to AgeToggle, while its label and both handlers use the Analytics names, so the assignments
    // below look mismatched but belong together.
    const Row age = MakeRow(*card, "AnalyticsRow",
                            "I am 16 or older and accept the " + Accent("Terms of Use") + ".", -210.0f);
    engine::Text* accept = nullptr;
    engine::Button* start = Primary(*card, "StartButton", "Accept and play", -430.0f, &accept);

    panel->RowPrivacyText = privacy.label;
    panel->RowAdvertisingText = ads.label;
    panel->RowAnalyticsText = age.label;
    panel->AcceptButtonText = accept;
    panel->NUBOPrivacyToggle = privacy.toggle;
    panel->AdsToggle = ads.toggle;
    panel->AgeToggle = age.toggle;
    panel->StartButton = start;
    // The switch's object carries a button of its own next to UIToggleButton. These three bindings
    // change choices; the next three serve the taps on the labels.
    Bind(privacy.toggle->GetComponent<engine::Button>(), panel, &UIInitialGDPR::OnTogglePrivacy);
    Bind(ads.toggle->GetComponent<engine::Button>(), panel, &UIInitialGDPR::OnToggleAds);
    Bind(age.toggle->GetComponent<engine::Button>(), panel, &UIInitialGDPR::OnToggleAnalytics);
    Bind(privacy.link, panel, &UIInitialGDPR::OnPrivacyPolicyButton);
    Bind(ads.link, panel, &UIInitialGDPR::OnAdLinkButton);
    Bind(age.link, panel, &UIInitialGDPR::OnAnalyticsButton);
    Bind(start, panel, &UIInitialGDPR::OnAcceptButton);
    return panel;
}

template <typename Panel>
Panel* BuildChoice(RectTransform& canvas, const char* name, const std::string& title, const std::string& desc,
                   const std::string& back, const std::string& confirm) {
    // Shared by the two steps of a refusal. A panel type fits if it has the four text fields
    // assigned here and both click handlers; otherwise the template does not compile.
    RectTransform* card = nullptr;
    auto* panel = NewPanel<Panel>(canvas, name, 900.0f, &card);
    panel->TitleText = Title(*card, title, 330.0f);
    panel->DescText = Body(*card, "Description", desc, 300.0f, 100.0f);
    engine::Text* backLabel = nullptr;
    engine::Text* confirmLabel = nullptr;
    // Going back is the prominent button and is bound to the cancel handler; the paler one below
    // it confirms the refusal. On the last screen this makes "Change my choice" the cancel action
    // and "OK" the accept action.
    Bind(Primary(*card, "BackButton", back, -170.0f, &backLabel), panel, &Panel::OnCancelButtonClicked);
    Bind(Secondary(*card, "ConfirmButton", confirm, -320.0f, &confirmLabel), panel,
         &Panel::OnAcceptButtonClicked);
    // Both labels are filled in by the button calls above, so these assignments have to come after
    // them.
    panel->BackButtonText = backLabel;
    panel->ConfirmText = confirmLabel;
    return panel;
}

// The settings shown while sharing is off: one switch to turn it on, two link lines for access and
// deletion, and a save button that has its own handler.
UISettingsPanelGDPR* BuildSettingsOff(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UISettingsPanelGDPR>(canvas, "SettingsPanelOff", 1120.0f, &card);
    panel->TitleText = Title(*card, "Privacy settings", 450.0f);
    panel->DescText = Body(*card, "Description",
                           "You are not sharing data for advertising at the moment. Switch it on to see ads "
                           "that suit you and to help keep the game free.",
                           220.0f, 290.0f);
    const Row row =
        MakeRow(*card, "AdvertisingRow", "Share my data for " + Accent("personalised ads") + ".", 110.0f);
    panel->AdvertisingToggle = row.toggle;
    panel->AdvertisingToggleText = row.label;
    engine::Text* access = nullptr;
    engine::Text* remove = nullptr;
    engine::Text* save = nullptr;
    Bind(LinkLine(*card, "AccessOrModify", "Access or modify my data", -30.0f, &access), panel,
         &UISettingsPanelGDPR::OnAccessModifyClicked);
    Bind(LinkLine(*card, "DeleteMyData", "Delete my data", -150.0f, &remove), panel,
         &UISettingsPanelGDPR::OnDeleteMyDataClicked);
    Bind(Primary(*card, "SaveButton", "Save my choice", -400.0f, &save), panel,
         &UISettingsPanelGDPR::OnSaveButtonClicked);
    // The switch and its label are bound apart, as on the first panel, so reading about the ads
    // does not alter the setting.
    Bind(row.toggle->GetComponent<engine::Button>(), panel, &UISettingsPanelGDPR::OnToggleAdvertising);
    Bind(row.link, panel, &UISettingsPanelGDPR::OnLinkClicked);
    panel->AccessOrModifyText = access;
    panel->DeleteMyDataText = remove;
    panel->ButtonText = save;
    return panel;
}

// The settings shown while sharing is on. There is no switch: the way to stop is the link inside
// the description, marked with the id "stop".
UISettingsPanelGDPROn* BuildSettingsOn(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UISettingsPanelGDPROn>(canvas, "SettingsPanelOn", 860.0f, &card);
    panel->TitleText = Title(*card, "Privacy settings", 330.0f);
    panel->DescText = Body(*card, "Description",
                           "You are sharing data for advertising, which helps keep the game free. Thank you! "
                           "If you wish, you can " +
                               Link("stop", "stop sharing your data") + " at any time.",
                           360.0f, 50.0f);
    engine::Text* button = nullptr;
    // The button reads "Close" but keeps the save handler's name, in step with the panel for
    // sharing off.
    Bind(Primary(*card, "SaveButton", "Close", -300.0f, &button), panel,
         &UISettingsPanelGDPROn::OnSaveButtonClicked);
    panel->ButtonText = button;
    return panel;
}

// Deletion is not carried out from this panel's buttons: the text links to a request page through
// the id "/request", and the single button only closes the panel.
UIDeleteGDPR* BuildDelete(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UIDeleteGDPR>(canvas, "DeletePanel", 760.0f, &card);
    panel->TitleText = Title(*card, "Delete my data", 270.0f);
    panel->DescText =
        Body(*card, "Description",
             "To have your data deleted, send us a request on our " + Link("/request", "data request page") +
                 ". Once deleted, your data cannot be brought back.",
             260.0f, 40.0f);
    engine::Text* back = nullptr;
    Bind(Primary(*card, "BackButton", "Back", -250.0f, &back), panel, &UIDeleteGDPR::OnClose);
    panel->BackButtonText = back;
    return panel;
}

UISupportBannerGDPR* BuildSupportBanner(RectTransform& canvas) {
    // Built without NewPanel because a banner has no backdrop, so the rest of the screen stays
    // open to touches. It hangs from the top centre, 140 units down.
    RectTransform* root =
        Child("SupportBanner", canvas, {1000.0f, 170.0f}, {0, -140.0f}, engine::AnchorPreset::TopCenter);
    Paint(*root, ConsentSprites::RoundedBox(1000, 170, 40), kWhite);
    auto* banner = root->GetGameObject().AddComponent<UISupportBannerGDPR>();
    // The parts share a width of 1000, from -500 to 500: the text takes -450 to 110, the privacy
    // button 135 to 365 and the close button 400 to 480.
    banner->Text = Label(*root, "Text", "Support us by allowing data sharing", 34.0f, kInk, {560.0f, 150.0f},
                         {-170.0f, 0}, TextAnchor::MiddleLeft);
    Bind(MakeButton(*root, "PrivacyButton", "<b>Privacy</b>", {230.0f, 96.0f}, {250.0f, 0}, kAccent, kWhite),
         banner, &UISupportBannerGDPR::OnPrivacyButtonClicked);
    Bind(MakeButton(*root, "CloseButton", "X", {80.0f, 80.0f}, {440.0f, 0}, kRowTint, kBody), banner,
         &UISupportBannerGDPR::OnCloseButtonClicked);
    root->GetGameObject().SetActive(false);
    return banner;
}

// Returns nothing, as the template keeps no pointer to this screen in GDPRUI; the same goes for
// the first-consent screen below.
void BuildLearnMore(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UILearnMoreGDPR>(canvas, "LearnMoreScreen", 1300.0f, &card);
    panel->GameTitle = Title(*card, "[REPLACE_GAME_NAME] and your data", 540.0f);
    panel->DescText = Body(*card, "Description",
                           "With your permission we and our partners use your data to:", 120.0f, 400.0f);
    // The three lines are 90 high and 90 apart, so they follow each other without gaps and read as
    // one list.
    panel->Row1Text = Body(*card, "Row1", "- show ads that suit you", 90.0f, 280.0f, TextAnchor::MiddleLeft);
    panel->Row2Text = Body(*card, "Row2", "- measure how ads perform", 90.0f, 190.0f, TextAnchor::MiddleLeft);
    panel->Row3Text =
        Body(*card, "Row3", "- learn how the game is played", 90.0f, 100.0f, TextAnchor::MiddleLeft);
    panel->Desc2Text =
        Body(*card, "Description2", "You can change your choice at any time in the privacy settings.", 200.0f,
             -120.0f);
    engine::Text* accept = nullptr;
    Bind(Primary(*card, "PrivacySettingsButton", "Privacy settings", -480.0f, &accept), panel,
         &UILearnMoreGDPR::OnPrivacySettingsButtonClicked);
    // Despite the field's name this is the label of the "Privacy settings" button, the only button
    // on the screen.
    panel->AcceptButtonText = accept;
}

// The panel receives only its two switches. The title, row labels and button labels are not handed
// to it, so the texts written here have no field on the panel through which they could be
// replaced.
void BuildFirstConsent(RectTransform& canvas) {
    RectTransform* card = nullptr;
    auto* panel = NewPanel<UIFirstConsentGDPR>(canvas, "FirstConsentScreen", 900.0f, &card);
    Title(*card, "Your choices", 330.0f);
    const Row ads = MakeRow(*card, "AdvertisingRow", "Personalised ads", 120.0f);
    const Row analytics = MakeRow(*card, "AnalyticsRow", "Game analytics", -30.0f);
    panel->AdvertisingToggle = ads.toggle;
    panel->AnalyticsToggle = analytics.toggle;
    Bind(ads.toggle->GetComponent<engine::Button>(), panel, &UIFirstConsentGDPR::OnToggleAdvertising);
    Bind(analytics.toggle->GetComponent<engine::Button>(), panel, &UIFirstConsentGDPR::OnToggleAnalytics);
    Bind(Primary(*card, "SaveButton", "Save my choice", -210.0f, nullptr), panel,
         &UIFirstConsentGDPR::OnSaveButtonClicked);
    Bind(Secondary(*card, "BackButton", "Back", -350.0f, nullptr), panel,
         &UIFirstConsentGDPR::OnBackButtonClicked);
}

}  // namespace

// Only stores the recipe: the lambda runs when the template is instantiated and builds a full set
// of panels under the root it is given. It captures nothing, so it can safely outlive this call.
// The name is the constant from AutoInitialize, which keeps the registration and the start hook in
// step.
void GDPRUI::RegisterTemplate(engine::TemplateRegistry& registry) {
    registry.Register(std::string(AutoInitialize::kConsentCanvasTemplate), [](engine::GameObject& root) {
        engine::Canvas* canvasComponent = MakeCanvas(root, kSortingOrder);
        canvasComponent->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        RectTransform& canvas = canvasComponent->GetRectTransform();
        // Added before the panels exist, so its panel fields are filled only by the assignments
        // that follow. Code that runs while the component is being added cannot rely on them.
        auto* ui = root.AddComponent<GDPRUI>();
        ui->InitialScreen = BuildInitial(canvas);
        BuildLearnMore(canvas);
        BuildFirstConsent(canvas);
        ui->WarningScreen = BuildChoice<UIWarningGDPR>(
            canvas, "WarningScreen", "Are you sure?",
            "Without data sharing the ads you see will suit you less, and sharing helps us keep the game "
            "free. You can change your mind at any time in the privacy settings.",
            "Go back", "Confirm my choice");
        ui->LastScreen = BuildChoice<UIDidNotSharePanelGDPR>(
            canvas, "LastScreen", "You are not sharing your data",
            "The ads you see will not be personalised. You can change this at any time in the privacy "
            "settings.",
            "Change my choice", "OK");
        // Both versions of the settings are built up front and hidden, so showing either one later
        // takes no further building.
        ui->SettingsPanelOff = BuildSettingsOff(canvas);
        ui->SettingsPanelOn = BuildSettingsOn(canvas);
        ui->DeletePanel = BuildDelete(canvas);
        ui->SupportBanner = BuildSupportBanner(canvas);
    });
}

}  // namespace veko
