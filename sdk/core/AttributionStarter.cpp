#include "sdk/core/AttributionStarter.h"

#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"

namespace veko {

namespace attribution = platform::attribution;

namespace {

AttributionAnalytics& Analytics() {
    static AttributionAnalytics analytics;
    return analytics;
}

void LogResult(const attribution::ResultRecord* result, const char* prefix, const char* tag) {
    Log::Debug(std::string(prefix) + (result != nullptr ? result->message : std::string("NULL RESPONSE")),
               tag);
}

}  // namespace

bool AttributionStarter::InitAttribution() {
    const Settings& settings = Settings::Instance();
    if (settings.AttributionAndroidAppToken.empty())
        return false;

    attribution::AttributionConfig config;
    config.appToken = settings.AttributionAndroidAppToken;
    config.environment = settings.AttributionEnvironment == AttributionEnvironment::Sandbox
                             ? attribution::Environment::Sandbox
                             : attribution::Environment::Production;
    config.allowSuppressLogLevel = false;

    const std::string object(attribution::AttributionSdk::kTemplateName);
    config.sessionFailure = {&SessionFailureCallback, object};
    config.sessionSuccess = {&SessionSuccessCallback, object};
    config.eventFailure = {&EventFailureCallback, object};
    config.eventSuccess = {&EventSuccessCallback, object};

    config.launchDeferredDeeplink = true;
    config.eventBufferingEnabled = false;
    config.sendInBackground = false;
    config.skAdNetworkHandling = false;
    config.attributionChanged = &AttributionChanged;
    config.logLevel = Log::GetLogLevel() == LogLevel::Debug ? attribution::SdkLogLevel::Debug
                                                            : attribution::SdkLogLevel::Error;

    attribution::AttributionSdk::Current().Start(std::move(config));
    return true;
}

void AttributionStarter::EventSuccessCallback(const ResultRecord* result) {
    LogResult(result, "Event Successfully Tracked - ", "EventSuccessCallback");
}

void AttributionStarter::EventFailureCallback(const ResultRecord* result) {
    LogResult(result, "Event Track Failed - ", "EventFailureCallback");
}

void AttributionStarter::SessionSuccessCallback(const ResultRecord* result) {
    LogResult(result, "Session Successfully Tracked - ", "SessionSuccessCallback");
}

void AttributionStarter::SessionFailureCallback(const ResultRecord* result) {
    LogResult(result, "Session Track Failed - ", "SessionFailureCallback");
}

void AttributionStarter::AttributionChanged(const attribution::AttributionRecord& attribution) {
    Log::Debug("Attribution changed", "AttributionChanged");
    // Copied: a seam callback may replace the seam.
    const AttributionAnalytics analytics = Analytics();
    try {
        if (analytics.SetUserAttribution)
            analytics.SetUserAttribution(attribution);
        if (analytics.LogGenericEvent)
            analytics.LogGenericEvent("adjust_attributed");
    } catch (const std::exception& e) {
        Log::Exception(e, "AttributionChanged");
    }
}

void AttributionStarter::SetAnalytics(AttributionAnalytics analytics) {
    Analytics() = std::move(analytics);
}

}  // namespace veko
