#include "sdk/ui/consent/GDPRUI.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/console/OptionContainer.h"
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

namespace veko {

namespace {

template <typename Panel>
void SetShown(const engine::Ref<Panel>& panel, bool shown) {
    if (Panel* live = panel.Get())
        live->GetGameObject().SetActive(shown);
}

// The SDK's entries in the debug console, one group for the process.
const std::shared_ptr<engine::console::OptionContainer>& ConsoleOptions() {
    static const std::shared_ptr<engine::console::OptionContainer> options = [] {
        auto group = std::make_shared<engine::console::OptionContainer>(GDPRUI::kConsoleGroup);
        group->AddAction(GDPRUI::kConsoleAction, [] { GDPRUI::ShowGDPRSettings(); });
        return group;
    }();
    return options;
}

}  // namespace

void GDPRUI::Awake() {
    AutoSingletonComponent::Awake();
    canvas_ = GetComponent<engine::Canvas>();
    KeepAcrossSceneLoads(&GetGameObject());
    Veko::Links().startConsent = [](const std::string& userAdvertisingId, Veko::ConsentComplete onComplete) {
        GDPR::Instance().Start(userAdvertisingId, std::move(onComplete));
    };
    if (engine::console::DebugConsole* console = engine::console::DebugConsole::Current())
        console->Options().Add(ConsoleOptions());
}

void GDPRUI::OnEnable() {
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
