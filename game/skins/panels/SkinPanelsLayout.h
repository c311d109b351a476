#pragma once
// The skin panels, the skins shop and the change-to-Trial cover of the game scene, laid out in code
// (1080 x 1920, see engine/ui/UiLayout.h) with pictures drawn in code.
//
//   RegisterTemplates(registry)   "UI/Skin Progress Entry" (a bar entry: Animator with "On" and "Off"),
//                                 "UI/Shop Entry" (inactive; ShopEntryController) and "UI/Video Not Ready"
//                                 (a notice that drifts up, fades and destroys itself)
//   BuildPanels(root, manager)    under `root`, in drawing order: the Main, Trial and no-progress panels at
//                                 the top of the screen, the shop, the offer and the cover with its
//                                 dissolve; the four progress and offer panels form one exclusive group of
//                                 `manager`. Buttons are wired to their panels
//   BuildShopButton(parent, offer)   the HUD's shop button (SkinsShopButton) with its dot
//
// Everything lies on the canvas's layer; the cover starts inactive (the skins model activates it).

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/skins/panels/NoProgressPanel.h"
#include "game/skins/panels/ShopLayoutController.h"
#include "game/skins/panels/SkinMainProgressPanel.h"
#include "game/skins/panels/SkinOfferPanel.h"
#include "game/skins/panels/SkinTrialProgressPanel.h"
#include "game/skins/panels/SkinsShopButton.h"
#include "game/skins/panels/SkinsShopPanel.h"
#include "game/skins/panels/ToTrialAnimationController.h"
#include "game/skins/panels/ToTrialPanel.h"

namespace SkinPanels {

struct SkinPanelsLayout {
    static constexpr std::string_view kProgressEntryTemplate = "UI/Skin Progress Entry";
    static constexpr std::string_view kShopEntryTemplate = "UI/Shop Entry";
    static constexpr std::string_view kVideoNotReadyTemplate = "UI/Video Not Ready";
    static constexpr float kDissolveYield = 0.5f;
    static constexpr float kDissolveLength = 1.5f;

    Prototypes::Kestrel::SkinMainProgressPanel* mainProgress = nullptr;
    Prototypes::Kestrel::SkinTrialProgressPanel* trialProgress = nullptr;
    NoProgressPanel* noProgress = nullptr;
    Prototypes::Kestrel::SkinOfferPanel* offer = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* declineButton = nullptr;
    Prototypes::Kestrel::SkinsShopPanel* shop = nullptr;
    ShopLayoutController* shopLayout = nullptr;
    engine::Button* shopCloseButton = nullptr;
    Gameplay::ToTrialPanel* toTrialPanel = nullptr;
    ToTrialAnimationController* dissolve = nullptr;

    static void RegisterTemplates(engine::TemplateRegistry& registry);
    static SkinPanelsLayout BuildPanels(engine::RectTransform& root, engine::panels::PanelManager& manager);
    static SkinsShopButton* BuildShopButton(engine::RectTransform& parent, engine::AnchorPreset anchor,
                                            engine::Vector2 position,
                                            Prototypes::Kestrel::SkinOfferPanel* offer);
};

}  // namespace SkinPanels
