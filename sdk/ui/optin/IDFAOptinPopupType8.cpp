/*
 * Builds a card with one title and one button, and uses the button to page through a series of
 * titles before reporting a yes. Refresh puts the first title back and rewinds multipleIndex_;
 * OnOptionYes advances that index until the ordered entries run out, then hands over to the
 * controller.
 */
#include "sdk/ui/optin/IDFAOptinPopupType8.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType8* IDFAOptinPopupType8::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType8", {812.0f, 640.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType8>();
    popup->TitleText =
        Label(*card.panel, "Title", "", {0.0f, 110.0f}, {720.0f, 300.0f}, 46.0f, Color::Black());
    LabelledButton yes = ButtonAt(*card.panel, "OptionYes", "Continue", {0.0f, -200.0f}, {620.0f, 110.0f},
                                  40.0f, Color::White(), kLinkBlue);
    Bind(*yes.button, *popup, &IDFAOptinPopupType8::OnOptionYes);
    return popup;
}

void IDFAOptinPopupType8::Start() {
    Refresh();
}

void IDFAOptinPopupType8::Refresh() {
    if (TitleText == nullptr)
        return;
    // The rewind goes with the title reset; without it the main title would be followed by a later
    // entry.
    multipleIndex_ = 0;
    SetTextsFrom(-1, {TitleText, nullptr, nullptr, nullptr});
}

void IDFAOptinPopupType8::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    const auto entries = OrderedExtras({Extras::Multiple});
    // With two entries, clicks one and two show entries 0 and 1, and the third click falls through
    // to OnClickedYes.
    if (multipleIndex_ < static_cast<int>(entries.size())) {
        const IDFAOptinUI::OptinText* text =
            ui->GetText(entries[static_cast<std::size_t>(multipleIndex_)]->text_id());
        if (text != nullptr)
            TitleText->SetText(IDFAOptinUI::TranslateText(text->title()));
        // Advances even when the entry's text was not found, so a bad text id costs one click
        // without a change instead of blocking the popup.
        ++multipleIndex_;
        return;
    }
    ui->OnClickedYes(true);
}

}  // namespace veko
