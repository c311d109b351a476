#pragma once
// Stand-in for the install-attribution SDK: it takes a configuration and a start call, later reports session
// and event results and attribution changes through the configuration's callbacks, and answers with its
// current attribution record.
//
//   Start(config)                  records the configuration; the SDK runs from then on
//   Attribution()                  the current attribution record, nothing before the first one
//   TrackEvent(event)              records an event (its token and text callback parameters, in order)
// The platform side (tests, the desktop build):
//   ReportSessionSuccess(result) / ReportSessionFailure / ReportEventSuccess / ReportEventFailure
//                                  calls that callback of the last started configuration, with the result
//                                  or without one (nullopt); false when not started or no callback is set
//   ChangeAttribution(record)      stores the record and calls the attribution-changed callback
//   Starts()                       every configuration started, in order
//   TrackedEvents()                every event tracked, in order
//   kTemplateName, RegisterTemplate(registry)   the SDK's own template; its instance bears the template's
//   name,
//                                  which the configuration's callbacks name as their delivering object
// Callbacks run at once, on the caller's thread (the main thread). Nothing is sent anywhere.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "platform/standin/Installed.h"

namespace platform::attribution {

enum class Environment { Sandbox, Production };

// The SDK's own log levels; Debug is 2 and Error 5.
enum class SdkLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

// What a session or event callback carries.
struct ResultRecord {
    std::string message;
    std::string timestamp;
    std::string adid;
    std::string eventToken;  // event results only
};

// An event to track: its token and its text callback parameters in the order they were added.
struct AttributionEvent {
    std::string eventToken;
    std::vector<std::pair<std::string, std::string>> callbackParameters;

    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
};

struct AttributionRecord {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

// `result` is null when the SDK has no result object to give.
using ResultCallback = std::function<void(const ResultRecord* result)>;

// A callback and the scene object through which the SDK delivers it.
struct CallbackRegistration {
    ResultCallback callback;
    std::string objectName;
};

struct AttributionConfig {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    CallbackRegistration sessionFailure;
    CallbackRegistration sessionSuccess;
    CallbackRegistration eventFailure;
    CallbackRegistration eventSuccess;
    bool launchDeferredDeeplink = false;
    bool eventBufferingEnabled = false;
    bool sendInBackground = false;
    bool skAdNetworkHandling = true;
    std::function<void(const AttributionRecord& attribution)> attributionChanged;
    SdkLogLevel logLevel = SdkLogLevel::Info;
};

class AttributionSdk : public Installed<AttributionSdk> {
public:
    static constexpr std::string_view kTemplateName = "AttributionSdk";
    // An empty object named kTemplateName: where the platform side delivers the SDK's callbacks.
    static void RegisterTemplate(engine::TemplateRegistry& registry);

    void Start(AttributionConfig config) { starts_.push_back(std::move(config)); }
    const std::optional<AttributionRecord>& Attribution() const { return attribution_; }
    void TrackEvent(AttributionEvent event) { tracked_.push_back(std::move(event)); }

    bool ReportSessionSuccess(const std::optional<ResultRecord>& result);
    bool ReportSessionFailure(const std::optional<ResultRecord>& result);
    bool ReportEventSuccess(const std::optional<ResultRecord>& result);
    bool ReportEventFailure(const std::optional<ResultRecord>& result);
    void ChangeAttribution(AttributionRecord record);

    bool Started() const { return !starts_.empty(); }
    const std::vector<AttributionConfig>& Starts() const { return starts_; }
    const std::vector<AttributionEvent>& TrackedEvents() const { return tracked_; }

private:
    bool Report(CallbackRegistration AttributionConfig::*which, const std::optional<ResultRecord>& result);

    std::vector<AttributionConfig> starts_;
    std::optional<AttributionRecord> attribution_;
    std::vector<AttributionEvent> tracked_;
};

}  // namespace platform::attribution
