/*
 * Offers SDK test actions as entries of the debug console. The constructor ties each entry name to
 * a static method that forwards to the ads, mediation, opt-in or consent code, and AddToConsole
 * hands the one shared group to the console. The handlers use no state of the group, so code can
 * also call them directly.
 */
#include "sdk/ui/debug/DebugOptions.h"

#include "engine/console/DebugConsole.h"
#include "platform/admediation/AdMediationSdk.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "sdk/ui/optin/IDFAOptinUI.h"

namespace veko {

const std::shared_ptr<DebugOptions>& DebugOptions::Current() {
    // A function-local static is built on the first call and only once; later calls return the
    // same pointer.
    static const std::shared_ptr<DebugOptions> current = std::make_shared<DebugOptions>();
    return current;
}

void DebugOptions::AddToConsole() {
    // Without a console nothing happens, and this call does not even build the group.
    if (engine::console::DebugConsole* console = engine::console::DebugConsole::Current())
        console->Options().Add(Current());  // a second add changes nothing
}

DebugOptions::DebugOptions() : OptionContainer(kGroup) {
    // The lambdas capture nothing, so an entry holds no pointer back to this group.
    AddAction("ShowGDPRSettings", [] { ShowGDPRSettings(); });
    AddAction("Clear", [] { Clear(); });
    AddAction("TryShowInter", [] { TryShowInter(); });
    AddAction("ShowMediationDebugger", [] { ShowMediationDebugger(); });
    AddAction("TryShowRewarded", [] { TryShowRewarded(); });
    AddAction("HideBanner", [] { HideBanner(); });
    AddAction("DestroyBanner", [] { DestroyBanner(); });
    AddAction("ShowBanner", [] { ShowBanner(); });
}

void DebugOptions::TryShowInter() {
    VekoAds::Instance().ShowInterstitial({}, true, [] {});
}

void DebugOptions::ShowMediationDebugger() {
    platform::admediation::AdMediationSdk::Current().ShowMediationDebugger();
}

void DebugOptions::TryShowRewarded() {
    // The callback ignores its bool, so this action itself grants no reward whatever the outcome.
    VekoAds::Instance().ShowRewardedVideo([](bool) {}, kTestRewardedPlace);
}

void DebugOptions::HideBanner() {
    VekoAds::Instance().HideBanner();
}

void DebugOptions::DestroyBanner() {
    VekoAds::Instance().DestroyBanner();
}

void DebugOptions::ShowBanner() {
    VekoAds::Instance().ShowBanner([](float) {});
}

void DebugOptions::Clear() {
    IDFAOptinUI::DeleteOptinPreferences();
}

void DebugOptions::ShowGDPRSettings() {
    GDPRUI::ShowGDPRSettings();
}

}  // namespace veko
