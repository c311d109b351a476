/*
 * Offers the skin just tried for keeping when the model returns to the Main stage. OnStageChanged
 * stores that skin in trialSkin_ and opens the panel. Accepting leads through a rewarded video to
 * OnVideoCompleted, while declining reverts the skin directly. Both paths end in HandleClosing,
 * which opens the next panel and resets the game's components. buttonConsumed_ lets only one
 * answer through per opening.
 */
#include "game/skins/panels/SkinOfferPanel.h"

#include "engine/core/Time.h"
#include "game/core/GameplayController.h"
#include "game/skins/panels/NoProgressPanel.h"
#include "game/skins/panels/SkinMainProgressPanel.h"
#include "game/ui/RewardedVideo.h"

namespace Prototypes::Kestrel {

using Stage = GlobalSkinsProcessor::SkinChangeStage;

void SkinOfferPanel::OnInit() {
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance()) {
        // Kept so that OnDestroy unsubscribes from the same model that issued the token.
        skins_ = skins;
        stageChanged_ = skins->OnStageChanged.Subscribe([this](Stage stage) { OnStageChanged(stage); });
    }
}

void SkinOfferPanel::OnDestroy() {
    Panel::OnDestroy();
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->OnStageChanged.Unsubscribe(stageChanged_);
}

void SkinOfferPanel::OnStageChanged(Stage stage) {
    GlobalSkinsProcessor* skins = skins_.Get();
    // Other stages need no offer, and once all rewarded skins are unlocked there is nothing left
    // to offer.
    if (stage != Stage::Main || skins == nullptr || skins->AllRewardedSkinsUnlocked())
        return;
    // Stored now because the answer comes later: the purchase must go to the skin that was
    // offered, even if the model's current skin has changed by then.
    trialSkin_ = skins->CurrentSkinData();
    if (trialSkin_)
        trialSkin_->SetIsLocked(false);
    skins->IncrementTargetSkinIndex();
    // Set before the panel opens; HandleClosing calls ResetComponents on the same controller once
    // the offer is answered.
    Gameplay::GameplayController::Instance().SkipLevelResetOnce = true;
    Open();
}

void SkinOfferPanel::OnOpen() {
    // Makes the buttons live again, since the same panel can open after each trial.
    buttonConsumed_ = false;
    GlobalSkinsProcessor* skins = skins_.Get();
    if (skins == nullptr || !skins->CurrentSkinData())
        return;
    const EnvironSkinData& skin = *skins->CurrentSkinData();
    if (engine::Image* icon = skinIconOutput.Get())
        icon->SetSprite(skin.Icon());
    if (engine::Text* name = skinNameOutput.Get()) {
        name->SetText(skin.DisplayName());
        name->SetColor(skin.TextColor());
    }
}

void SkinOfferPanel::OnAcceptButton() {
    if (buttonConsumed_)
        return;
    // Tested before the answer is consumed, so without a loaded video the player can still try
    // again or decline.
    if (!Gameplay::RewardedVideo::IsLoaded()) {
        TryInstantiateVideoNotReadyPopup();
        return;
    }
    // Set before the video starts, so a second tap or a decline while it is showing has no effect.
    buttonConsumed_ = true;
    const engine::Ref<SkinOfferPanel> self(this);
    Gameplay::RewardedVideo::Show(
        [self](bool isSuccessful) {
            if (SkinOfferPanel* panel = self.Get())
                panel->OnVideoCompleted(isSuccessful);
        },
        kPlacement);
}

void SkinOfferPanel::OnVideoCompleted(bool isSuccessful) {
    if (GlobalSkinsProcessor* skins = skins_.Get()) {
        // A video without a reward counts as a decline: the skin reverts and the panel moves on,
        // with no second try. A missing trial skin takes the same path.
        if (isSuccessful && trialSkin_) {
            trialSkin_->SetIsPurchased(true);
            skins->SetCurrentSkin(trialSkin_, true);
        } else {
            skins->RevertCurrentSkinToSelected();
        }
    }
    HandleClosing();
}

void SkinOfferPanel::OnDeclineButton() {
    if (buttonConsumed_)
        return;
    buttonConsumed_ = true;
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->RevertCurrentSkinToSelected();
    HandleClosing();
}

void SkinOfferPanel::HandleClosing() {
    GlobalSkinsProcessor* skins = skins_.Get();
    if (engine::panels::PanelManager* manager = Manager()) {
        // Asked after the purchase or the revert, so the choice of the next panel reflects the
        // player's answer. Without a manager no panel opens, but ResetComponents below still runs.
        if (skins != nullptr && skins->AllRewardedSkinsUnlocked())
            manager->Open<NoProgressPanel>();
        else
            manager->Open<SkinMainProgressPanel>();
    }
    Gameplay::GameplayController::Instance().ResetComponents();
}

void SkinOfferPanel::TryInstantiateVideoNotReadyPopup() {
    const auto now = static_cast<float>(engine::Time::ScaledTime());
    // This panel keeps its own time of the last notice, so repeated taps within the interval add
    // no further popup, whatever the shop has shown.
    if (now - lastPopupTime_ <= kPopupInterval)
        return;
    lastPopupTime_ = now;
    engine::Object::Instantiate(videoNotReadyPopupTemplate, popupsHolder.Get());
}

}  // namespace Prototypes::Kestrel
