#include "foundation/prefs/SavedString.h"

#include <utility>

#include "engine/prefs/Prefs.h"

namespace Core::Helper::Utility {

SavedString::SavedString(std::string keyName_, std::string defaultValue_)
    : keyName(std::move(keyName_)), defaultValue(std::move(defaultValue_)) {}

std::string SavedString::Value() const {
    const engine::PreferenceStore& store = engine::Prefs::Store();
    return store.HasKey(keyName) ? store.GetString(keyName) : defaultValue;
}

void SavedString::SetValue(const std::string& value) const {
    engine::Prefs::Store().SetString(keyName, value);
}

}  // namespace Core::Helper::Utility
