#include "sdk/core/PrefsStorage.h"

#include "engine/prefs/Prefs.h"

namespace veko {

void PrefsStorage::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}

void PrefsStorage::SetInt(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

void PrefsStorage::SetFloat(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
    engine::Prefs::Save();
}

std::string PrefsStorage::GetString(const std::string& key, const std::string& defaultValue) const {
    return engine::Prefs::GetString(key, defaultValue);
}

int PrefsStorage::GetInt(const std::string& key, int defaultValue) const {
    return engine::Prefs::GetInt(key, defaultValue);
}

float PrefsStorage::GetFloat(const std::string& key, float defaultValue) const {
    return engine::Prefs::GetFloat(key, defaultValue);
}

bool PrefsStorage::HasKey(const std::string& key) const {
    return engine::Prefs::HasKey(key);
}

void PrefsStorage::Delete(const std::string& key) {
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

}  // namespace veko
