/*
 * Shows the way from the current skin to the target skin as a row of bar entries. Awake subscribes
 * to the model's skin changes, which only re-tint the images. OnOpen does the full rebuild: icons,
 * then a fresh set of entries, then tint, and the progress last.
 */
#include "game/skins/panels/SkinMainProgressPanel.h"

#include "game/skins/GlobalSkinsProcessor.h"

namespace Prototypes::Kestrel {

using Stage = GlobalSkinsProcessor::SkinChangeStage;

int SkinMainProgressPanel::EntriesAmount() const {
    GlobalSkinsProcessor* skins = Skins();
    // Without a model the bar simply gets no entries.
    return skins != nullptr ? skins->GetMainStageLengh() : 0;
}

bool SkinMainProgressPanel::OpenOnInit() const {
    GlobalSkinsProcessor* skins = Skins();
    return skins != nullptr && skins->CurrentStage() == Stage::Main && skins->TargetSkinData() != nullptr;
}

void SkinMainProgressPanel::Awake() {
    Panel::Awake();
    if (GlobalSkinsProcessor* skins = Skins()) {
        // Remembers the very model subscribed to, so OnDestroy unsubscribes from that one whatever
        // Skins() returns by then.
        skinSource_ = skins;
        skinChange_ = skins->OnSkinChange.Subscribe(
            [this](const GlobalSkinsProcessor::SkinAsset& asset) { OnSkinChange(asset); });
    }
}

void SkinMainProgressPanel::OnDestroy() {
    SkinProgressPanel::OnDestroy();
    if (GlobalSkinsProcessor* skins = skinSource_.Get())
        skins->OnSkinChange.Unsubscribe(skinChange_);
}

void SkinMainProgressPanel::OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& /*asset*/) {
    Tint();
}

void SkinMainProgressPanel::OnOpen() {
    GlobalSkinsProcessor* skins = Skins();
    if (skins == nullptr)
        return;
    const auto& current = skins->CurrentSkinData();
    const auto& target = skins->TargetSkinData();
    // Setting a null sprite when there is no skin keeps the picture of an earlier opening from
    // staying.
    if (engine::Image* image = prevTargetSkinIconOutput.Get())
        image->SetSprite(current ? current->Icon() : nullptr);
    if (engine::Image* image = targetSkinIconOutput.Get())
        image->SetSprite(target ? target->Icon() : nullptr);
    if (AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get()) {
        // The entries are removed while the list still refers to them, and only then is it
        // cleared. Without this step a second opening would append to the first: a stage of 5
        // levels would show 10 entries.
        for (const engine::Ref<engine::Animator>& entry : bar->AnimatorObjects)
            RemoveEntry(entry.Get());
        bar->AnimatorObjects.clear();
    }
    InstantiateObjects();
    Tint();
    // Must follow InstantiateObjects, because the progress is shown on the entries just made.
    if (AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get())
        bar->UpdateProgress(skins->GetProgressOnStage(0));
}

void SkinMainProgressPanel::InstantiateObjects() {
    AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get();
    if (bar == nullptr)
        return;
    const int amount = EntriesAmount();
    for (int i = 0; i < amount; ++i) {
        // An entry that could not be made is left out, so the list holds no null from here but may
        // be shorter than amount.
        if (engine::Animator* entry = MakeEntry())
            bar->AnimatorObjects.emplace_back(entry);
    }
}

void SkinMainProgressPanel::Tint() {
    GlobalSkinsProcessor* skins = skinSource_.Get();
    // Until there is a current skin the images keep the colours they have.
    if (skins == nullptr || !skins->CurrentSkinData())
        return;
    const engine::Color color = skins->CurrentSkinData()->UIBackgroundColor();
    for (const engine::Ref<engine::Image>& ref : {targetShapeBg, targetShapeBgTop, progressBg}) {
        if (engine::Image* image = ref.Get())
            image->SetColor(color);
    }
}

}  // namespace Prototypes::Kestrel
