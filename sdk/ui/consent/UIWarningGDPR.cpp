/*
 * Fills the labels of the warning panel and routes its accept button by the value of
 * AdConsentGiven.
 */
#include "sdk/ui/consent/UIWarningGDPR.h"

#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UIWarningGDPR::ApplyTexts(const Localization* texts) {
    if (texts == nullptr)
        return;
    ConsentTexts::SetLabel(TitleText, texts->warning_title());
    ConsentTexts::SetLabel(DescText, texts->warning_desc());
    ConsentTexts::SetLabel(BackButtonText, texts->warning_accept_button());
    ConsentTexts::SetLabel(ConfirmText, texts->warning_confirm());
}

void UIWarningGDPR::OnAcceptButtonClicked() {
    if (AdConsentGiven) {
        // Only the hiding depends on a live GDPRUI; GiveConsent runs without one too. The return
        // below keeps the refusal path from following.
        if (GDPRUI* ui = GDPRUI::Instance())
            ui->DeactivateAllScreens();
        GDPR::Instance().GiveConsent(true);
        return;
    }
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateLastScreen(false, true);
}

}  // namespace veko
