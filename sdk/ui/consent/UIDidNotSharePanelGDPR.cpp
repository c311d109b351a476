/*
 * Fills the did-not-share panel's labels and, on accept, hands the player's choice to GDPR and
 * ends the panel flow.
 */
#include "sdk/ui/consent/UIDidNotSharePanelGDPR.h"

#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UIDidNotSharePanelGDPR::ApplyTexts(const Localization* texts) {
    if (texts == nullptr)
        return;
    ConsentTexts::SetLabel(TitleText, texts->warning_result_title());
    ConsentTexts::SetLabel(DescText, texts->warning_result_desc());
    ConsentTexts::SetLabel(BackButtonText, texts->warning_result_accept_button());
    ConsentTexts::SetLabel(ConfirmText, texts->warning_result_confirm());
}

void UIDidNotSharePanelGDPR::OnAcceptButtonClicked() {
    GDPR::Instance().GiveConsent(AdConsentGiven);
    if (GDPRUI* ui = GDPRUI::Instance()) {
        // Both calls are needed: showing the banner hides no panel, and hiding the panels leaves
        // the banner as it was.
        ui->DeactivateAllScreens();
        ui->ActivateSupportBanner();
    }
}

}  // namespace veko
