/*
 * Decides which environment skin is shown, which one the player has selected and which one is
 * being earned. The list is ordered once in play, then Awake finds the three roles by their saved
 * names and applies a skin. Each finished level adds a step to the stored count; a full count
 * switches between the Main and Trial stages. Entering the trial runs a process whose end shows
 * the target skin without selecting it, so the selected one can be restored. Skin changes go
 * through one method, which saves the name and then notifies listeners.
 */
#include "game/skins/GlobalSkinsProcessor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "game/core/GameSettings.h"
#include "game/core/GameplayController.h"
#include "game/level/LevelsManager.h"

using Gameplay::GameSettings;

GlobalSkinsProcessor::GlobalSkinsProcessor() : changeToTrialProcess_(kChangeToTrialProcessName, {}, {}) {}

// ---- the skin list ----

const GlobalSkinsProcessor::SkinList& GlobalSkinsProcessor::EnvironSkinsData() {
    // Outside play the authored list is returned as it stands, so neither the order nor the saved
    // flags are touched.
    if (!engine::Device::Facts().isPlaying)
        return environSkinsData_;
    if (!listIsBuilt_)
        BuildOrderedList();
    return environSkinsData_;
}

void GlobalSkinsProcessor::BuildOrderedList() {
    // The build must run only once: the order holds indices into the authored list, and applying
    // them to the reordered list would shuffle it again.
    listIsBuilt_ = true;
    if (!GameSettings::SkinsOrderNumbered.empty() && !environSkinsData_.empty()) {
        SkinList ordered;
        for (const int k : OrderedSkinIndices(GameSettings::SkinsOrderNumbered,
                                              static_cast<int>(environSkinsData_.size()))) {
            const std::shared_ptr<EnvironSkinData>& skin = environSkinsData_[static_cast<std::size_t>(k)];
            // The indices are already unique, but two entries may point to the same record;
            // comparing pointers keeps the first.
            if (std::find(ordered.begin(), ordered.end(), skin) == ordered.end())
                ordered.push_back(skin);
        }
        // Skins that the order leaves out are gone from here on, so a saved name may no longer
        // match a record.
        environSkinsData_ = std::move(ordered);
    }
    const std::vector<int>& levels = GameSettings::LevelToUnlockSkin;
    // The starting skin is earned by nobody, so levels[0] belongs to skin 1. With {3, 5} and four
    // skins, skins 1 and 2 get 3 and 5 and skin 3 keeps its own value. Writing i + 1 < size also
    // avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < environSkinsData_.size() && i < levels.size(); ++i)
        environSkinsData_[i + 1]->LevelsAmountToUnlock = levels[i];
    // Runs after the reordering, so the last skin is that of the final list; clearing the flag
    // first keeps later loads from locking it again.
    if (lockLastSkinOnFirstLoad_.Value()) {
        lockLastSkinOnFirstLoad_.SetValue(false);
        if (!environSkinsData_.empty()) {
            environSkinsData_.back()->SetIsPurchased(false);
            environSkinsData_.back()->SetIsLocked(true);
        }
    }
    for (const std::shared_ptr<EnvironSkinData>& skin : environSkinsData_)
        skin->ValidatePath();
}

// Index 0 is put first whatever the order says; repeats and indices out of range are dropped. For
// order {3, 1, 3, 0, 9} and 4 skins the result is {0, 3, 1}, without skin 2. An empty order keeps
// all in authored sequence.
std::vector<int> GlobalSkinsProcessor::OrderedSkinIndices(const std::vector<int>& order, int authoredCount) {
    std::vector<int> indices;
    if (authoredCount <= 0)
        return indices;
    indices.push_back(0);
    if (order.empty()) {
        for (int k = 1; k < authoredCount; ++k)
            indices.push_back(k);
        return indices;
    }
    for (const int k : order) {
        if (k > 0 && k < authoredCount && std::find(indices.begin(), indices.end(), k) == indices.end())
            indices.push_back(k);
    }
    return indices;
}

// ---- start-up and subscriptions ----

void GlobalSkinsProcessor::Awake() {
    const SkinList& skins = EnvironSkinsData();
    if (skins.empty())
        return;
    const std::string selectedName = selectedSkinNamePref_.Value();
    const std::string currentName = currentSkinNamePref_.Value();
    const std::string targetName = targetSkinNamePref_.Value();
    const auto takeRoles = [&](const std::shared_ptr<EnvironSkinData>& skin) {
        skin->ValidatePath();
        if (skin->Name() == selectedName)
            selectedSkinData_ = skin;
        if (skin->Name() == currentName)
            currentSkinData_ = skin;
        if (skin->Name() == targetName)
            targetSkinData_ = skin;
    };
    for (const std::shared_ptr<EnvironSkinData>& skin : skins)
        takeRoles(skin);
    // Tried after the list, so the free skin can hold a role too and wins when names are equal.
    if (FreeSkinData)
        takeRoles(FreeSkinData);

    // Switches off progression only; Awake goes on, because the saved skin still has to be
    // applied.
    if (AllRewardedSkinsUnlocked())
        SetEnabled(false);

    if (currentSkinData_) {
        std::shared_ptr<EnvironSkinData> shown = currentSkinData_;
        // A trial skin that was not kept is shown only during its trial.
        if (!shown->IsPurchased() && CurrentStage() != SkinChangeStage::Trial)
            shown = selectedSkinData_;
        if (shown) {
            SetCurrentSkin(shown, false);
        } else {
            // Nothing saved names a selected skin any more (a changed skin order): the starting skin, which
            // every player owns, is shown and selected.
            SetCurrentSkin(skins.front(), true);
        }
        // The saved target may have been dropped by the order; without a target, progress would
        // stay at 0.
        if (!targetSkinData_)
            IncrementTargetSkinIndex();
        return;
    }
    SetCurrentSkin(skins.front(), true);
    skins.front()->SetIsPurchased(true);
    // Must come before the target is chosen: skins are locked by default, and the starting skin
    // would otherwise be the first locked one and become the target.
    skins.front()->SetIsLocked(false);
    IncrementTargetSkinIndex();
}

void GlobalSkinsProcessor::OnEnable() {
    levelEndToken_ = Gameplay::GameplayEvents::OnLevelEndAnimationsCompleted.Subscribe(
        [this] { OnLevelEndAnimationsCompleted(); });
    processExecutedToken_ =
        changeToTrialProcess_.OnProcessExecuted().Subscribe([this] { OnChangeToTrialProcessExecuted(); });
}

void GlobalSkinsProcessor::OnDisable() {
    changeToTrialProcess_.OnProcessExecuted().Unsubscribe(processExecutedToken_);
    Gameplay::GameplayEvents::OnLevelEndAnimationsCompleted.Unsubscribe(levelEndToken_);
    processExecutedToken_ = {};
    levelEndToken_ = {};
}

// ---- queries ----

bool GlobalSkinsProcessor::AllRewardedSkinsUnlocked() {
    const SkinList& skins = EnvironSkinsData();
    // Also true for an empty list. FreeSkinData is not consulted, unlike in the query below.
    return std::none_of(skins.begin(), skins.end(),
                        [](const std::shared_ptr<EnvironSkinData>& skin) { return skin->IsLocked(); });
}

bool GlobalSkinsProcessor::SomeUnlockedSkinWasNeverSelected() {
    const auto unseen = [](const std::shared_ptr<EnvironSkinData>& skin) {
        return !skin->IsLocked() && skin->NeverSelected();
    };
    const SkinList& skins = EnvironSkinsData();
    if (std::any_of(skins.begin(), skins.end(), unseen))
        return true;
    return FreeSkinData && unseen(FreeSkinData);
}

GlobalSkinsProcessor::SkinChangeStage GlobalSkinsProcessor::CurrentStage() const {
    const int stored = currentStagePref_.Value();
    if (stored == static_cast<int>(SkinChangeStage::Main) ||
        stored == static_cast<int>(SkinChangeStage::Trial))
        return static_cast<SkinChangeStage>(stored);
    // Only Main and Trial are ever stored; any other value would hold the progress at 0 for ever.
    engine::Logger::Warning("GlobalSkinsProcessor: the stored stage " + std::to_string(stored) + " under \"" +
                            std::string(kCurrentStageKey) + "\" is no stage; starting at Main");
    currentStagePref_.SetValue(static_cast<int>(SkinChangeStage::Main));
    return SkinChangeStage::Main;
}

float GlobalSkinsProcessor::GetProgressOnStage(int progressShift) const {
    if (!targetSkinData_)
        return 0.0f;
    // The shift lets a caller ask for another step: with 3 levels done of 10, a shift of -1 gives
    // 0.2.
    const float done = static_cast<float>(progressShift + levelsCompletedOnStagePref_.Value());
    switch (CurrentStage()) {
        case SkinChangeStage::Main:
            return done / static_cast<float>(targetSkinData_->LevelsAmountToUnlock);
        case SkinChangeStage::Trial:
            return done / static_cast<float>(kTrialStageLength);
        case SkinChangeStage::None:
            break;
    }
    return 0.0f;
}

std::shared_ptr<EnvironSkinData> GlobalSkinsProcessor::GetPrevTargetSkinData() {
    const SkinList& skins = EnvironSkinsData();
    if (skins.empty())
        return nullptr;
    const auto found = std::find(skins.begin(), skins.end(), targetSkinData_);
    // The neighbour by list position, locked or not: a target at position 3 gives 2. A target at
    // position 0, or one not in the list, gives the first skin.
    const std::ptrdiff_t index =
        found == skins.end() ? 0 : std::max<std::ptrdiff_t>(found - skins.begin() - 1, 0);
    return skins[static_cast<std::size_t>(index)];
}

// ---- commands ----

GlobalSkinsProcessor::SkinAsset GlobalSkinsProcessor::LoadAsset(const EnvironSkinData& skin) const {
    return resources ? resources->Load(skin.AssetPath()) : nullptr;
}

void GlobalSkinsProcessor::SetCurrentSkin(const std::shared_ptr<EnvironSkinData>& skinMeta,
                                          bool setSelected) {
    if (!skinMeta)
        return;
    // Loaded before anything is changed, so a skin without an asset leaves selection, current skin
    // and saved names as they were.
    SkinAsset asset = LoadAsset(*skinMeta);
    if (!asset)
        return;
    // Comes before the comparison below, so choosing the skin already on show, such as one on
    // trial, still makes it the selected one.
    if (setSelected)
        SetSelectedSkin(skinMeta);
    if (asset == currentSkinAssetData_)
        return;
    // State and saved name are updated before the event, so a listener that queries this object
    // sees the new skin.
    currentSkinAssetData_ = std::move(asset);
    currentSkinData_ = skinMeta;
    currentSkinNamePref_.SetValue(skinMeta->Name());
    OnSkinChange.Raise(currentSkinAssetData_);
}

void GlobalSkinsProcessor::SetSelectedSkin(const std::shared_ptr<EnvironSkinData>& skinMeta) {
    if (!skinMeta)
        return;
    selectedSkinData_ = skinMeta;
    selectedSkinNamePref_.SetValue(skinMeta->Name());
    skinMeta->SetNeverSelected(false);
}

void GlobalSkinsProcessor::RevertCurrentSkinToSelected() {
    // With no selected skin, SetCurrentSkin returns at once and the present skin stays.
    SetCurrentSkin(selectedSkinData_, false);
}

void GlobalSkinsProcessor::IncrementTargetSkinIndex() {
    const std::string targetName = targetSkinNamePref_.Value();
    SkinList locked;
    int position = -1;
    for (const std::shared_ptr<EnvironSkinData>& skin : EnvironSkinsData()) {
        if (!skin->IsLocked())
            continue;
        // The position counts locked skins only, so a target unlocked since then is not found and
        // the search restarts at the first locked skin.
        if (skin->Name() == targetName)
            position = static_cast<int>(locked.size());
        locked.push_back(skin);
    }
    if (locked.empty()) {
        targetSkinData_.reset();
        return;
    }
    // Steps to the next locked skin and wraps round: with B, C and D locked, C leads to D and D to
    // B. A single locked skin stays the target.
    const std::size_t next = position < 0 ? 0 : static_cast<std::size_t>(position + 1) % locked.size();
    targetSkinData_ = locked[next];
    targetSkinNamePref_.SetValue(targetSkinData_->Name());
}

void GlobalSkinsProcessor::StartChangeToTrialProcess() {
    changeToTrialProcess_.StartProcess();
}

void GlobalSkinsProcessor::UnlockAndPurchaseAll() {
    // Changes the flags only; the target and the enabled state follow at the next level end this
    // object handles.
    for (const std::shared_ptr<EnvironSkinData>& skin : EnvironSkinsData()) {
        skin->SetIsPurchased(true);
        skin->SetIsLocked(false);
    }
}

// ---- progression ----

void GlobalSkinsProcessor::OnLevelEndAnimationsCompleted() {
    // Uses up the request: this one level gives neither a step nor the free skin.
    if (SkipLevelCompleteAsProgressStepOnce) {
        SkipLevelCompleteAsProgressStepOnce = false;
        return;
    }
    // An exact match, made before the stage logic, so it does not depend on the current stage or
    // target.
    if (FreeSkinData && Gameplay::LevelsManager::PlayerLevelIndex() == GameSettings::FreeSkinLevel) {
        FreeSkinData->SetIsPurchased(true);
        FreeSkinData->SetIsLocked(false);
    }
    // Counted before the event, so the progress it carries includes the level just finished.
    ++levelsCompletedOnStagePref_;
    OnStageProgressStep.Raise(GetProgressOnStage(0));
    if (AllRewardedSkinsUnlocked()) {
        targetSkinData_.reset();
        targetSkinNamePref_.SetValue("");
        SetEnabled(false);
        return;
    }
    // Read after the step event, so changes made by its listeners count. If 10 levels are needed,
    // the ninth gives 0.9 and the tenth 1.0; without a target it is 0 and the stage stays.
    const float progress = GetProgressOnStage(0);
    if (!(progress >= 1.0f))  // NaN stays too
        return;
    bool toTrial = false;
    switch (CurrentStage()) {
        case SkinChangeStage::Trial:
            currentStagePref_.SetValue(static_cast<int>(SkinChangeStage::Main));
            break;
        case SkinChangeStage::Main:
            // Set together with the trial change, whose final step calls ResetComponents itself
            // once the skin has been swapped.
            Gameplay::GameplayController::Instance().SkipLevelResetOnce = true;
            if (engine::GameObject* panel = toTrialPanel.Get())
                panel->SetActive(true);
            currentStagePref_.SetValue(static_cast<int>(SkinChangeStage::Trial));
            toTrial = true;
            break;
        case SkinChangeStage::None:
            break;
    }
    // The new stage is already stored, but the count is zeroed only afterwards, so a listener
    // asking for progress now gets the old count measured against the new stage's length.
    OnStageChanged.Raise(CurrentStage());
    levelsCompletedOnStagePref_.SetValue(0);
    // The dissolve panel starts the change after its fade-in; without one nothing ever would.
    if (toTrial && toTrialPanel.Get() == nullptr)
        StartChangeToTrialProcess();
}

void GlobalSkinsProcessor::OnChangeToTrialProcessExecuted() {
    // Everything may have been unlocked while the process ran; then the skin stays, but the
    // components are still reset below. Passing false keeps the player's selection for
    // RevertCurrentSkinToSelected.
    if (!AllRewardedSkinsUnlocked())
        SetCurrentSkin(targetSkinData_, false);
    Gameplay::GameplayController::Instance().ResetComponents();
}
