/*
 * Swaps the scene's environment object when the skins model announces another asset, and builds
 * the first one on creation.
 */
#include "game/skins/EnvironSkinObjectChangeController.h"

void EnvironSkinObjectChangeController::Awake() {
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    if (skins == nullptr)
        return;
    // Kept so that OnDestroy can unsubscribe; after the early return above it stays empty and
    // OnDestroy does nothing.
    skins_ = skins;
    if (skins->CurrentSkinAssetData())
        ApplySkin(skins->CurrentSkinAssetData());
    skinChangeToken_ = skins->OnSkinChange.Subscribe(
        [this](const GlobalSkinsProcessor::SkinAsset& asset) { OnSkinChange(asset); });
}

void EnvironSkinObjectChangeController::OnDestroy() {
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->OnSkinChange.Unsubscribe(skinChangeToken_);
}

void EnvironSkinObjectChangeController::ApplySkin(const GlobalSkinsProcessor::SkinAsset& asset) {
    if (engine::GameObject* previous = currentSkinObject_.Get()) {
        // Hidden now, so the frame of the change never draws both environments.
        previous->SetActive(false);
        Destroy(previous);
    }
    // Cleared before the possible early return, so CurrentSkinObject does not hand out an object
    // that is being destroyed.
    currentSkinObject_.Reset();
    const Gameplay::LevelCreator* creator = levelCreator.Get();
    const bool grid = creator != nullptr && creator->IsActive && creator->UseGrid;
    // Past this check a missing asset means grid mode, so the asset is dereferenced below only
    // when it exists.
    if (!grid && !asset)
        return;
    currentSkinObject_ = Instantiate(grid ? gridSkinTemplate : asset->SkinTemplate());
}
