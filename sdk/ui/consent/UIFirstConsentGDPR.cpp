/*
 * Reads two toggles on save and either gives consent at once or sends the choices on to the
 * warning panel.
 */
#include "sdk/ui/consent/UIFirstConsentGDPR.h"

#include "engine/core/GameObject.h"
#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

namespace {

// A missing toggle counts as off, so saving then leads to the warning.
bool IsOn(const engine::Ref<UIToggleButton>& toggle) {
    return toggle.Get() != nullptr && toggle->State;
}

}  // namespace

void UIFirstConsentGDPR::OnToggleAdvertising() {
    if (UIToggleButton* toggle = AdvertisingToggle.Get())
        toggle->Toggle();
}

void UIFirstConsentGDPR::OnToggleAnalytics() {
    if (UIToggleButton* toggle = AnalyticsToggle.Get())
        toggle->Toggle();
}

void UIFirstConsentGDPR::OnSaveButtonClicked() {
    const bool advertising = IsOn(AdvertisingToggle);
    const bool analytics = IsOn(AnalyticsToggle);
    // One toggle is not enough: advertising on with analytics off opens the warning with (true,
    // false, true).
    if (advertising && analytics) {
        // The panel hides its own object because GDPRUI holds no reference to it.
        GetGameObject().SetActive(false);
        GDPR::Instance().GiveConsent(true);
        return;
    }
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateWarningScreen(advertising, analytics, true);
}

void UIFirstConsentGDPR::OnBackButtonClicked() {
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateLearnMoreScreen();
}

}  // namespace veko
