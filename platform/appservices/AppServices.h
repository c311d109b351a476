#pragma once
// Stand-in for the app-services SDK: remote configuration (override values of the SDK's remote values),
// analytics mirror, installations service and push messaging.
//
//   AppServices::Current().Remote().GetValue("sb")        the SDK's override query
//   AppServices::Install(std::make_shared<AppServices>())  a fresh one per test
//   AppServices::LoadRemoteValuesFile(path)               the command line's values file: what the current
//                                                         stand-in's fetches bring from now on
//
// Nothing here talks to a network. Main thread.

#include <filesystem>
#include <string>

#include "platform/appservices/AnalyticsMirror.h"
#include "platform/appservices/Installations.h"
#include "platform/appservices/Messaging.h"
#include "platform/appservices/RemoteConfig.h"
#include "platform/standin/Installed.h"

namespace platform::appservices {

class AppServices : public Installed<AppServices> {
public:
    RemoteConfig& Remote() { return remote_; }
    AnalyticsMirror& Analytics() { return analytics_; }
    Installations& Installation() { return installations_; }
    Messaging& Messages() { return messaging_; }

    // False (with the reason in `whyNot`) when the file cannot be used; the configuration stays empty then.
    static bool LoadRemoteValuesFile(const std::filesystem::path& file, std::string* whyNot = nullptr) {
        return Current().Remote().LoadServerValuesFile(file, whyNot);
    }

private:
    RemoteConfig remote_;
    AnalyticsMirror analytics_;
    Installations installations_;
    Messaging messaging_;
};

}  // namespace platform::appservices
