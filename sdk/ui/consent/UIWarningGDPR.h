#pragma once
// The warning shown when the player is about to refuse data sharing.
//
//   Texts, first showing: TitleText WarningTitle, DescText WarningDesc, BackButtonText WarningAcceptButton,
//       ConfirmText WarningConfirm
//   OnCancelButtonClicked   the privacy settings
//   OnAcceptButtonClicked   AdConsentGiven: all panels hidden, then GDPR::GiveConsent(true); otherwise the
//                           did-not-share panel {ad false, analytics true}
// Main thread.

#include "sdk/ui/consent/UIConsentChoicePanel.h"

namespace veko {

class UIWarningGDPR : public UIConsentChoicePanel {
public:
    void OnAcceptButtonClicked() override;

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
