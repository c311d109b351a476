/*
 * Shows the trial skin's banner and a bar with one entry for each step of the Trial stage. The
 * panel opens at start if the model is already in that stage, or later when the change to Trial
 * has run. Each opening rebuilds the entries between the first and the last, then refreshes
 * banner, colour and progress from the model. Awake, OnDestroy and Tint share the model remembered
 * in skinSource_.
 */
#include "game/skins/panels/SkinTrialProgressPanel.h"

#include <algorithm>

#include "game/skins/GlobalSkinsProcessor.h"

namespace Prototypes::Kestrel {

using Stage = GlobalSkinsProcessor::SkinChangeStage;

int SkinTrialProgressPanel::EntriesAmount() const {
    return GlobalSkinsProcessor::TrialStageLength();
}

bool SkinTrialProgressPanel::OpenOnInit() const {
    GlobalSkinsProcessor* skins = Skins();
    return skins != nullptr && skins->CurrentStage() == Stage::Trial;
}

void SkinTrialProgressPanel::Awake() {
    Panel::Awake();
    if (GlobalSkinsProcessor* skins = Skins()) {
        skinSource_ = skins;
        skinChange_ = skins->OnSkinChange.Subscribe(
            [this](const GlobalSkinsProcessor::SkinAsset& asset) { OnSkinChange(asset); });
        executed_ = skins->ChangeToTrialProcess().OnProcessExecuted().Subscribe(
            [this] { OnChangeToTrialExecuted(); });
    }
}

void SkinTrialProgressPanel::OnDestroy() {
    SkinProgressPanel::OnDestroy();
    if (GlobalSkinsProcessor* skins = skinSource_.Get()) {
        skins->OnSkinChange.Unsubscribe(skinChange_);
        skins->ChangeToTrialProcess().OnProcessExecuted().Unsubscribe(executed_);
    }
}

void SkinTrialProgressPanel::OnInit() {
    SkinProgressPanel::OnInit();
    InstantiateObjects();
}

void SkinTrialProgressPanel::OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& /*asset*/) {
    Tint();
}

void SkinTrialProgressPanel::OnChangeToTrialExecuted() {
    GlobalSkinsProcessor* skins = skinSource_.Get();
    if (skins != nullptr && !skins->AllRewardedSkinsUnlocked())
        Open();
}

void SkinTrialProgressPanel::OnOpen() {
    if (AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get()) {
        auto& entries = bar->AnimatorObjects;
        // Takes out what the previous InstantiateObjects put in, so the count does not grow with
        // each opening. For a length of 3 the list goes from 3 to 2 and back to 3. The loop and
        // the erase must cover the same range, index 1 up to the one before last.
        if (entries.size() >= 3) {
            for (std::size_t i = 1; i + 1 < entries.size(); ++i)
                RemoveEntry(entries[i].Get());
            entries.erase(entries.begin() + 1, entries.end() - 1);
        }
    }
    InstantiateObjects();
    GlobalSkinsProcessor* skins = Skins();
    if (skins == nullptr)
        return;
    if (engine::Image* image = skinIconOutput.Get(); image != nullptr && skins->CurrentSkinData()) {
        image->SetSprite(skins->CurrentSkinData()->BannerIcon());
        image->SetNativeSize();
    }
    Tint();
    // Comes after the rebuild, because the new entries have not been given a progress yet.
    if (AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get())
        bar->UpdateProgress(skins->GetProgressOnStage(0));
}

void SkinTrialProgressPanel::InstantiateObjects() {
    AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get();
    if (bar == nullptr)
        return;
    auto& entries = bar->AnimatorObjects;
    for (int i = 0; i < EntriesAmount() - 2; ++i) {
        engine::Animator* entry = MakeEntry();
        if (entry == nullptr)
            continue;
        // After the first entry on screen too, so the authored last entry stays last.
        if (!entries.empty() && entries.front().Get() != nullptr)
            entry->GetTransform().SetSiblingIndex(entries.front()->GetTransform().GetSiblingIndex() + 1);
        // Each new entry goes to index 1, the same place as on screen, so a later one stands
        // before an earlier one: A, B and C end up as first, C, B, A, last. With an empty list the
        // minimum gives 0, which keeps the iterator in range.
        entries.insert(
            entries.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(entries.size())),
            engine::Ref<engine::Animator>(entry));
    }
}

void SkinTrialProgressPanel::Tint() {
    GlobalSkinsProcessor* skins = skinSource_.Get();
    if (skins == nullptr || !skins->CurrentSkinData())
        return;
    if (engine::Image* image = targetShapeBg.Get())
        image->SetColor(skins->CurrentSkinData()->UIBackgroundColor());
}

}  // namespace Prototypes::Kestrel
