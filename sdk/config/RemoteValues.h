#pragma once
// Remote values: every tunable value of the SDK is a text under a text key, resolved in three layers.
//
//   1. the built-in default (AddDefaults: the table of RemoteValueDefaults.h)
//   2. the value of the game-config answers (SetRemote), which takes the default's place, even when empty
//   3. for the "with override" getters, a non-empty text of the override key in the app-services remote
//      configuration (the override source), which takes the place of both
//
// Getters and what they answer for a missing (empty) and an unreadable value:
//
//   GetValue / GetStringValue(key)      text              ""   (a key in neither layer: a warning line)
//   GetIntValue(key)                    decimal integer   -1   (unreadable: exception line, tag the getter)
//   GetBoolValue(key)                   integer == 1      false; "true" is unreadable, "2" is false
//   GetDoubleValue / GetFloatValue(key) invariant number, group separators allowed ("1,000.5")  -1
//   GetJsonObject<T>(key)               JSON read into T  nothing (also for the JSON literal null)
//   HasOverride(overrideKey)            the override text is not empty; false when asking fails
//   GetIntValueWithOverride(key, ok)    the override read as an integer when there is one; an override
//                                       that is not an integer: exception line, then GetIntValue(key)
//   GetStringValueWithOverride(key, ok) the override text when there is one, else GetValue(key)
//   HasStepbackRemoteConfigOverride()   "sb" holds an integer other than -1; false when empty, unreadable
//                                       or when asking fails
//
// Integers take an optional sign and surrounding white space and must fit 32 bits. Nothing is cached:
// every call resolves and parses afresh, and no getter throws. Main thread only.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/Log.h"

namespace veko {

class RemoteValues {
public:
    // The text of a key in the app-services remote configuration, empty when it has none. May throw.
    using OverrideSource = std::function<std::string(std::string_view overrideKey)>;
    using Map = std::map<std::string, std::string, std::less<>>;

    // Both layers exist and are empty from here on (before the first Reset there are none).
    void Reset();
    // Adds every built-in default; a key that already has a default keeps it.
    void AddDefaults();
    // Adds or overwrites one remote value; remote values are never removed.
    void SetRemote(std::string key, std::string value);
    // The remote values themselves (empty before Reset).
    const Map& GetRemoteData() const { return remoteData_; }

    // An empty source (the default) means no app-services configuration: nothing is overridden.
    void SetOverrideSource(OverrideSource source) { overrideSource_ = std::move(source); }

    std::string GetValue(std::string_view key) const;
    std::string GetStringValue(std::string_view key) const { return GetValue(key); }
    int GetIntValue(std::string_view key) const;
    bool GetBoolValue(std::string_view key) const;
    double GetDoubleValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;

    template <typename T>
    std::optional<T> GetJsonObject(std::string_view key) const {
        const std::string value = GetValue(key);
        if (value.empty()) {
            return std::nullopt;
        }
        try {
            const nlohmann::json json = nlohmann::json::parse(value);
            if (json.is_null()) {
                return std::nullopt;
            }
            return json.get<T>();
        } catch (const std::exception& error) {
            Log::Exception(error, "GetJsonObject");
            return std::nullopt;
        }
    }

    bool HasOverride(std::string_view overrideKey) const;
    int GetIntValueWithOverride(std::string_view key, std::string_view overrideKey) const;
    std::string GetStringValueWithOverride(std::string_view key, std::string_view overrideKey) const;
    bool HasStepbackRemoteConfigOverride() const;

private:
    // The override text; empty when there is no source or asking fails.
    std::string OverrideText(std::string_view overrideKey) const;

    bool exists_ = false;
    Map defaults_;
    Map remoteData_;
    OverrideSource overrideSource_;
};

}  // namespace veko
