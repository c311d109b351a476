#pragma once
// One skin's record: authored identity, texts, pictures and colours, and its three persisted flags.
//
// Flags, kept in the preference store under keys built from `name` (two records of one name share them);
// each is saved at every write:
//   IsPurchased / SetIsPurchased      "EnvironSkin <name> purchased", default false: owned, selectable
//   IsLocked / SetIsLocked            "EnvironSkin <name> locked", default true: not earned yet
//   NeverSelected / SetNeverSelected  "EnvironSkin <name> neverSelected", default true: drives "new" badges
// Unlocked but not purchased: earned by its trial and not kept (the shop offers it for a video).
//
// Authored fields (scene data): name, displayName, assetPath (resource path of its EnvironSkinAssetData),
// icon (shop entry, Main progress panel), bannerIcon (Trial progress panel), textColor (its name on the
// offer panel), UIbackgroundColor (progress panels' backgrounds, HUD shapes), UIdefaultButtonColor (HUD
// buttons), trialLevelID (read by nothing), LevelsAmountToUnlock (won Main-stage levels while this skin is
// the target; the skins model overwrites it from the settings).
// Read accessors with the names the panels use: Name(), DisplayName(), AssetPath(), Icon(), BannerIcon(),
// TextColor(), UIBackgroundColor(), UIDefaultButtonColor(), TrialLevelIDs().
//
// ValidatePath()   every '/' of assetPath becomes the platform's directory separator
//
// Records are shared (std::shared_ptr) between the skin list and the skins model's roles; a role compares
// records by identity. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/prefs/SavedBool.h"

class EnvironSkinData {
public:
    static constexpr int kDefaultLevelsAmountToUnlock = 10;

    std::string name;
    std::string displayName;
    std::string assetPath;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> bannerIcon;
    engine::Color textColor = engine::Color::White();
    engine::Color UIbackgroundColor = engine::Color::White();
    engine::Color UIdefaultButtonColor = engine::Color::White();
    std::vector<int> trialLevelID;
    int LevelsAmountToUnlock = kDefaultLevelsAmountToUnlock;

    const std::string& Name() const { return name; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& AssetPath() const { return assetPath; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<engine::Sprite>& BannerIcon() const { return bannerIcon; }
    engine::Color TextColor() const { return textColor; }
    engine::Color UIBackgroundColor() const { return UIbackgroundColor; }
    engine::Color UIDefaultButtonColor() const { return UIdefaultButtonColor; }
    const std::vector<int>& TrialLevelIDs() const { return trialLevelID; }

    bool IsPurchased();
    void SetIsPurchased(bool value);
    bool IsLocked();
    void SetIsLocked(bool value);
    bool NeverSelected();
    void SetNeverSelected(bool value);

    void ValidatePath();

    static std::string PurchasedKey(const std::string& skinName) {
        return "EnvironSkin " + skinName + " purchased";
    }
    static std::string LockedKey(const std::string& skinName) {
        return "EnvironSkin " + skinName + " locked";
    }
    static std::string NeverSelectedKey(const std::string& skinName) {
        return "EnvironSkin " + skinName + " neverSelected";
    }

private:
    // The wrappers are made once, on the first access to any flag, from the name at that moment.
    void TryInitPrefs();

    bool prefsAreInited_ = false;
    std::optional<Core::Helper::SavedBool> isPurchasedPref_;
    std::optional<Core::Helper::SavedBool> isLockedPref_;
    std::optional<Core::Helper::SavedBool> neverSelectedPref_;
};
