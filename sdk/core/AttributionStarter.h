#pragma once
// Starts the install-attribution SDK (platform/attribution/AttributionSdk.h) from the settings asset and
// takes its callbacks: the facade's InitAttribution and attribution callbacks.
//
//   InitAttribution()        with an app token in the settings: configure (environment Production unless
//                            AttributionEnvironment is 0, deferred deep links on, event buffering, background
//                            sending and SKAdNetwork handling off, SDK log level Debug only when the SDK
//                            logger is exactly at Debug, else Error) and start; false, silently, without one
//   EventSuccessCallback(result) ... SessionFailureCallback(result)
//                            Log::Debug "Event Successfully Tracked - " + the result's message, or
//                            "... - NULL RESPONSE" without a result (and the three others alike)
//   AttributionChanged(attribution)   Log::Debug, then hands the record and the event "adjust_attributed" to
//                            the analytics seam
//   SetAnalytics(seam)       the analytics facade's side of it (its user attribution and generic event);
//                            until it is set, an attribution change is only logged
//
// The app token never reaches a log line: Settings registers it as a log secret. Main thread.

#include <functional>
#include <string>

#include "platform/attribution/AttributionSdk.h"

namespace veko {

struct AttributionAnalytics {
    std::function<void(const platform::attribution::AttributionRecord& attribution)> SetUserAttribution;
    std::function<void(const std::string& eventName)> LogGenericEvent;
};

class AttributionStarter {
public:
    using ResultRecord = platform::attribution::ResultRecord;

    static bool InitAttribution();

    static void EventSuccessCallback(const ResultRecord* result);
    static void EventFailureCallback(const ResultRecord* result);
    static void SessionSuccessCallback(const ResultRecord* result);
    static void SessionFailureCallback(const ResultRecord* result);
    static void AttributionChanged(const platform::attribution::AttributionRecord& attribution);

    static void SetAnalytics(AttributionAnalytics analytics);
};

}  // namespace veko
