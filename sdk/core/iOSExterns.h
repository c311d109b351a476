#pragma once
// Where the other mobile platform's native calls of the SDK would go. On this platform each has a fixed
// body and nothing calls them; the tracking request does not call its callback.

#include <functional>
#include <string>

#include "sdk/core/TrackingAuthorizationStatus.h"

namespace veko {

class iOSExterns {
public:
    static double GetFreeDiskspace() { return 0.0; }
    static double GetTotalDiskspace() { return 0.0; }
    static bool HasUserAllowedPushNotifications() { return false; }
    static bool IsDarkMode() { return false; }
    static bool IsIos14() { return false; }
    static bool IsIos145() { return false; }
    static std::string GetBuildNumber() { return "0"; }
    static std::string GetSKAdNetworkVersion() { return {}; }
    static std::string GetIDFA() { return {}; }
    static TrackingAuthorizationStatus GetAuthorizationTrackingStatus() {
        return TrackingAuthorizationStatus::NOT_DETERMINED;
    }
    static void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    static void InitStepback(const std::string& /*config*/) {}
    static void ShowSKAdNetworkAd(const std::string& /*appId*/) {}
    static void UpdateConversionValue(int /*value*/) {}
    static void RequestAuthorizationTracking(
        const std::function<void(TrackingAuthorizationStatus)>& /*status*/) {}
    static void InvokeAuthorizationTrackingCallback(int /*status*/) {}
    static void LaunchFakeTrackingNativePopup(const std::string& /*title*/, const std::string& /*message*/,
                                              const std::string& /*yesButtonText*/,
                                              const std::string& /*noButtonText*/) {}
    static void LaunchFakeTrackingNativePopupV2(int /*buttonCount*/, const std::string& /*title*/,
                                                const std::string& /*message*/,
                                                const std::string& /*yesButtonText*/,
                                                const std::string& /*noButtonText*/) {}
    static void GoToTrackingSettings() {}
    static void LaunchInAppBrowser(const std::string& /*url*/) {}
};

}  // namespace veko
