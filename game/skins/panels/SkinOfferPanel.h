#pragma once
// The offer after a trial (a panel of the framework, namespace Prototypes::Kestrel): keep the trial skin for
// a rewarded video, or decline it.
//
//   init message          listens to the model's OnStageChanged
//   OnStageChanged(Main)  while some skin is still locked: trialSkin = the current skin, now unlocked; the
//                         model's IncrementTargetSkinIndex; GameplayController::SkipLevelResetOnce, so the
//                         finished level stays behind the offer; the panel opens. Other stages: nothing
//   open message          buttons usable again; the current skin's Icon, its DisplayName in its TextColor
//   OnAcceptButton()      once per opening. No rewarded video loaded: the notice (at most one per 0.3 s of
//                         game time, under popupsHolder) and nothing more, the player may press again.
//                         Otherwise a rewarded video "Unlocked Skin Accepted": with the reward trialSkin is
//                         purchased and becomes current and selected; without it the selected skin is shown
//                         again. Then HandleClosing
//   OnDeclineButton()     once per opening: the selected skin is shown again (the trial skin stays unlocked
//                         and not purchased), HandleClosing
//   HandleClosing()       the panel manager opens NoProgressPanel when every skin is unlocked, else
//                         SkinMainProgressPanel (the exclusive group closes this one); then
//                         GameplayController::ResetComponents builds the next level
//   destroyed             the framework's own steps, then stops listening (while the model exists)
//
// Scene data: skinIconOutput, skinNameOutput, videoNotReadyPopupTemplate, popupsHolder. Main thread only.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace Prototypes::Kestrel {

class SkinOfferPanel : public engine::panels::Panel {
public:
    static constexpr const char* kPlacement = "Unlocked Skin Accepted";
    static constexpr float kPopupInterval = 0.3f;

    engine::Ref<engine::Image> skinIconOutput;
    engine::Ref<engine::Text> skinNameOutput;
    std::string videoNotReadyPopupTemplate;
    engine::Ref<engine::Transform> popupsHolder;

    bool ButtonConsumed() const { return buttonConsumed_; }
    const std::shared_ptr<EnvironSkinData>& TrialSkin() const { return trialSkin_; }

    void OnDestroy() override;
    void OnStageChanged(GlobalSkinsProcessor::SkinChangeStage stage);
    void OnAcceptButton();
    void OnDeclineButton();
    void TryInstantiateVideoNotReadyPopup();
    void HandleClosing();

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void OnVideoCompleted(bool isSuccessful);

    bool buttonConsumed_ = false;
    std::shared_ptr<EnvironSkinData> trialSkin_;
    float lastPopupTime_ = 0.0f;
    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken stageChanged_;
};

}  // namespace Prototypes::Kestrel
