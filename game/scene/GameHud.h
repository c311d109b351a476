#pragma once
// The in-level HUD of the game scene and the tutorial's template, built in code (layout authored at
// 1080 x 1920, scaled with the screen).
//
//   RegisterTemplates(registry)   "UI/Tutorial Canvas": the first session's tutorial (TutorialCanvas), and
//                                 the skin panels' templates (SkinPanelsLayout.h)
//   Build()                       the HUD canvas "HUD" (PanelManager, root panel "Ingame Content" with the
//                                 level caption, the band counter, the target shape, the settings, shop,
//                                 hint, undo and restart buttons (IngameContent fades and tints them); the
//                                 skin panels, the shop and the offer; the results panel; the settings
//                                 screen; the change-to-Trial cover) and the EventSystem. The returned parts
//                                 are wired to each other; wiring the buttons to the hub is the caller's
//                                 (WireButtons)
//   WireButtons(hud, hub)         undo, restart and settings call the hub
//
// Everything is on layer "UI", so a touch on a HUD element starts no band.

#include <string>
#include <string_view>

#include "engine/core/TemplateRegistry.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/skins/panels/SkinPanelsLayout.h"
#include "game/ui/BandsPanel.h"
#include "game/ui/HintButton.h"
#include "game/ui/IngameContent.h"
#include "game/ui/LevelTextArea.h"
#include "game/ui/ResultsPanel.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/TargetShapePanel.h"
#include "game/ui/UIController.h"

namespace Gameplay {

struct GameHud {
    static constexpr std::string_view kTutorialTemplate = "UI/Tutorial Canvas";

    engine::Canvas* canvas = nullptr;
    engine::panels::PanelManager* panels = nullptr;
    UI::RootPanel* rootPanel = nullptr;
    LevelTextArea* levelText = nullptr;
    UI::BandsPanel* bandsPanel = nullptr;
    engine::Image* targetShape = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* restartButton = nullptr;
    UI::ResultsPanel* resultsPanel = nullptr;
    UI::IngameContent* ingameContent = nullptr;
    UI::TargetShapePanel* targetShapePanel = nullptr;
    engine::Button* settingsButton = nullptr;
    UI::HintButton* hintButton = nullptr;
    SkinsShopButton* shopButton = nullptr;
    UI::SettingsScreen* settingsScreen = nullptr;
    SkinPanels::SkinPanelsLayout skins;

    static void RegisterTemplates(engine::TemplateRegistry& registry);
    static GameHud Build();
    static void WireButtons(const GameHud& hud, UI::UIController& hub);
};

}  // namespace Gameplay
