/*
 * Returns to the privacy settings, where GDPRUI chooses the on or off panel afresh.
 */
#include "sdk/ui/consent/UIConsentChoicePanel.h"

#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UIConsentChoicePanel::OnCancelButtonClicked() {
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateSettingsPanel();
}

}  // namespace veko
