#pragma once
// Everything the game and the SDK ask about the application, the screen and the device, in one value.
// Device (Device.h) holds the current one; tests replace it to be a tablet, offline or a Chinese phone.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"
#include "engine/math/Rect.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// "LinuxPlayer", "Android", ...
std::string_view RuntimePlatformName(RuntimePlatform platform);
// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
std::string_view NetworkReachabilityName(NetworkReachability reachability);

struct DeviceFacts {
    // Application
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isPlaying = true;
    bool isEditor = false;  // there is no editor; kept because callers branch on it
    std::string productName = "Band Sponge";
    std::string version = "1.0.0";
    std::string bundleId = "com.bandsponge.game";
    std::string engineVersion = "1.0.0";
    std::filesystem::path persistentDataPath;  // the product's data directory

    // Language and culture
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string cultureName = "en-US";  // decides number text: see engine/text/NumberText.h

    // Screen, in pixels; the safe area has its origin at the bottom-left like pointer positions.
    int screenWidth = 540;
    int screenHeight = 960;
    float dpi = 240.0f;
    Rect safeArea{0.0f, 0.0f, 540.0f, 960.0f};

    // Device
    std::string deviceModel;
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int processorFrequencyMHz = 0;
    int systemMemoryMB = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // The desktop build's facts: the defaults above plus what this Linux machine tells cheaply (model,
    // operating system, processor, memory, a stable id derived from the machine id, whether a network link
    // other than loopback is up) and the data directory.
    static DeviceFacts Desktop();
};

}  // namespace engine
