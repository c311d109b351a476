/*
 * Switches the consent canvas between its panels and links the SDK's consent step to GDPR. The
 * calls that open one of the six exclusive panels first hide all six, then turn one game object
 * on, so at most one shows at a time. Flags for the next panel are copied into it while it is
 * still hidden. Panel buttons come back here through Instance() to move on.
 */
#include "sdk/ui/consent/GDPRUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "sdk/core/Veko.h"
#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/UIDeleteGDPR.h"
#include "sdk/ui/consent/UIDidNotSharePanelGDPR.h"
#include "sdk/ui/consent/UIInitialGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPROn.h"
#include "sdk/ui/consent/UISupportBannerGDPR.h"
#include "sdk/ui/consent/UIWarningGDPR.h"
#include "sdk/ui/debug/DebugOptions.h"

namespace veko {

namespace {

// Switches the panel's whole game object, so its OnEnable and OnDisable run with it; an empty
// reference is skipped.
template <typename Panel>
void SetShown(const engine::Ref<Panel>& panel, bool shown) {
    if (Panel* live = panel.Get())
        live->GetGameObject().SetActive(shown);
}

}  // namespace

void GDPRUI::Awake() {
    AutoSingletonComponent::Awake();
    canvas_ = GetComponent<engine::Canvas>();
    KeepAcrossSceneLoads(&GetGameObject());
    // The lambda captures nothing and looks GDPR up only when consent starts, so it does not
    // depend on this component staying alive.
    Veko::Links().startConsent = [](const std::string& userAdvertisingId, Veko::ConsentComplete onComplete) {
        GDPR::Instance().Start(userAdvertisingId, std::move(onComplete));
    };
    DebugOptions::AddToConsole();
}

void GDPRUI::OnEnable() {
    // Looked up again at each enabling because the canvas outlives the scene whose camera it last
    // used.
    if (engine::Canvas* canvas = canvas_.Get())
        canvas->SetWorldCamera(engine::Camera::Main());
}

void GDPRUI::DeactivateAllScreens() {
    SetShown(InitialScreen, false);
    SetShown(WarningScreen, false);
    SetShown(LastScreen, false);
    SetShown(SettingsPanelOn, false);
    SetShown(SettingsPanelOff, false);
    SetShown(DeletePanel, false);
}

void GDPRUI::ActivateInitialScreen() {
    DeactivateAllScreens();
    SetShown(InitialScreen, true);
}

void GDPRUI::ActivateWarningScreen(bool adOption, bool analyticOption, bool isForFirstConsent) {
    DeactivateAllScreens();
    if (UIWarningGDPR* warning = WarningScreen.Get()) {
        warning->AdConsentGiven = adOption;
        warning->AnalyticConsentGiven = analyticOption;
        warning->IsForFirstConsent = isForFirstConsent;
    }
    SetShown(WarningScreen, true);
}

void GDPRUI::ActivateLastScreen(bool adConsent, bool analyticsConsent) {
    DeactivateAllScreens();
    if (UIDidNotSharePanelGDPR* last = LastScreen.Get()) {
        last->AdConsentGiven = adConsent;
        last->AnalyticConsentGiven = analyticsConsent;
    }
    SetShown(LastScreen, true);
}

void GDPRUI::ActivateSettingsPanel() {
    DeactivateAllScreens();
    const std::optional<SessionConsentResult>& result = GDPR::Instance().SessionConsentResult();
    // With no result yet, or with AdsConsent false, the player gets the panel for not sharing.
    if (result && result->AdsConsent)
        SetShown(SettingsPanelOn, true);
    else
        SetShown(SettingsPanelOff, true);
}

void GDPRUI::ActivateDeleteScreen() {
    DeactivateAllScreens();
    SetShown(DeletePanel, true);
}

void GDPRUI::ActivateSupportBanner() {
    SetShown(SupportBanner, true);
}

void GDPRUI::ShowGDPRSettings() {
    if (GDPRUI* ui = Instance())
        ui->ActivateSettingsPanel();
}

}  // namespace veko
