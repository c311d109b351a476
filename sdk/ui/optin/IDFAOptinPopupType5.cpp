/*
 * Builds a card whose yes button stays blocked until the player switches a toggle on, with an
 * optional second screen of further text. PrivacyToggle holds the state, and ShowToggleState
 * copies it to the track, the knob and the button, so it has to run after each change of the
 * toggle. moreInfoTransitioned_ tells the screens apart: while it is set, the same button means
 * "back" and leads to Refresh instead of an answer.
 */
#include "sdk/ui/optin/IDFAOptinPopupType5.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/ui/consent/ConsentTexts.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

namespace {

using namespace optin_layout;
using engine::Color;

constexpr Color kToggleOn{0.3f, 0.8f, 0.4f, 1.0f};
constexpr Color kToggleOff{0.8f, 0.8f, 0.8f, 1.0f};

}  // namespace

IDFAOptinPopupType5* IDFAOptinPopupType5::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType5", {812.0f, 900.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType5>();
    engine::RectTransform& panel = *card.panel;
    popup->TitleText = Label(panel, "Title", "", {0.0f, 300.0f}, {720.0f, 180.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, 90.0f}, {720.0f, 220.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton link =
        ButtonAt(panel, "PrivacyLink", "Privacy Policy", {0.0f, -50.0f}, {400.0f, 60.0f}, 30.0f, kLinkBlue);
    Bind(*link.button, *popup, &IDFAOptinPopupType5::OnClickLink);
    popup->Separator =
        ImageAt(panel, "Separator", nullptr, {0.0f, -110.0f}, {720.0f, 2.0f}, Color(0, 0, 0, 0.2f));

    LabelledButton row = ButtonAt(panel, "ToggleRow", "I agree to personalised ads", {0.0f, -180.0f},
                                  {720.0f, 100.0f}, 32.0f, Color::Black());
    row.label->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Track and knob are children of this row, so hiding ToggleRow takes the label and the whole
    // switch with it.
    popup->ToggleRow = &row.button->GetGameObject();
    Bind(*row.button, *popup, &IDFAOptinPopupType5::OnToggle);
    engine::RectTransform& rowRect = *row.button->GetGameObject().GetComponent<engine::RectTransform>();
    // The track is 110 wide and the knob 52. With the knob's centre 25 from the middle, its edge
    // reaches 51 of the 55 available, which leaves a margin of 4 at either end.
    popup->toggleTrack_ =
        ImageAt(rowRect, "Track", OptinSprites::Bar(), {300.0f, 0.0f}, {110.0f, 60.0f}, kToggleOff);
    popup->PrivacyToggle = popup->toggleTrack_->GetGameObject().AddComponent<engine::Toggle>();
    popup->PrivacyToggle->SetInteractable(false);  // the row's button flips it
    popup->toggleKnob_ = ImageAt(popup->toggleTrack_->GetRectTransform(), "Knob", OptinSprites::Disc(),
                                 {-25.0f, 0.0f}, {52.0f, 52.0f});

    LabelledButton yes = ButtonAt(panel, "OptionButton", "", {0.0f, -300.0f}, {620.0f, 110.0f}, 40.0f,
                                  Color::White(), kLinkBlue);
    popup->OptionYes = yes.label;
    popup->OptionButton = yes.button;
    Bind(*yes.button, *popup, &IDFAOptinPopupType5::OnClickYes);
    LabelledButton more =
        ButtonAt(panel, "MoreInfoButton", "More Info", {0.0f, -400.0f}, {400.0f, 70.0f}, 30.0f, kLinkBlue);
    popup->MoreInfoButton = more.button;
    Bind(*more.button, *popup, &IDFAOptinPopupType5::OnMoreInfoClicked);
    return popup;
}

// Paints the switch from PrivacyToggle: on gives kToggleOn and the knob at x = 25, off gives
// kToggleOff and x = -25.
void IDFAOptinPopupType5::ShowToggleState() {
    const bool on = PrivacyToggle->IsOn();
    toggleTrack_->SetColor(on ? kToggleOn : kToggleOff);
    toggleKnob_->GetRectTransform().SetAnchoredPosition({on ? 25.0f : -25.0f, 0.0f});
    // On the more-info screen the button reads "Back" and must stay usable even with the toggle
    // off, so its state is left alone there.
    if (!moreInfoTransitioned_)
        OptionButton->SetInteractable(on);
}

void IDFAOptinPopupType5::Refresh() {
    if (TitleText == nullptr)
        return;
    // Each refresh withdraws the agreement, also when coming back from the more-info screen, so
    // the player has to switch the toggle on again before answering.
    PrivacyToggle->SetIsOnWithoutNotify(false);
    // Must be cleared before ShowToggleState runs below, which otherwise skips the button.
    moreInfoTransitioned_ = false;
    OptionButton->SetInteractable(false);
    Separator->GetGameObject().SetActive(true);
    ToggleRow->SetActive(true);
    MoreInfoButton->GetGameObject().SetActive(false);
    // The last slot is null because this popup has no "no" label to fill.
    SetTextsFrom(-1, {TitleText, DescText, OptionYes, nullptr});
    if (Has(Extras::MoreInfoTransition))
        MoreInfoButton->GetGameObject().SetActive(true);
    ShowToggleState();
}

// Bound to the row's button, so a click anywhere on the row flips the switch. The value is set
// without notification, hence the explicit repaint.
void IDFAOptinPopupType5::OnToggle() {
    PrivacyToggle->SetIsOnWithoutNotify(!PrivacyToggle->IsOn());
    ShowToggleState();
}

void IDFAOptinPopupType5::OnMoreInfoClicked() {
    moreInfoTransitioned_ = true;
    // The toggle keeps its value here; only the row that shows it is hidden. Refresh brings back
    // the hidden parts and the configured texts.
    if (const IDFAOptinUI::DataExtra* entry = ExtraData(Extras::MoreInfoTransition)) {
        OptionYes->SetText(OptinTexts::Back);
        OptionButton->SetInteractable(true);
        DescText->SetText(entry->text());
        ToggleRow->SetActive(false);
        Separator->GetGameObject().SetActive(false);
        MoreInfoButton->GetGameObject().SetActive(false);
    }
}

// On the first screen the button is usable only while the toggle is on, so a click that reaches
// OnClickedYes comes with the agreement given.
void IDFAOptinPopupType5::OnClickYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    if (moreInfoTransitioned_)
        Refresh();
    else
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType5::OnClickLink() {
    ConsentTexts::OpenPage("/privacy", "OnClickLink");
}

}  // namespace veko
