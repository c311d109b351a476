/*
 * Fills the longer explanation's labels and leads on to the initial panel. The title is handled
 * apart from the other labels, since it needs the game name even when there are no stored texts.
 */
#include "sdk/ui/consent/UILearnMoreGDPR.h"

#include "sdk/core/StringUtils.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UILearnMoreGDPR::ApplyTexts(const Localization* texts) {
    engine::Text* title = GameTitle.Get();
    if (texts == nullptr) {
        // The placeholder is never shown, with or without stored texts.
        if (title != nullptr)
            title->SetText(ConsentTexts::WithGameName(title->GetText()));
        return;
    }
    // The name is put into the stored and the current title before one is chosen, so a fallback to
    // the current title shows no placeholder either.
    if (title != nullptr)
        title->SetText(StringUtils::GetValueOrOriginal(ConsentTexts::WithGameName(texts->learn_more_title()),
                                                       ConsentTexts::WithGameName(title->GetText())));
    ConsentTexts::SetLabel(DescText, texts->learn_more_desc());
    ConsentTexts::SetLabel(Row1Text, texts->learn_more_row_1());
    ConsentTexts::SetLabel(Row2Text, texts->learn_more_row_2());
    ConsentTexts::SetLabel(Row3Text, texts->learn_more_row_3());
    ConsentTexts::SetLabel(AcceptButtonText, texts->learn_more_accept_button());
}

void UILearnMoreGDPR::OnPrivacySettingsButtonClicked() {
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateInitialScreen();
}

}  // namespace veko
