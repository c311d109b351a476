/*
 * Answers each platform call from scripted fields. A call enters its name in calls_ before it can
 * throw, so refused calls are listed as well.
 */
#include "platform/bridge/PlatformBridge.h"

#include <algorithm>

#include "engine/device/Device.h"

namespace platform::bridge {

Activity PlatformBridge::CurrentActivity() {
    calls_.emplace_back("Player.currentActivity");
    if (!hasActivity_)
        throw BridgeError("no current activity");
    // Any id but 0 would do: LongVersionCode and the companion's Check refuse only 0.
    return Activity{1};
}

std::string PlatformBridge::TelephonyManagerSimOperatorName() {
    calls_.emplace_back("TelephonyManager.getSimOperatorName");
    if (!carrier_)
        throw BridgeError("TelephonyManager: call failed");
    return *carrier_;
}

void PlatformBridge::SetDefaultLocale(std::optional<std::string> locale) {
    locale_ = std::move(locale);
    // Lifts an earlier FailDefaultLocale, so passing nullopt brings back the device culture.
    localeFails_ = false;
}

std::string PlatformBridge::DefaultLocaleText() {
    calls_.emplace_back("Locale.getDefault.toString");
    if (localeFails_)
        throw BridgeError("Locale.getDefault: call failed");
    if (locale_)
        return *locale_;
    std::string text = engine::Device::Facts().cultureName;
    // Replaces every hyphen, "zh-Hans-CN" giving "zh_Hans_CN"; a scripted locale is returned above
    // unchanged.
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

std::int64_t PlatformBridge::LongVersionCode(const Activity& activity, const std::string& /*packageName*/) {
    calls_.emplace_back("PackageInfoCompat.getLongVersionCode");
    if (activity.id == 0 || !versionCode_)
        throw BridgeError("PackageManager.getPackageInfo: call failed");
    return *versionCode_;
}

}  // namespace platform::bridge
