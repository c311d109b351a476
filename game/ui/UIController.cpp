/*
 * Connects the HUD with the level flow. Initialize hands a new level's data to the captions,
 * target pictures, bands panel and hint button; buttons, arrow keys and debug events go the other
 * way, through Flow and Levels. An unset widget reference is skipped, while an unset controller
 * reference falls back on the singleton.
 */
#include "game/ui/UIController.h"

#include "engine/input/Input.h"
#include "game/core/GameplayController.h"
#include "game/debug/DebugOptions.h"
#include "game/level/LevelsManager.h"

namespace UI {

using Gameplay::GameplayController;

void UIController::OnEnable() {
    // Hidden whatever state the scene gave it, so the first press of the settings button shows it.
    if (engine::GameObject* screen = settingsScreen.Get())
        screen->SetActive(false);
    next_ = DebugOptions::OnDebugNextLevelButtonPressed.Subscribe([this] { OnNextLevelButtonPressed(); });
    previous_ =
        DebugOptions::OnDebugPreviousLevelButtonPressed.Subscribe([this] { OnPreviousButtonPressed(); });
    if (IsFirstSession() && !tutorialCanvasTemplate.empty())
        Instantiate(tutorialCanvasTemplate);
}

void UIController::OnDisable() {
    DebugOptions::OnDebugNextLevelButtonPressed.Unsubscribe(next_);
    DebugOptions::OnDebugPreviousLevelButtonPressed.Unsubscribe(previous_);
}

void UIController::Update() {
    // The three keys are tested independently: pressed in the same frame, they act in the order
    // right, down, left.
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
        OnNextLevelButtonPressed();
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow))
        Flow().ResetComponents();
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        OnPreviousButtonPressed();
}

void UIController::Initialize(int moveCount, const std::shared_ptr<engine::Sprite>& target,
                              int /*spongeIndex*/) {
    // The captions read the player's level index themselves, so it must already be the new level's
    // when this runs.
    for (const engine::Ref<LevelTextArea>& caption : {levelTextArea, levelTextArea_NoProgress}) {
        if (LevelTextArea* area = caption.Get())
            area->Initialize();
    }
    for (const engine::Ref<engine::Image>& image :
         {targetShapePanel, targetShapePanel_Demo, targetShapePanel_NoProgress}) {
        if (engine::Image* shape = image.Get())
            shape->SetSprite(target);
    }
    // Sets the panel up for this level's moves; OnBandSpend and IncreaseBandAmount then change the
    // amount during play.
    if (BandsPanel* panel = bandsPanel.Get())
        panel->Initialize(moveCount);
    if (HintButton* hint = hintButton.Get())
        hint->Initialize();
}

void UIController::OnBandSpend() {
    if (BandsPanel* panel = bandsPanel.Get())
        panel->DecreaseBandAmount();
}

void UIController::IncreaseBandAmount(int n) {
    if (BandsPanel* panel = bandsPanel.Get())
        panel->IncreaseBandAmount(n);
}

void UIController::OnUndoButtonPressed() {
    // Presses are ignored while input is off, so the boxcutter cannot be started then.
    if (GameplayController::IsInputOn())
        Flow().ActivateBoxcutter();
}

void UIController::OnRestartButtonPressed() {
    Flow().ResetComponents();
}

// During a finish the reset would be refused while the index moved, and the finish's own reset would then
// build a level the player never asked for: the whole action is refused, as restart is.
void UIController::OnNextLevelButtonPressed() {
    if (Flow().IsFinishing())
        return;
    // The index moves before the reset, which builds the level from it; in the other order the old
    // level would be built again.
    Levels().IncreasePlayerLevelIndex();
    Flow().ResetComponents();
}

// Refused during a finish for the same reason as the next-level action, and with the same order of
// index first, reset second.
void UIController::OnPreviousButtonPressed() {
    if (Flow().IsFinishing())
        return;
    Levels().DecreasePlayerLevelIndex();
    Flow().ResetComponents();
}

void UIController::OnSettingsButtonPressed() {
    if (engine::GameObject* screen = settingsScreen.Get())
        screen->SetActive(!screen->ActiveInHierarchy());
}

// Looked up again at each call, so a reference set or lost during play takes effect at once, and
// callers need no null check.
GameplayController& UIController::Flow() const {
    if (GameplayController* flow = gameplayController.Get())
        return *flow;
    return GameplayController::Instance();
}

Gameplay::LevelsManager& UIController::Levels() const {
    if (Gameplay::LevelsManager* levels = levelsManager.Get())
        return *levels;
    return Gameplay::LevelsManager::Instance();
}

}  // namespace UI
