#pragma once
// The game's tunable rules: process-wide values with built-in defaults, overwritten once at boot from the
// remote configuration (only when this run's fetch succeeded). Nothing is persisted.
//
//   the members below          read and written directly by name; defaults as written beside them
//   DefaultLevelOrder()        the built-in level order (177 level ids)
//   ThemeLevelOrder(theme)     the trial-level list of a theme (1 Kitchen, 2 Cozy, 3 Fashion, 4 Poolside,
//                              5 Grocery); nullptr for any other number
//   ResetToDefaults()          every member back to its default (what a new process starts with)
//   ReadRemoteConfig(...)      the boot step: reads the remote keys in their fixed order (see below)
//
// Reading the remote configuration. For each key, in the order "Level_Order", "SkinsOrderNumbered",
// "LevelToUnlockSkin", "PoolsideLevelOrder", "GroceryLevelOrder", "FashionLevelOrder", "CozyLevelOrder",
// "KitchenLevelOrder", "MinAccuracyToPassLevel", "IsReferenceImageOn", "DontShowInterAfterRewarded",
// "IsReferenceImageBlack", "IsWoodLightColor", "ShowInterstitialOnFail", "IsSoundEnabled",
// "UseNewSqueezeSystem", "AdDelayOnLevelEnd", "FirstTouchSnapThreshold", "TotalSnapThreshold",
// "LoseItYield", "FreeSkinLevel" (each member's remote key is its name, except "Level_Order"), the value's
// text is asked of the source, parsed and assigned before the next key is asked:
//   list   a JSON array of integers ("[2,5,4,1,3]"); it replaces the member ("[]" gives an empty list)
//   int    decimal integer text: optional sign, white space around it allowed
//   bool   an int as above; true exactly when it is 1 ("2" and "-1" give false, "true" is an error)
//   float  decimal number text with '.' as the decimal point, exponent allowed
// Lists the game cannot use are errors too: an empty level order, a level id outside the level list, a theme
// list of fewer than three ids, and skin lists too short for the trial-level insertion or insertion positions
// outside the level order. The skins that need trial levels are those of the list the remote
// "SkinsOrderNumbered" builds from the authored skins (GlobalSkinsProcessor::OrderedSkinIndices): authored
// skins it does not name take no part.
// The first error (a missing key reads as empty text, malformed text, JSON null, an unusable list, or an
// exception thrown by the source) ends the reading: earlier members keep their remote values, this and later
// ones their defaults. It is reported by two error lines, "ERROR - remote config data is corrupt" and
// "Exception" followed by the error's text, and by the analytics event "corrupt_remote_data".
//
// Main thread only.
//
// Example (the boot scene):
//   Gameplay::GameSettings::ReadRemoteConfig(
//       [&](std::string_view key) { return remote.GetValue(key); },
//       [&](const std::string& event) { analytics.LogEvent(event); },
//       {.levelCount = static_cast<int>(content.levels.size()), .authoredSkinCount = skinCount});

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Gameplay {

class GameSettings {
public:
    static std::vector<int> DefaultLevelOrder();

    static inline std::vector<int> LevelOrder = DefaultLevelOrder();  // "Level_Order"
    static inline int MinAccuracyToPassLevel = 70;     // won when this is strictly below the accuracy
    static inline bool IsReferenceImageOn = true;      // read by no rule
    static inline bool IsReferenceImageBlack = false;  // read by no rule
    static inline bool DontShowInterAfterRewarded = true;
    static inline bool UseNewSqueezeSystem = true;
    static inline bool IsWoodLightColor = false;         // read by no rule
    static inline float AdDelayOnLevelEnd = 0.85f;       // seconds
    static inline float FirstTouchSnapThreshold = 0.0f;  // read by no rule
    static inline float TotalSnapThreshold = 2.0f;  // world units; a raw error strictly below it is perfect
    static inline bool ShowInterstitialOnFail = true;
    static inline bool IsSoundEnabled = true;  // first value of the persisted sound switch
    static inline float LoseItYield = 2.14f;   // seconds
    static inline int FreeSkinLevel = 2;
    static inline std::vector<int> SkinsOrderNumbered{2, 5, 4, 1, 3};
    static inline std::vector<int> LevelToUnlockSkin{2, 2, 2, 2, 2, 2, 2, 2};
    static inline std::vector<int> PoolsideLevelOrder{89, 50, 58};  // theme 4
    static inline std::vector<int> GroceryLevelOrder{91, 4, 67};    // theme 5
    static inline std::vector<int> FashionLevelOrder{54, 52, 8};    // theme 3
    static inline std::vector<int> CozyLevelOrder{43, 46, 72};      // theme 2
    static inline std::vector<int> KitchenLevelOrder{56, 28, 33};   // theme 1

    static std::vector<int>* ThemeLevelOrder(int theme);
    static void ResetToDefaults();

    static constexpr std::string_view kCorruptRemoteDataEvent = "corrupt_remote_data";

    // The text of a remote key ("" when the key is missing); may throw, which counts as an error.
    using RemoteValueSource = std::function<std::string(std::string_view key)>;
    // Logs an analytics event without parameters.
    using RemoteEventSink = std::function<void(const std::string& eventName)>;
    // What the remote lists are checked against.
    struct RemoteLimits {
        int levelCount = 0;  // level ids must be below this
        int authoredSkinCount = 1;  // authored skins, before the remote order picks and orders them
    };

    // True when every key was read; false after the first error (reported as described above).
    static bool ReadRemoteConfig(const RemoteValueSource& valueOf, const RemoteEventSink& logEvent,
                                 const RemoteLimits& limits);
};

}  // namespace Gameplay
