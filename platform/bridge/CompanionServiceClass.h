#pragma once
// Stand-in for the publisher's companion platform class "com.veko.service.VekoServiceHelper" and its two
// static methods, reached through the class bridge (PlatformBridge::Companion()).
//
//   Start(activity, url, data)       starts the companion service
//   IsAppInstalled(activity, appId)  whether one of the publisher's apps is installed
// Both throw BridgeError when the class is absent from the build (SetPresent(false)) or the activity is not
// a live one. Scripting: SetPresent, SetInstalledApps; records: StartCalls(), InstalledQueries().

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::bridge {

class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A platform activity as the bridge hands it out.
struct Activity {
    int id = 0;  // 0: none
};

class CompanionServiceClass {
public:
    static constexpr std::string_view kClassName = "com.veko.service.VekoServiceHelper";

    struct StartCall {
        std::string url;
        std::string data;
    };

    void Start(const Activity& activity, const std::string& url, const std::string& data);
    bool IsAppInstalled(const Activity& activity, const std::string& appId);

    void SetPresent(bool present) { present_ = present; }
    void SetInstalledApps(std::set<std::string> appIds) { installed_ = std::move(appIds); }
    const std::vector<StartCall>& StartCalls() const { return starts_; }
    const std::vector<std::string>& InstalledQueries() const { return queries_; }

private:
    void Check(const Activity& activity, std::string_view method) const;

    bool present_ = true;
    std::set<std::string> installed_;
    std::vector<StartCall> starts_;
    std::vector<std::string> queries_;
};

}  // namespace platform::bridge
