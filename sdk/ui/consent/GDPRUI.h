#pragma once
// The consent canvas's controller: a persistent scene-component singleton on the canvas that the start hook
// instantiates from the template "VekoConsentCanvas" (RegisterTemplate). It shows and hides the consent
// panels, each a child object shown or hidden as a whole; all start hidden.
//
//   DeactivateAllScreens()          hides InitialScreen, WarningScreen, LastScreen, SettingsPanelOn,
//                                   SettingsPanelOff, DeletePanel (in that order); never SupportBanner
//   ActivateInitialScreen(), ActivateFirstConsentScreen()   hide all, show InitialScreen
//   ActivateWarningScreen(ad, analytics, firstConsent)      hide all, flags into the warning, show it
//   ActivateLastScreen(ad, analytics)                       hide all, flags into did-not-share, show it
//   ActivateSettingsPanel()         hide all; SettingsPanelOn when GDPR's result exists with AdsConsent,
//                                   else SettingsPanelOff
//   ActivateDeleteScreen()          hide all, show DeletePanel
//   ActivateSupportBanner()         show SupportBanner; the other panels keep their state
//   ActivateLearnMoreScreen(), ActivateConsentScreen(), ActivatePartnersPanel(toAnalytics),
//   ActivateAccessModifyScreen(ads, analytics)              hide all; nothing is shown
//   ActivatePopup(title, desc), ShowPopup(title, desc)      nothing
//   ShowGDPRSettings()              the debug console's privacy-settings action: ActivateSettingsPanel
//
// Creation (Awake): registration, _canvas from its own object, kept across scene loads; the facade's consent
// step is linked to GDPR::Start (Veko::Links().startConsent), and the debug console, when there is one,
// gets the SDK's group "Veko" (DebugOptions.h). Every enabling: the canvas renders through the
// scene's main camera. A missing panel reference is skipped. Main thread.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class UIInitialGDPR;
class UIWarningGDPR;
class UISupportBannerGDPR;
class UIDidNotSharePanelGDPR;
class UISettingsPanelGDPR;
class UISettingsPanelGDPROn;
class UIDeleteGDPR;

class GDPRUI : public AutoSingletonComponent<GDPRUI> {
public:
    // The consent canvas, its panels laid out in code (ConsentCanvas.cpp).
    static void RegisterTemplate(engine::TemplateRegistry& registry);

    engine::Ref<UIInitialGDPR> InitialScreen;
    engine::Ref<UIWarningGDPR> WarningScreen;
    engine::Ref<UISupportBannerGDPR> SupportBanner;
    engine::Ref<UIDidNotSharePanelGDPR> LastScreen;
    engine::Ref<UISettingsPanelGDPR> SettingsPanelOff;
    engine::Ref<UISettingsPanelGDPROn> SettingsPanelOn;
    engine::Ref<UIDeleteGDPR> DeletePanel;

    void Awake() override;
    void OnEnable() override;

    void DeactivateAllScreens();
    void ActivateInitialScreen();
    void ActivateFirstConsentScreen() { ActivateInitialScreen(); }
    void ActivateWarningScreen(bool adOption, bool analyticOption, bool isForFirstConsent);
    void ActivateLastScreen(bool adConsent, bool analyticsConsent);
    void ActivateSettingsPanel();
    void ActivateDeleteScreen();
    void ActivateSupportBanner();
    void ActivateLearnMoreScreen() { DeactivateAllScreens(); }
    void ActivateConsentScreen() { DeactivateAllScreens(); }
    void ActivatePartnersPanel(bool /*toAnalytics*/) { DeactivateAllScreens(); }
    void ActivateAccessModifyScreen(bool /*adsConsent*/, bool /*analyticsConsent*/) {
        DeactivateAllScreens();
    }
    void ActivatePopup(const std::string& /*title*/, const std::string& /*desc*/) {}
    void ShowPopup(const std::string& /*title*/, const std::string& /*desc*/) {}

    static void ShowGDPRSettings();

    engine::Canvas* GetCanvas() const { return canvas_.Get(); }

private:
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace veko
