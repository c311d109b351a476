/*
 * Shows a card with a logo, a title, a description and two buttons, and can put a second "are you
 * sure" screen between a no and the report to the controller. Refresh sets up the first screen and
 * reads whether the "multiple" extra is on; TransitionToMultipleIndex turns the same elements into
 * the second screen or goes back through Refresh. The press handlers choose between moving and
 * reporting from multipleMode_ and currentMultipleIndex_.
 */
#include "sdk/ui/optin/IDFAOptinPopupType10.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType10* IDFAOptinPopupType10::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType10", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType10>();
    engine::RectTransform& panel = *card.panel;
    // Both logo sprites are loaded up front because one image serves both screens and only its
    // sprite changes.
    popup->YoutubeIcon = OptinSprites::Icon("youtube");
    popup->WarningIcon = OptinSprites::Icon("warning");
    popup->LogoImage = ImageAt(panel, "Logo", popup->YoutubeIcon, {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->TitleText = Label(panel, "Title", "", {0.0f, 150.0f}, {720.0f, 150.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, -40.0f}, {720.0f, 220.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes =
        ButtonAt(panel, "OptionYes", "", {0.0f, -260.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    LabelledButton no = ButtonAt(panel, "OptionNo", "", {0.0f, -390.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    popup->OptionYesText = yes.label;
    popup->OptionNoText = no.label;
    Bind(*yes.button, *popup, &IDFAOptinPopupType10::OnOptionYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType10::OnOptionNo);
    popup->EmojiYes = ImageAt(yes.label->GetRectTransform(), "EmojiYes", OptinSprites::Icon("happy"),
                              {0.0f, 0.0f}, {64.0f, 64.0f});
    popup->EmojiNo = ImageAt(no.label->GetRectTransform(), "EmojiNo", OptinSprites::Icon("pensive"),
                             {0.0f, 0.0f}, {64.0f, 64.0f});
    return popup;
}

void IDFAOptinPopupType10::Start() {
    Refresh();
}

void IDFAOptinPopupType10::Refresh() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || TitleText == nullptr)
        return;
    LogoImage->SetSprite(YoutubeIcon);
    currentMultipleIndex_ = 0;
    EmojiYes->GetGameObject().SetActive(false);
    EmojiNo->GetGameObject().SetActive(false);
    // Read once per Refresh; without this extra the index stays 0 and each press is reported
    // directly.
    multipleMode_ = ui->HasExtra(Extras::Multiple);
    if (ui->HasExtra(Extras::EmojiButtons)) {
        PlaceEmoji(EmojiYes->GetRectTransform(), *OptionYesText, ui->YesButtonText());
        PlaceEmoji(EmojiNo->GetRectTransform(), *OptionNoText, ui->NoButtonText());
        EmojiYes->GetGameObject().SetActive(true);
        EmojiNo->GetGameObject().SetActive(true);
    }
    SetTextsFrom(-1, {TitleText, DescText, OptionYesText, OptionNoText});
}

// Index 0 rebuilds the first screen through Refresh and ignores textId. Other values show the
// second screen and are stored as 1. Without a textId the first screen's description stays.
void IDFAOptinPopupType10::TransitionToMultipleIndex(int index, std::optional<std::int64_t> textId) {
    if (index == 0) {
        Refresh();
        return;
    }
    LogoImage->SetSprite(WarningIcon);
    if (textId)
        SetTextsFrom(*textId, {TitleText, DescText, OptionYesText, OptionNoText});
    // These overrides come after the text set, which would otherwise overwrite them. With the
    // aggressive extra the labels and emoji are kept and only the title is replaced below.
    if (!Has(Extras::AggressiveOptin)) {
        OptionYesText->SetText(OptinTexts::Back);
        OptionNoText->SetText(OptinTexts::Confirm);
        EmojiYes->GetGameObject().SetActive(false);
        EmojiNo->GetGameObject().SetActive(false);
    }
    TitleText->SetText(OptinTexts::AreYouSure);
    currentMultipleIndex_ = 1;
}

void IDFAOptinPopupType10::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    // On the second screen this button reads Back and returns to the first one, unless the
    // aggressive extra is on, in which case it reports yes.
    if (multipleMode_ && currentMultipleIndex_ == 1 && !ui->HasExtra(Extras::AggressiveOptin))
        TransitionToMultipleIndex(0, std::nullopt);
    else
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType10::OnOptionNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    if (!multipleMode_) {
        ui->OnClickedNo();
        return;
    }
    if (currentMultipleIndex_ == 0) {
        // Only the entry with the lowest order is used: of two entries ordered 2 and 1, the text
        // of the second is shown. An empty list still opens the second screen, without a text set.
        const auto entries = OrderedExtras({Extras::Multiple});
        TransitionToMultipleIndex(
            1, entries.empty() ? std::nullopt : std::optional<std::int64_t>(entries.front()->text_id()));
        return;
    }
    // Reached only from the second screen, where this button too reports a yes to the controller.
    ui->OnClickedYes(false);
}

}  // namespace veko
