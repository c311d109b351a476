#pragma once
// The SDK's facade over the engine's preference store (engine/prefs/Prefs.h): every write and every delete
// is saved to disk at once; reads never save. Main thread.
//
//   PrefsStorage::Instance().SetInt(Constants::ConfigLogLevel, 3);   stored and saved
//   PrefsStorage::Instance().GetInt(Constants::ConfigLogLevel)       the value, or the default (0)
//
// A missing key (or a value of another type) reads as the default. Nothing is reported as a failure: the
// store logs its own save errors and keeps unsaved changes for the next save.

#include <string>

#include "sdk/core/AutoSingleton.h"

namespace veko {

class PrefsStorage : public AutoSingleton<PrefsStorage> {
public:
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool HasKey(const std::string& key) const;
    // Saves even when the key was absent.
    void Delete(const std::string& key);

private:
    friend class AutoSingleton<PrefsStorage>;
    PrefsStorage() = default;
};

}  // namespace veko
