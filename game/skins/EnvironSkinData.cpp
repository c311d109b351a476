/*
 * Backs a skin's three flags with preference wrappers made together on first use; the getters and
 * setters pass through that step before they touch a wrapper.
 */
#include "game/skins/EnvironSkinData.h"

#include <algorithm>
#include <filesystem>

void EnvironSkinData::TryInitPrefs() {
    if (prefsAreInited_)
        return;
    prefsAreInited_ = true;
    // A rename after this point leaves the flags under the old keys, so the name must be filled in
    // before the first flag call.
    isPurchasedPref_.emplace(PurchasedKey(name), false);
    isLockedPref_.emplace(LockedKey(name), true);
    neverSelectedPref_.emplace(NeverSelectedKey(name), true);
}

bool EnvironSkinData::IsPurchased() {
    TryInitPrefs();
    return isPurchasedPref_->Value();
}

void EnvironSkinData::SetIsPurchased(bool value) {
    TryInitPrefs();
    isPurchasedPref_->SetValue(value);
}

bool EnvironSkinData::IsLocked() {
    TryInitPrefs();
    return isLockedPref_->Value();
}

void EnvironSkinData::SetIsLocked(bool value) {
    TryInitPrefs();
    isLockedPref_->SetValue(value);
}

bool EnvironSkinData::NeverSelected() {
    TryInitPrefs();
    return neverSelectedPref_->Value();
}

void EnvironSkinData::SetNeverSelected(bool value) {
    TryInitPrefs();
    neverSelectedPref_->SetValue(value);
}

void EnvironSkinData::ValidatePath() {
    constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
    // Where the separator is already '/', nothing changes, and a second call finds nothing to
    // replace.
    std::replace(assetPath.begin(), assetPath.end(), '/', kSeparator);
}
