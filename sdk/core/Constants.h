#pragma once
// Names of the SDK's preference keys. Every SDK key begins with "Veko."; composed keys ("Veko.CPA.Sent." plus
// an event name) and the keys of single owners are spelled by their owners.
//
//   key                          type  holds
//   "Veko.AnalyticsUserData"     text  the analytics user record (JSON); absent at start: first session
//   "Veko.AnalyticsUserData.Unreadable"  text  the first stored user record that could not be read, kept
//                                              aside when a new record replaced it
//   "Veko.AppVersion"            text  the application version of the last analytics start
//   "Veko.EventData.gRPC"        text  JSON array of analytics events not yet delivered
//   "Veko.Config.LogLevel"       int   the logger level for the next start
//   "Veko.StepbackSamplingUser"  int   1: chosen for stepback sampling
//   "Veko.FCMToken"              text  the push-messaging token
//   "Veko.CrossPromo"            text  the cached cross-promotion record (JSON)
//   "Veko.CrossPromoCacheTime"   text  Unix milliseconds of the last cross-promotion download
//   "Veko.RateUsShown"           int   1: the rate-us prompt was shown
//   "Veko.GDPR"                  text  the consent-screen texts of one language (JSON)
//   "Veko.CVT.B" "Veko.CVT.I" "Veko.CVT.R" "Veko.CVT.T" "Veko.CVT.TIAP"    float  lifetime revenues
//   "Veko.CVT.I.B" "Veko.CVT.I.I" "Veko.CVT.I.R"                          int    lifetime impressions
//   "Veko.CVT.Lvl" "Veko.CVT.SLvl"                                         int    lifetime level events
//   "Veko.CPA.Sent." + event name                                          int    1: that event was sent
// "Veko.EventData" and "Veko.ConversionValueData" are reserved: nothing uses them, nothing may reuse them.

#include <string>

namespace veko {

class Constants {
public:
    inline static const std::string GDPRPrefKey{"Veko.GDPR"};
    inline static const std::string AnalyticsData{"Veko.AnalyticsUserData"};
    inline static const std::string UnreadableAnalyticsData{"Veko.AnalyticsUserData.Unreadable"};
    inline static const std::string EventData{"Veko.EventData"};
    inline static const std::string EventDatagRPC{"Veko.EventData.gRPC"};
    inline static const std::string ConfigLogLevel{"Veko.Config.LogLevel"};
    inline static const std::string CrossPromotionData{"Veko.CrossPromo"};
    inline static const std::string CrossPromotionCacheTime{"Veko.CrossPromoCacheTime"};
    inline static const std::string AppVersion{"Veko.AppVersion"};
    inline static const std::string RateUs{"Veko.RateUsShown"};
    inline static const std::string ConversionValueData{"Veko.ConversionValueData"};
    inline static const std::string WasStepbackSamplingUser{"Veko.StepbackSamplingUser"};
    inline static const std::string FCMToken{"Veko.FCMToken"};
};

}  // namespace veko
