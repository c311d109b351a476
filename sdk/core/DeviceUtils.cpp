#include "sdk/core/DeviceUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "platform/bridge/PlatformBridge.h"

namespace veko {

using platform::bridge::PlatformBridge;

std::string TrackingAuthorizationStatusName(TrackingAuthorizationStatus status) {
    switch (status) {
        case TrackingAuthorizationStatus::NOT_DETERMINED:
            return "NOT_DETERMINED";
        case TrackingAuthorizationStatus::RESTRICTED:
            return "RESTRICTED";
        case TrackingAuthorizationStatus::DENIED:
            return "DENIED";
        case TrackingAuthorizationStatus::AUTHORIZED:
            return "AUTHORIZED";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

bool DeviceUtils::IsTablet() {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    if (std::max(facts.screenWidth, facts.screenHeight) < 800)
        return false;
    if (facts.platform != engine::RuntimePlatform::Android &&
        facts.platform != engine::RuntimePlatform::IPhonePlayer)
        return false;
    // In 32-bit floats, like the platform's own answer; 0 dpi gives an infinite diagonal, so a tablet.
    const float height = static_cast<float>(facts.screenHeight) / facts.dpi;
    const float width = static_cast<float>(facts.screenWidth) / facts.dpi;
    return std::sqrt(height * height + width * width) >= 6.5f;
}

std::string DeviceUtils::GetLocale() {
    try {
        return PlatformBridge::Current().DefaultLocaleText();
    } catch (...) {
        return "unknown";
    }
}

std::string DeviceUtils::GetCarrier() {
    try {
        return PlatformBridge::Current().TelephonyManagerSimOperatorName();
    } catch (...) {
        return "unknown";
    }
}

bool DeviceUtils::IsNUBOAppInstalled(const std::string& appId) {
    try {
        PlatformBridge& bridge = PlatformBridge::Current();
        const platform::bridge::Activity activity = bridge.CurrentActivity();
        return bridge.Companion().IsAppInstalled(activity, appId);
    } catch (...) {
        return false;
    }
}

void DeviceUtils::StartVekoService(const std::string& url, const std::string& data) {
    try {
        PlatformBridge& bridge = PlatformBridge::Current();
        const platform::bridge::Activity activity = bridge.CurrentActivity();
        bridge.Companion().Start(activity, url, data);
    } catch (...) {
        // Swallowed without a line: the service is optional.
    }
}

}  // namespace veko
