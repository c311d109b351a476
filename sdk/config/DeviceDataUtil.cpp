/*
 * Reads facts about the app and device on demand, mostly from the engine's device facts, with the
 * game id from the settings and the build number from the platform bridge. Nothing is cached here,
 * so the methods need no order among themselves.
 */
#include "sdk/config/DeviceDataUtil.h"

#include "engine/device/Device.h"
#include "engine/text/NumberText.h"
#include "platform/bridge/PlatformBridge.h"
#include "sdk/core/Settings.h"
#include "sdk/core/Version.h"

namespace veko {

std::string DeviceDataUtil::BundleId() {
    return engine::Device::Facts().bundleId;
}

std::string DeviceDataUtil::Platform() {
    return "android";
}

std::string DeviceDataUtil::BuildNumber() {
    // The version code belongs to a package, so the bridge gets both the current activity and the
    // bundle id.
    auto& bridge = platform::bridge::PlatformBridge::Current();
    const platform::bridge::Activity activity = bridge.CurrentActivity();
    return engine::NumberText::ToString(bridge.LongVersionCode(activity, BundleId()));
}

std::string DeviceDataUtil::AppVersion() {
    return engine::Device::Facts().version;
}

std::string DeviceDataUtil::DeviceId() {
    return engine::Device::Facts().deviceUniqueIdentifier;
}

std::string DeviceDataUtil::GameId() {
    return Settings::Instance().NUBOGameId;
}

std::string DeviceDataUtil::OsVersion() {
    const std::string& system = engine::Device::Facts().operatingSystem;
    // One split per blank, empty words kept: the last word is what follows the last blank.
    const auto blank = system.rfind(' ');
    // "Android OS 14" becomes "Android 14"; a text without a blank is kept whole, and one ending
    // in a blank leaves nothing after the prefix.
    return "Android " + (blank == std::string::npos ? system : system.substr(blank + 1));
}

std::string DeviceDataUtil::OperatingSystem() {
    return engine::Device::Facts().operatingSystem;
}

std::string DeviceDataUtil::KeltraVersion() {
    return engine::Device::Facts().engineVersion;
}

std::string DeviceDataUtil::SDKVersion() {
    return Version::Number;
}

}  // namespace veko
