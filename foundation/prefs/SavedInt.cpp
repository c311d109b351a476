#include "foundation/prefs/SavedInt.h"

#include <cstdint>
#include <utility>

#include "engine/prefs/Prefs.h"

namespace Helper::Variables {

SavedInt::SavedInt(std::string key, int defaultValue) : _defaultValue(defaultValue), _key(std::move(key)) {}

int SavedInt::Value() const {
    engine::PreferenceStore& store = engine::Prefs::Store();
    if (!store.HasKey(_key))
        store.SetInt(_key, _defaultValue);
    return store.GetInt(_key);
}

void SavedInt::SetValue(int value) const {
    engine::PreferenceStore& store = engine::Prefs::Store();
    store.SetInt(_key, value);
    store.Save();
}

void SavedInt::Delete() const {
    engine::Prefs::Store().DeleteKey(_key);
}

std::string SavedInt::ToString() const {
    return std::to_string(Value());
}

// Unsigned arithmetic wraps where signed overflow would be undefined.
void SavedInt::Add(int delta) const {
    SetValue(static_cast<int>(static_cast<std::uint32_t>(Value()) + static_cast<std::uint32_t>(delta)));
}

void SavedInt::Subtract(int delta) const {
    SetValue(static_cast<int>(static_cast<std::uint32_t>(Value()) - static_cast<std::uint32_t>(delta)));
}

SavedInt operator+(const SavedInt& a, int b) {
    a.Add(b);
    return a;
}

SavedInt operator-(const SavedInt& a, int b) {
    a.Subtract(b);
    return a;
}

SavedInt& SavedInt::operator+=(int b) {
    Add(b);
    return *this;
}

SavedInt& SavedInt::operator-=(int b) {
    Subtract(b);
    return *this;
}

SavedInt& SavedInt::operator++() {
    Add(1);
    return *this;
}

SavedInt SavedInt::operator++(int) {
    Add(1);
    return *this;
}

SavedInt& SavedInt::operator--() {
    Subtract(1);
    return *this;
}

SavedInt SavedInt::operator--(int) {
    Subtract(1);
    return *this;
}

}  // namespace Helper::Variables
