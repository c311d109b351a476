#pragma once
// What the SDK asks of the device and the platform, and the few requests it hands to platform code. The rest
// of the SDK never talks to the platform directly.
//
// Live on this platform (device facts: engine/device/Device.h; bridge: platform/bridge/PlatformBridge.h):
//   IsTablet()                     long side >= 800 px, a phone platform, and a diagonal of at least 6.5"
//   GetLocale()                    the platform's default locale text ("en_US"); "unknown" when the bridge
//   fails GetCarrier()                   the SIM operator's name; "unknown" when the bridge fails
//   IsNUBOAppInstalled(appId)      asks the companion class; false when that fails
//   StartVekoService(url, data)    hands both to the companion class; failures are swallowed
// Fixed answers (the real ones exist only on the other mobile platform, and callers branch on these):
//   GetFreeDiskspace / GetTotalDiskspace -1.0; HasUserAllowedPushNotifications false;
//   RequestAuthorizationTracking(callback) calls back at once with NOT_DETERMINED;
//   GetAuthorizationTrackingStatus NOT_DETERMINED; IsIos14 / IsIos145 false; GetIDFA ""; IsiOSDarkMode true;
//   the in-app browser and the app store do nothing; the native-look tracking alerts and the tracking
//   settings show nothing and are only recorded by their stand-in (platform/tracking/TrackingAlerts.h);
//   UpdateConversionValue changes nothing either and is only recorded by its stand-in
//   (platform/conversion/ConversionValueUpdater.h).
// Nothing here logs or throws. Main thread (the bridge calls); the fixed answers from any thread.

#include <functional>
#include <string>

#include "platform/conversion/ConversionValueUpdater.h"
#include "platform/tracking/TrackingAlerts.h"
#include "sdk/core/TrackingAuthorizationStatus.h"

namespace veko {

class DeviceUtils {
public:
    static bool IsTablet();
    static std::string GetLocale();
    static std::string GetCarrier();
    static bool IsNUBOAppInstalled(const std::string& appId);
    static void StartVekoService(const std::string& url, const std::string& data);

    static double GetFreeDiskspace() { return -1.0; }
    static double GetTotalDiskspace() { return -1.0; }
    static bool HasUserAllowedPushNotifications() { return false; }
    static void RequestAuthorizationTracking(const std::function<void(TrackingAuthorizationStatus)>& status) {
        if (status)
            status(TrackingAuthorizationStatus::NOT_DETERMINED);
    }
    static TrackingAuthorizationStatus GetAuthorizationTrackingStatus() {
        return TrackingAuthorizationStatus::NOT_DETERMINED;
    }
    static bool IsIos14() { return false; }
    static bool IsIos145() { return false; }
    static std::string GetIDFA() { return {}; }
    static bool IsiOSDarkMode() { return true; }
    static void GoToTrackingSettings() {
        platform::tracking::TrackingAlerts::Current().OpenTrackingSettings();
    }
    static void LaunchFakeTrackingNativePopup(const std::string& title, const std::string& message,
                                              const std::string& yesButtonText,
                                              const std::string& noButtonText) {
        platform::tracking::TrackingAlerts::Current().Launch(title, message, yesButtonText, noButtonText);
    }
    static void LaunchFakeTrackingNativePopupV2(int buttonCount, const std::string& title,
                                                const std::string& message, const std::string& yesButtonText,
                                                const std::string& noButtonText) {
        platform::tracking::TrackingAlerts::Current().LaunchWithButtonCount(buttonCount, title, message,
                                                                            yesButtonText, noButtonText);
    }
    static void LaunchInAppBrowser(const std::string& /*url*/) {}
    static void UpdateConversionValue(int value) {
        platform::conversion::ConversionValueUpdater::Current().Update(value);
    }
    static void LaunchAppStore(const std::string& /*id*/) {}
    static void SetSocialNetworkAdvertiserTracking(bool /*enabled*/) {}
};

}  // namespace veko
