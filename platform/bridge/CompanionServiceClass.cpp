/*
 * Answers companion calls from scripted state and records them. Both methods run Check first, so a
 * refused call throws before anything is recorded.
 */
#include "platform/bridge/CompanionServiceClass.h"

namespace platform::bridge {

void CompanionServiceClass::Check(const Activity& activity, std::string_view method) const {
    if (!present_)
        throw BridgeError("class not found: " + std::string(kClassName));
    if (activity.id == 0)
        throw BridgeError(std::string(kClassName) + "." + std::string(method) + ": no activity");
}

void CompanionServiceClass::Start(const Activity& activity, const std::string& url, const std::string& data) {
    Check(activity, "Start");
    starts_.push_back({url, data});
}

bool CompanionServiceClass::IsAppInstalled(const Activity& activity, const std::string& appId) {
    Check(activity, "IsAppInstalled");
    // Recorded before the lookup, so queries about apps that are not installed are listed too.
    queries_.push_back(appId);
    return installed_.count(appId) != 0;
}

}  // namespace platform::bridge
