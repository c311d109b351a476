#pragma once
// The confirmation that the player does not share data.
//
//   Texts, first showing: TitleText WarningResultTitle, DescText WarningResultDesc, BackButtonText
//       WarningResultAcceptButton, ConfirmText WarningResultConfirm
//   OnCancelButtonClicked   the privacy settings
//   OnAcceptButtonClicked   GDPR::GiveConsent(AdConsentGiven), all panels hidden, the support banner shown
// Main thread.

#include "sdk/ui/consent/UIConsentChoicePanel.h"

namespace veko {

class UIDidNotSharePanelGDPR : public UIConsentChoicePanel {
public:
    void OnAcceptButtonClicked() override;

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
