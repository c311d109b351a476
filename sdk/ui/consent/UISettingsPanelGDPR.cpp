/*
 * Runs the settings panel for a player who does not share data: the advertising toggle decides
 * whether saving gives consent or opens the warning. The remaining buttons open pages or the
 * delete panel.
 */
#include "sdk/ui/consent/UISettingsPanelGDPR.h"

#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UISettingsPanelGDPR::OnEnable() {
    ConsentPanel::OnEnable();
    // Cleared on each showing, so a toggle left on without saving does not count next time.
    if (UIToggleButton* toggle = AdvertisingToggle.Get())
        toggle->SetState(false);
}

void UISettingsPanelGDPR::ApplyTexts(const Localization* texts) {
    if (texts == nullptr)
        return;
    ConsentTexts::SetLabel(TitleText, texts->privacy_title());
    ConsentTexts::SetLabel(DescText, texts->privacy_desc_off());
    ConsentTexts::SetLabel(ButtonText, texts->privacy_desc_button());
    ConsentTexts::SetLabel(AdvertisingToggleText, texts->privacy_row_1());
    ConsentTexts::SetLabel(AccessOrModifyText, texts->am_title());
    ConsentTexts::SetLabel(DeleteMyDataText, texts->delete_title());
}

void UISettingsPanelGDPR::OnToggleAdvertising() {
    if (UIToggleButton* toggle = AdvertisingToggle.Get())
        toggle->Toggle();
}

void UISettingsPanelGDPR::OnSaveButtonClicked() {
    // A missing toggle is treated as off and ends in the warning.
    if (AdvertisingToggle.Get() != nullptr && AdvertisingToggle->State) {
        if (GDPRUI* ui = GDPRUI::Instance())
            ui->DeactivateAllScreens();
        GDPR::Instance().GiveConsent(true);
        return;
    }
    // This panel has no analytics toggle, so the analytics flag is a fixed true; the advertising
    // flag is false because this branch is reached only with that toggle off or missing.
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateWarningScreen(false, true, true);
}

void UISettingsPanelGDPR::OnLinkClicked() {
    ConsentTexts::OpenPage("/consent", "OnLinkClicked");
}

void UISettingsPanelGDPR::OnAccessModifyClicked() {
    ConsentTexts::OpenPage("/request", "OnAccessModifyClicked");
}

void UISettingsPanelGDPR::OnDeleteMyDataClicked() {
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateDeleteScreen();
}

}  // namespace veko
