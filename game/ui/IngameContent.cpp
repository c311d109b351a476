/*
 * Fades the HUD's controls with the level's course and colours their icons from the current skin.
 * Both level handlers end in Fade, at once for a start and through a delayed step for a win. Awake
 * takes the subscriptions and OnDestroy returns them.
 */
#include "game/ui/IngameContent.h"

#include "engine/ui/UiTweens.h"
#include "game/core/GameplayEvents.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace UI {

using Gameplay::GameplayEvents;

void IngameContent::Awake() {
    started_ = GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance()) {
        // Kept so that OnDestroy unsubscribes from the same model, or skips it once it is gone.
        skins_ = skins;
        skinChange_ = skins->OnSkinChange.Subscribe(
            [this](const GlobalSkinsProcessor::SkinAsset& asset) { OnSkinChange(asset); });
        if (skins->CurrentSkinData())
            OnSkinChange(skins->CurrentSkinAssetData());
    }
}

void IngameContent::OnDestroy() {
    GameplayEvents::OnLevelStarted.Unsubscribe(started_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->OnSkinChange.Unsubscribe(skinChange_);
}

void IngameContent::OnLevelStarted() {
    // Otherwise a level started 0.5 s after a win would begin to fade out 0.5 s into play.
    steps_.CancelAll();
    if (engine::CanvasGroup* g = group.Get())
        g->SetInteractable(true);
    Fade(1.0f, true);
}

void IngameContent::OnLevelSuccessful() {
    steps_.After(kFadeOutDelay, [this] { Fade(0.0f, false); });
}

void IngameContent::Fade(float alpha, bool interactableAtEnd) {
    engine::CanvasGroup* g = group.Get();
    if (g == nullptr)
        return;
    // Two fades running together would pull the alpha towards 0 and 1 at once.
    fade_.Kill();
    // The group may be destroyed during the fade, so the callback checks a Ref.
    const engine::Ref<engine::CanvasGroup> ref(g);
    fade_ = engine::UiTweens::Fade(*g, alpha, kFadeDuration).OnComplete([ref, interactableAtEnd] {
        if (engine::CanvasGroup* done = ref.Get())
            done->SetInteractable(interactableAtEnd);
    });
}

void IngameContent::OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& /*obj*/) {
    GlobalSkinsProcessor* skins = skins_.Get();
    if (skins == nullptr || !skins->CurrentSkinData())
        return;
    const EnvironSkinData& skin = *skins->CurrentSkinData();
    for (const engine::Ref<engine::Image>& icon : {skinShopIcon, settingsIcon, undoIcon}) {
        if (engine::Image* image = icon.Get())
            image->SetColor(skin.UIDefaultButtonColor());
    }
    for (const engine::Ref<engine::Image>& background : {hintIconBg, bandIconBg}) {
        if (engine::Image* image = background.Get())
            image->SetColor(skin.UIBackgroundColor());
    }
}

}  // namespace UI
