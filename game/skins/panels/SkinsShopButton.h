#pragma once
// The HUD button that opens the skins shop (a scene component). It carries a notification dot while some
// unlocked skin was never selected, and fades out and stops reacting while the skin offer is open.
//
//   created                 the offer panel: skinPurchasePanel as wired, else found through the panel
//                           manager (or in the scene); the dot is refreshed
//   enabled                 listens to the offer's Opened and Closed, the model's OnSkinChange and
//                           GameplayEvents::OnLevelStarted
//   disabled                stops listening (the offer's while it exists, the model's while it exists)
//   OnClick()               the panel manager opens SkinsShopPanel
//   offer opened            the button not interactable; the group's alpha to 0 in 0.8 s
//   offer closed            interactable; alpha to 1 in 0.8 s; the dot refreshed
//   skin change, level start   the dot refreshed
// Refreshing the dot: `notification` is shown exactly when SomeUnlockedSkinWasNeverSelected().
//
// Scene data: skinPurchasePanel, sbjButton, sbjCanvasGroup, notification. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/skins/panels/SkinOfferPanel.h"

class SkinsShopButton : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.8f;

    engine::Ref<Prototypes::Kestrel::SkinOfferPanel> skinPurchasePanel;
    engine::Ref<engine::Button> sbjButton;
    engine::Ref<engine::CanvasGroup> sbjCanvasGroup;
    engine::Ref<engine::GameObject> notification;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    void OnSkinPurchasePanelOpen();
    void OnSkinPurchasePanelClose();
    void OnSkinChange();
    void OnLevelStarted();

private:
    void RefreshNotification();
    void Fade(float alpha);

    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::Ref<Prototypes::Kestrel::SkinOfferPanel> listenedPanel_;
    engine::EventToken opened_;
    engine::EventToken closed_;
    engine::EventToken skinChange_;
    engine::EventToken started_;
};
