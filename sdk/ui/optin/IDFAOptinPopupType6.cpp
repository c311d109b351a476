/*
 * Builds a one-screen card and passes its two answers straight to the IDFAOptinUI controller,
 * keeping no state of its own between clicks. Awake sizes the body, and Start runs Refresh, which
 * sets up the buttons, the optional emojis and the texts from the controller's current
 * configuration. A click without a controller is dropped.
 */
#include "sdk/ui/optin/IDFAOptinPopupType6.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType6* IDFAOptinPopupType6::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType6", {812.0f, 850.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType6>();
    engine::RectTransform& panel = *card.panel;
    popup->body_ = card.panelImage;
    popup->CanvasGroup = Group(panel);
    popup->TitleText = Label(panel, "Title", "", {0.0f, 240.0f}, {720.0f, 200.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, 20.0f}, {720.0f, 220.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes =
        ButtonAt(panel, "YesButton", "", {0.0f, -200.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    LabelledButton no = ButtonAt(panel, "NoButton", "", {0.0f, -330.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    // YesButton is the label of the yes button, while NoButton is the button itself, because
    // Refresh has to block it; its label is NoButtonText.
    popup->YesButton = yes.label;
    popup->NoButtonText = no.label;
    popup->NoButton = no.button;
    Bind(*yes.button, *popup, &IDFAOptinPopupType6::OnOptionYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType6::OnOptionNo);
    // Each emoji is a child of its label, so it is placed relative to the label and disappears
    // with it.
    popup->EmojiYes = ImageAt(yes.label->GetRectTransform(), "EmojiYes", OptinSprites::Icon("happy"),
                              {0.0f, 0.0f}, {64.0f, 64.0f});
    popup->EmojiNo = ImageAt(no.label->GetRectTransform(), "EmojiNo", OptinSprites::Icon("pensive"),
                             {0.0f, 0.0f}, {64.0f, 64.0f});
    return popup;
}

// Replaces the 812 by 850 size given in Build. body_ is assigned there only after the component
// has been added, so it can still be null and is tested first.
void IDFAOptinPopupType6::Awake() {
    if (body_ != nullptr)
        body_->GetRectTransform().SetSizeDelta(IDFAOptinUI::GetPopupSize());
}

void IDFAOptinPopupType6::Start() {
    Refresh();
}

void IDFAOptinPopupType6::Refresh() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || TitleText == nullptr)
        return;
    // Hidden first, so emojis from an earlier refresh do not remain when the extra is no longer
    // configured.
    EmojiYes->GetGameObject().SetActive(false);
    EmojiNo->GetGameObject().SetActive(false);
    YesButton->GetGameObject().SetActive(true);
    NoButton->GetGameObject().SetActive(true);
    NoButton->SetInteractable(!ui->HasExtra(Extras::DisabledNo));
    if (ui->HasExtra(Extras::EmojiButtons)) {
        // The labels get their texts only at the end of Refresh, so the placement is given the
        // configured strings instead of relying on what the labels hold now. A text width of 200
        // puts the emoji at x = 50 + 100 + 10 = 160.
        PlaceEmoji(EmojiYes->GetRectTransform(), *YesButton, ui->YesButtonText());
        PlaceEmoji(EmojiNo->GetRectTransform(), *NoButtonText, ui->NoButtonText());
        EmojiYes->GetGameObject().SetActive(true);
        EmojiNo->GetGameObject().SetActive(true);
    }
    SetTextsFrom(-1, {TitleText, DescText, YesButton, NoButtonText});
}

void IDFAOptinPopupType6::OnOptionYes() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType6::OnOptionNo() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedNo();
}

}  // namespace veko
