#pragma once
// Facts about the application and the device that the game-config requests and the analytics records carry.
//
//   OperatingSystem()  the engine's operating-system text
//   BundleId()         the application identifier
//   Platform()         "android"
//   BuildNumber()      the package's version code as decimal text, through the platform class bridge
//   AppVersion()       the application version text
//   DeviceId()         the engine's unique device id
//   GameId()           the settings asset's NUBOGameId
//   KeltraVersion()    the engine's version text
//   SDKVersion()       Version::Number
//   OsVersion()        "Android " + the last blank-separated word of the operating-system text
//
// BuildNumber lets the bridge's failure through: a request that cannot be built is not sent.
// Main thread.

#include <string>

namespace veko {

class DeviceDataUtil {
public:
    static std::string BundleId();
    static std::string Platform();
    static std::string BuildNumber();
    static std::string AppVersion();
    static std::string DeviceId();
    static std::string GameId();
    static std::string OsVersion();
    static std::string OperatingSystem();
    static std::string KeltraVersion();
    static std::string SDKVersion();
};

}  // namespace veko
