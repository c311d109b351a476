/*
 * Keeps a HUD button in step with the skin offer and the skins model. Awake settles which offer
 * panel to follow, so it has to run before OnEnable subscribes to that panel; OnDisable undoes the
 * subscriptions through the references and tokens OnEnable stored. The event handlers share two
 * helpers, one for the button's alpha and one for the dot, and a click goes out through a panel
 * manager.
 */
#include "game/skins/panels/SkinsShopButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameplayEvents.h"
#include "game/skins/panels/SkinsShopPanel.h"

using Prototypes::Kestrel::SkinOfferPanel;

void SkinsShopButton::Awake() {
    if (skinPurchasePanel.Get() == nullptr) {
        auto* manager = engine::Object::FindObjectOfType<engine::panels::PanelManager>(true);
        SkinOfferPanel* found = manager != nullptr ? manager->Find<SkinOfferPanel>() : nullptr;
        // The manager registers its panels when it starts, after the scene's creation steps.
        if (found == nullptr)
            found = engine::Object::FindObjectOfType<SkinOfferPanel>(true);
        skinPurchasePanel = found;
    }
    RefreshNotification();
}

void SkinsShopButton::OnEnable() {
    if (SkinOfferPanel* panel = skinPurchasePanel.Get()) {
        // Remembered apart from the public field, so OnDisable unsubscribes from the panel that
        // issued the tokens even if skinPurchasePanel is reassigned meanwhile.
        listenedPanel_ = panel;
        opened_ = panel->Opened.Subscribe([this] { OnSkinPurchasePanelOpen(); });
        closed_ = panel->Closed.Subscribe([this] { OnSkinPurchasePanelClose(); });
    }
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance()) {
        skins_ = skins;
        skinChange_ =
            skins->OnSkinChange.Subscribe([this](const GlobalSkinsProcessor::SkinAsset&) { OnSkinChange(); });
    }
    started_ = Gameplay::GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
}

void SkinsShopButton::OnDisable() {
    if (SkinOfferPanel* panel = listenedPanel_.Get()) {
        panel->Opened.Unsubscribe(opened_);
        panel->Closed.Unsubscribe(closed_);
    }
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->OnSkinChange.Unsubscribe(skinChange_);
    Gameplay::GameplayEvents::OnLevelStarted.Unsubscribe(started_);
}

void SkinsShopButton::OnClick() {
    engine::panels::PanelManager* manager = nullptr;
    if (SkinOfferPanel* panel = skinPurchasePanel.Get())
        manager = panel->Manager();
    // Reached when no offer panel is known or the panel has no manager, so a click does not depend
    // on the offer.
    if (manager == nullptr)
        manager = engine::Object::FindObjectOfType<engine::panels::PanelManager>();
    if (manager != nullptr)
        manager->Open<Prototypes::Kestrel::SkinsShopPanel>();
}

void SkinsShopButton::OnSkinPurchasePanelOpen() {
    if (engine::Button* button = sbjButton.Get())
        button->SetInteractable(false);
    Fade(0.0f);
}

void SkinsShopButton::OnSkinPurchasePanelClose() {
    if (engine::Button* button = sbjButton.Get())
        button->SetInteractable(true);
    Fade(1.0f);
    RefreshNotification();
}

void SkinsShopButton::OnSkinChange() {
    RefreshNotification();
}

void SkinsShopButton::OnLevelStarted() {
    RefreshNotification();
}

void SkinsShopButton::RefreshNotification() {
    engine::GameObject* dot = notification.Get();
    if (dot == nullptr)
        return;
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    // Recomputed from the model rather than toggled, so repeated events give the same result;
    // without a model the dot is hidden.
    dot->SetActive(skins != nullptr && skins->SomeUnlockedSkinWasNeverSelected());
}

void SkinsShopButton::Fade(float alpha) {
    engine::CanvasGroup* group = sbjCanvasGroup.Get();
    if (group == nullptr)
        return;
    // An earlier fade may still be running: if the offer closes 0.3 s after opening, the fade to 0
    // has 0.5 s left and would fight the fade to 1 over the same alpha.
    engine::Tweens::Kill(*group);
    engine::UiTweens::Fade(*group, alpha, kFadeDuration);
}
