#pragma once
// The SDK's entries in the in-game debug console: one process-wide option group, "Veko", whose actions
// test the advertisements, the opt-in state and the consent panels by hand.
//
//   Current()                 the group, made at first use, every action below an entry of its name
//   AddToConsole()            shows the group in the console when there is one (DebugConsole::Current);
//                             the consent canvas calls it when it is created, before the first scene
//
//   TryShowInter()            VekoAds::ShowInterstitial ignoring the pacing rules, with no completion and
//                             an onStarted that does nothing
//   ShowMediationDebugger()   the ad-mediation SDK's mediation debugger
//   TryShowRewarded()         VekoAds::ShowRewardedVideo with a callback that does nothing and the
//                             placement kTestRewardedPlace
//   HideBanner() / DestroyBanner()   VekoAds::HideBanner / VekoAds::DestroyBanner
//   ShowBanner()              VekoAds::ShowBanner with a height callback that does nothing
//   Clear()                   deletes "IDFAOptinResponse"; with a live opt-in controller also its test's
//                             "_shown_amount", "_shown", "_optin_shown" and "_custom_choice_clicked"; saves
//   ShowGDPRSettings()        the consent settings panel (GDPRUI::ShowGDPRSettings)
//
// Every action takes the VekoAds paths of its call, so before the ads start each is refused with that
// call's log line. Main thread.

#include <memory>

#include "engine/console/OptionContainer.h"

namespace veko {

class DebugOptions : public engine::console::OptionContainer {
public:
    static constexpr const char* kGroup = "Veko";
    static constexpr const char* kTestRewardedPlace = "debug_console_test";

    static const std::shared_ptr<DebugOptions>& Current();
    static void AddToConsole();

    static void TryShowInter();
    static void ShowMediationDebugger();
    static void TryShowRewarded();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowBanner();
    static void Clear();
    static void ShowGDPRSettings();

    DebugOptions();
};

}  // namespace veko
