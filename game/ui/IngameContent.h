#pragma once
// The canvas group of the HUD's controls (a scene component): it fades in at every level start and out
// after a win, and takes the colours of the environment skin.
//
//   created             listens to GameplayEvents::OnLevelStarted and OnLevelSuccessful and to the skins
//                       model's OnSkinChange (when the model exists); a skin already shown colours the icons
//                       at once, so the HUD matches it whichever of the two was made first
//   destroyed           stops listening (the model only while it exists)
//   OnLevelStarted()    the group interactable; alpha to 1 in 0.4 s (a fade-out still waiting is dropped)
//   OnLevelSuccessful() 1 s later (game time): alpha to 0 in 0.4 s; at its end the group is not interactable
//   OnSkinChange(asset) the asset is ignored; from the model's current skin record: skinShopIcon,
//                       settingsIcon, undoIcon = UIDefaultButtonColor; hintIconBg, bandIconBg =
//                       UIBackgroundColor
//
// Scene data: group, settingsIcon, skinShopIcon, undoIcon, hintIconBg, bandIconBg. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/mechanics/TimedSteps.h"

class EnvironSkinAssetData;
class GlobalSkinsProcessor;

namespace UI {

class IngameContent : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.4f;
    static constexpr float kFadeOutDelay = 1.0f;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> settingsIcon;
    engine::Ref<engine::Image> skinShopIcon;
    engine::Ref<engine::Image> undoIcon;
    engine::Ref<engine::Image> hintIconBg;
    engine::Ref<engine::Image> bandIconBg;

    void Awake() override;
    void OnDestroy() override;

    void OnLevelStarted();
    void OnLevelSuccessful();
    void OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& obj);

private:
    void Fade(float alpha, bool interactableAtEnd);

    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken started_;
    engine::EventToken successful_;
    engine::EventToken skinChange_;
    engine::Tween fade_;
    Gameplay::TimedSteps steps_;
};

}  // namespace UI
