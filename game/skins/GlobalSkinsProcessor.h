#pragma once
// The skins model (a scene component of the game scene, reached through Singleton<GlobalSkinsProcessor>):
// the ordered skin list, the selected skin (the player's choice), the current skin (the one shown), the
// target (the locked skin being earned) and the two-stage progression that earns it. Roles are found again
// by their saved names at each start; stage, counter, names and flags persist in the preference store.
//
// Stages (SkinChangeStage, stored under "Skins: stage", default Main):
//   Main    each won level counts toward the target's LevelsAmountToUnlock; when reached the stage becomes
//           Trial, the reset after the win is skipped (GameplayController::SkipLevelResetOnce) and the
//           dissolve panel's object is activated; the panel calls StartChangeToTrialProcess after its fade
//   Trial   the target is shown for TrialStageLength() won levels; then the stage becomes Main again and the
//           offer panel (listening to OnStageChanged) unlocks the trial skin, calls IncrementTargetSkinIndex,
//           skips the next reset and opens
//
// Skin list (built once per run on the first EnvironSkinsData(); outside play the authored list as given)
//   SetEnvironSkinsData(list)  the authored list (scene data); its first entry is the starting skin
//   EnvironSkinsData()         authored skin 0, then authored skin k for each k of GameSettings::
//                              SkinsOrderNumbered (k <= 0, k past the list and repeats skipped; with an empty
//                              order the authored list). Skin i + 1 gets LevelsAmountToUnlock =
//                              GameSettings::LevelToUnlockSkin[i] where that entry exists. A stored true
//                              under "Lock Last Skin" relocks the last skin once (and stores false). Every
//                              skin's ValidatePath runs
//   OrderedSkinIndices(order, authoredCount)   the authored indices that list takes, in its order (the same
//                              rule on plain numbers, for checks made before any scene exists)
//
// Queries
//   CurrentSkinAssetData(), CurrentSkinData(), TargetSkinData(), SelectedSkinData()   may be empty
//   CurrentStage()             the stored stage; a stored value other than Main or Trial is damage: a
//                              warning line, and Main is stored and returned
//   GetMainStageLengh()        the target's LevelsAmountToUnlock; 0 without a target
//   TrialStageLength()         3
//   AllRewardedSkinsUnlocked() no skin of the list is locked (FreeSkinData is not looked at)
//   SomeUnlockedSkinWasNeverSelected()   a listed skin is unlocked and never selected; else the same test on
//                              FreeSkinData
//   GetProgressOnStage(shift)  no target: 0; Main: (shift + counted) / LevelsAmountToUnlock (0 levels give
//                              infinity); Trial: (shift + counted) / 3; any other stored stage: 0
//   GetPrevTargetSkinData()    the skin before the target in the list (the first when the target is first or
//                              absent); empty for an empty list
//   ChangeToTrialProcess()     the read-only mirror of the "Change To Trial" process (no conditions): the
//                              dissolve animation registers itself as its operation; the Trial panel and the
//                              dissolve panel listen to its executed event
//
// Commands
//   SetCurrentSkin(skin, setSelected)   loads the skin's asset from `resources`; none: nothing changes (the
//                              selection neither). With setSelected the skin is selected. When the asset is
//                              the one shown nothing more; otherwise it becomes current, its name is stored
//                              under "Current skin name" and OnSkinChange is raised with it
//   SetSelectedSkin(skin)      selected, its name stored under "Selected skin name", NeverSelected cleared
//   RevertCurrentSkinToSelected()   SetCurrentSkin(selected skin, false)
//   IncrementTargetSkinIndex() the locked skin after the one named "Target skin name" among the locked skins
//                              (wrapping; the first locked skin when that name is not among them) becomes
//                              the target and its name is stored; with no locked skin the target is empty
//                              and the stored name stays
//   StartChangeToTrialProcess()   starts the process (the dissolve panel, after its fade-in)
//   UnlockAndPurchaseAll()     every listed skin purchased and unlocked (the debug console's action)
//
// Start-up (creation): nothing for an empty list. Roles from the saved names (listed skins in order, then
// FreeSkinData). Every skin unlocked: the component disables itself for good. With a current skin: an
// unkept one outside the Trial stage gives way to the selected skin (when no selected skin is found, to
// the first skin, which becomes selected); it is shown, and a target is chosen when none was found.
// Otherwise (first run): the first skin is shown, selected, purchased and unlocked, and a target chosen.
//
// Level end (GameplayController::OnLevelEndAnimationsCompleted, while enabled): a set
// SkipLevelCompleteAsProgressStepOnce is cleared and nothing else happens. Otherwise FreeSkinData becomes
// purchased and unlocked when LevelsManager::PlayerLevelIndex() equals GameSettings::FreeSkinLevel; the
// counter "Skins: completed on stage" + 1; OnStageProgressStep(progress). Every skin unlocked: the target
// is cleared ("" stored) and the component disables itself. Progress reaching 1 switches the stage as
// above, raises OnStageChanged(stage) and stores 0 under the counter. Without a dissolve panel the change
// to Trial starts at once, so the level flow is never left waiting.
// Change to Trial executed (while enabled): the target becomes current (unless every skin is unlocked),
// then GameplayController::ResetComponents builds the next level (the trial's first).
//
// Events: OnSkinChange(asset) (raised whenever the asset shown changes; subscribe directly),
// OnStageProgressStep(progress), OnStageChanged(stage); raised synchronously in subscription order.
// Scene data: SetEnvironSkinsData, FreeSkinData (may be the same record as a listed skin), resources,
// toTrialPanel (the dissolve panel's object). Main thread only; nothing runs per frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/prefs/SavedBool.h"
#include "foundation/prefs/SavedInt.h"
#include "foundation/prefs/SavedString.h"
#include "foundation/singletons/Singleton.h"
#include "game/skins/EnvironSkinAssetData.h"
#include "game/skins/EnvironSkinData.h"
#include "game/skins/EnvironSkinResources.h"
#include "game/skins/ObservableProcess.h"
#include "game/skins/ObservableProcessEventsMirror.h"

class GlobalSkinsProcessor : public Singleton<GlobalSkinsProcessor> {
public:
    enum class SkinChangeStage { None = 0, Main = 1, Trial = 2 };

    using SkinList = std::vector<std::shared_ptr<EnvironSkinData>>;
    using SkinAsset = std::shared_ptr<const EnvironSkinAssetData>;

    static constexpr const char* kSelectedSkinNameKey = "Selected skin name";
    static constexpr const char* kCurrentSkinNameKey = "Current skin name";
    static constexpr const char* kTargetSkinNameKey = "Target skin name";
    static constexpr const char* kLevelsCompletedOnStageKey = "Skins: completed on stage";
    static constexpr const char* kCurrentStageKey = "Skins: stage";
    static constexpr const char* kLockLastSkinKey = "Lock Last Skin";
    static constexpr const char* kChangeToTrialProcessName = "Change To Trial";
    static constexpr int kTrialStageLength = 3;

    GlobalSkinsProcessor();

    // Scene data.
    void SetEnvironSkinsData(SkinList authored) { environSkinsData_ = std::move(authored); }
    std::shared_ptr<EnvironSkinData> FreeSkinData;
    std::shared_ptr<const EnvironSkinResources> resources;
    engine::Ref<engine::GameObject> toTrialPanel;

    engine::Event<SkinAsset> OnSkinChange;
    engine::Event<float> OnStageProgressStep;
    engine::Event<SkinChangeStage> OnStageChanged;

    bool SkipLevelCompleteAsProgressStepOnce = false;

    const SkinList& EnvironSkinsData();
    static std::vector<int> OrderedSkinIndices(const std::vector<int>& order, int authoredCount);
    const SkinAsset& CurrentSkinAssetData() const { return currentSkinAssetData_; }
    const std::shared_ptr<EnvironSkinData>& CurrentSkinData() const { return currentSkinData_; }
    const std::shared_ptr<EnvironSkinData>& TargetSkinData() const { return targetSkinData_; }
    const std::shared_ptr<EnvironSkinData>& SelectedSkinData() const { return selectedSkinData_; }
    SkinChangeStage CurrentStage() const;
    int LevelsCompletedOnStage() const { return levelsCompletedOnStagePref_.Value(); }
    int GetMainStageLengh() const { return targetSkinData_ ? targetSkinData_->LevelsAmountToUnlock : 0; }
    static constexpr int TrialStageLength() { return kTrialStageLength; }
    bool AllRewardedSkinsUnlocked();
    bool SomeUnlockedSkinWasNeverSelected();
    float GetProgressOnStage(int progressShift) const;
    std::shared_ptr<EnvironSkinData> GetPrevTargetSkinData();
    ObservableProcessEventsMirror& ChangeToTrialProcess() { return changeToTrialProcess_.EventsMirror(); }

    void SetCurrentSkin(const std::shared_ptr<EnvironSkinData>& skinMeta, bool setSelected);
    void SetSelectedSkin(const std::shared_ptr<EnvironSkinData>& skinMeta);
    void RevertCurrentSkinToSelected();
    void IncrementTargetSkinIndex();
    void StartChangeToTrialProcess();
    void UnlockAndPurchaseAll();

    void OnLevelEndAnimationsCompleted();
    void OnChangeToTrialProcessExecuted();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildOrderedList();
    SkinAsset LoadAsset(const EnvironSkinData& skin) const;

    SkinList environSkinsData_;
    Core::Helper::SavedBool lockLastSkinOnFirstLoad_{kLockLastSkinKey, false};
    bool listIsBuilt_ = false;
    Core::Helper::Utility::SavedString selectedSkinNamePref_{kSelectedSkinNameKey, ""};
    Core::Helper::Utility::SavedString currentSkinNamePref_{kCurrentSkinNameKey, ""};
    Core::Helper::Utility::SavedString targetSkinNamePref_{kTargetSkinNameKey, ""};
    std::shared_ptr<EnvironSkinData> selectedSkinData_;
    std::shared_ptr<EnvironSkinData> currentSkinData_;
    std::shared_ptr<EnvironSkinData> targetSkinData_;
    SkinAsset currentSkinAssetData_;
    Helper::Variables::SavedInt levelsCompletedOnStagePref_{kLevelsCompletedOnStageKey, 0};
    Helper::Variables::SavedInt currentStagePref_{kCurrentStageKey, static_cast<int>(SkinChangeStage::Main)};
    ObservableProcess changeToTrialProcess_;
    engine::EventToken levelEndToken_;
    engine::EventToken processExecutedToken_;
};
