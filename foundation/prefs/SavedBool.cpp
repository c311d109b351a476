#include "foundation/prefs/SavedBool.h"

#include <utility>

#include "engine/prefs/Prefs.h"

namespace Core::Helper {

SavedBool::SavedBool(std::string key, bool defaultValue)
    : _defaultValue(defaultValue), _key(std::move(key)) {}

bool SavedBool::Value() const {
    engine::PreferenceStore& store = engine::Prefs::Store();
    if (!store.HasKey(_key))
        store.SetInt(_key, _defaultValue ? 1 : 0);
    return store.GetInt(_key) == 1;
}

void SavedBool::SetValue(bool value) const {
    engine::PreferenceStore& store = engine::Prefs::Store();
    store.SetInt(_key, value ? 1 : 0);
    store.Save();
}

void SavedBool::Delete() const {
    engine::Prefs::Store().DeleteKey(_key);
}

std::string SavedBool::ToString() const {
    return Value() ? "True" : "False";
}

}  // namespace Core::Helper
