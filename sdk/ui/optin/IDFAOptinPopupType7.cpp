/*
 * Builds a card that can lead the player through up to three screens before it answers.
 * currentMultipleIndex_ is the screen, 0 to 2, and decides what both buttons mean; multipleMode_,
 * read in Refresh, switches the extra screens on. A no click moves one screen forward through
 * TransitionToMultipleIndex, and Refresh returns to screen 0.
 */
#include "sdk/ui/optin/IDFAOptinPopupType7.h"

#include <optional>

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

namespace {

// The text id of the ordered "multiple" entry at `index`; nothing when there is no such entry (every
// number is a text id a configuration may use).
std::optional<std::int64_t> EntryTextId(const std::vector<const IDFAOptinUI::DataExtra*>& entries,
                                        std::size_t index) {
    // With a single entry, index 1 gives nothing and index 0 gives its id, so only the third
    // screen gets a text of its own.
    if (index >= entries.size())
        return std::nullopt;
    return entries[index]->text_id();
}

}  // namespace

IDFAOptinPopupType7* IDFAOptinPopupType7::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType7", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType7>();
    engine::RectTransform& panel = *card.panel;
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
    Bind(*yes.button, *popup, &IDFAOptinPopupType7::OnOptionYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType7::OnOptionNo);
    return popup;
}

void IDFAOptinPopupType7::Start() {
    Refresh();
}

void IDFAOptinPopupType7::Refresh() {
    if (TitleText == nullptr)
        return;
    LogoImage->SetSprite(YoutubeIcon);
    // Going back to 0 also restores the first meaning of both buttons, to match the labels set
    // below.
    currentMultipleIndex_ = 0;
    multipleMode_ = Has(Extras::Multiple);
    SetTextsFrom(-1, {TitleText, DescText, OptionYesText, OptionNoText});
}

void IDFAOptinPopupType7::TransitionToMultipleIndex(int index, std::optional<std::int64_t> textId) {
    // Refresh puts back the main texts, the first logo and index 0, so it has to come before the
    // lines below that set their own. It also means that screen 2 without an entry shows the main
    // description, not the one from screen 1.
    if (index == 2)
        Refresh();
    LogoImage->SetSprite(WarningIcon);
    // The text set also fills the title, which the fixed question then replaces, so in effect only
    // the description comes from the entry.
    if (textId)
        SetTextsFrom(*textId, {TitleText, DescText, nullptr, nullptr});
    TitleText->SetText(OptinTexts::AreYouSure);
    OptionYesText->SetText(index == 1 ? OptinTexts::Ok : OptinTexts::Back);
    OptionNoText->SetText(index == 1 ? OptinTexts::MoreInfo : OptinTexts::Confirm);
    // Stored last, since the Refresh above would reset it to 0 for screen 2.
    currentMultipleIndex_ = index;
}

void IDFAOptinPopupType7::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    // Only on screen 2 does this button read "Back"; on screens 0 and 1 it answers yes.
    if (multipleMode_ && currentMultipleIndex_ == 2)
        Refresh();
    else
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType7::OnOptionNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    // Without the extra this is the one path to OnClickedNo. With it, three no clicks in a row go
    // from screen 0 to 1, from 1 to 2, and then call OnClickedYes, because the button on screen 2
    // carries the Confirm text.
    if (!multipleMode_) {
        ui->OnClickedNo();
        return;
    }
    const auto entries = OrderedExtras({Extras::Multiple});
    // The first step shows the second entry and the second step the first one.
    if (currentMultipleIndex_ == 0)
        TransitionToMultipleIndex(1, EntryTextId(entries, 1));
    else if (currentMultipleIndex_ == 1)
        TransitionToMultipleIndex(2, EntryTextId(entries, 0));
    else
        ui->OnClickedYes(false);
}

}  // namespace veko
