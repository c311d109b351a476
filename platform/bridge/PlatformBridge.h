#pragma once
// Stand-in for the platform's class bridge: the few platform objects and static methods the SDK reaches.
//
//   CurrentActivity()                  the engine player's current activity
//   TelephonyManagerSimOperatorName()  a new telephony manager's SIM operator name (empty without a SIM)
//   DefaultLocaleText()                the default locale in the platform's text form ("en_US")
//   LongVersionCode(activity, package) the installed package's version code
//   Companion()                        the publisher's companion class (CompanionServiceClass.h)
// Every call throws BridgeError when the platform refuses it (a class or method missing, no activity), as
// the real bridge does; callers turn that into their fixed answers.
//
// Scripting: SetHasActivity; SetCarrier and SetVersionCode (nullopt: that call fails); SetDefaultLocale and
// FailDefaultLocale. Defaults: an activity, no SIM (empty carrier), the device facts' culture as locale,
// version code 1.
// Calls() lists every call made, e.g. "TelephonyManager.getSimOperatorName". Main thread.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bridge/CompanionServiceClass.h"
#include "platform/standin/Installed.h"

namespace platform::bridge {

class PlatformBridge : public Installed<PlatformBridge> {
public:
    Activity CurrentActivity();
    std::string TelephonyManagerSimOperatorName();
    std::string DefaultLocaleText();
    std::int64_t LongVersionCode(const Activity& activity, const std::string& packageName);
    CompanionServiceClass& Companion() { return companion_; }

    void SetHasActivity(bool has) { hasActivity_ = has; }
    void SetCarrier(std::optional<std::string> carrier) { carrier_ = std::move(carrier); }
    // Unset (the default) follows the device facts' culture name, "en-US" giving "en_US".
    void SetDefaultLocale(std::optional<std::string> locale);
    void FailDefaultLocale() { localeFails_ = true; }
    void SetVersionCode(std::optional<std::int64_t> code) { versionCode_ = code; }

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool hasActivity_ = true;
    std::optional<std::string> carrier_ = std::string();
    std::optional<std::string> locale_;
    bool localeFails_ = false;
    std::optional<std::int64_t> versionCode_ = 1;
    CompanionServiceClass companion_;
    std::vector<std::string> calls_;
};

}  // namespace platform::bridge
