/*
 * Shows a panel once the skins model reports every rewarded skin unlocked, and colours it like the
 * current skin. Start-up, level start and skin change all pass through the same check, and Tint
 * reads the colour afresh from the model.
 */
#include "game/skins/panels/NoProgressPanel.h"

#include "game/core/GameplayEvents.h"
#include "game/skins/GlobalSkinsProcessor.h"

void NoProgressPanel::OnInit() {
    started_ = Gameplay::GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance()) {
        // Must be set before the check below, which reads skins_; OnDestroy also uses it to
        // unsubscribe from this same model.
        skins_ = skins;
        skinChange_ = skins->OnSkinChange.Subscribe(
            [this](const GlobalSkinsProcessor::SkinAsset& asset) { OnSkinChange(asset); });
    }
    if (EverySkinUnlocked()) {
        SetOpenAtStart(true);
        Tint();
    }
}

void NoProgressPanel::OnDestroy() {
    Panel::OnDestroy();
    Gameplay::GameplayEvents::OnLevelStarted.Unsubscribe(started_);
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->OnSkinChange.Unsubscribe(skinChange_);
}

void NoProgressPanel::OnLevelStarted() {
    if (EverySkinUnlocked())
        Open();
}

void NoProgressPanel::OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& /*asset*/) {
    if (EverySkinUnlocked())
        Tint();
}

bool NoProgressPanel::EverySkinUnlocked() const {
    GlobalSkinsProcessor* skins = skins_.Get();
    // Without a model the answer is no, so the panel does not open by itself.
    return skins != nullptr && skins->AllRewardedSkinsUnlocked();
}

void NoProgressPanel::Tint() {
    GlobalSkinsProcessor* skins = skins_.Get();
    if (skins == nullptr || !skins->CurrentSkinData())
        return;
    const engine::Color color = skins->CurrentSkinData()->UIBackgroundColor();
    for (const engine::Ref<engine::Image>& ref : {targetShapeBg, targetShapeBgTop}) {
        if (engine::Image* image = ref.Get())
            image->SetColor(color);
    }
}
