#pragma once
// The hub of the in-level HUD (a scene component): the level flow calls it at every set-up and band
// change, and its buttons call back into the level flow.
//
//   enabled                      hides the settings screen; subscribes OnNextLevelButtonPressed and
//                                OnPreviousButtonPressed to DebugOptions' next and previous events; on the
//                                first session (SetFirstSessionSource) copies tutorialCanvasTemplate
//   disabled                     removes the two subscriptions
//   every frame (every build, whatever IsInputOn says)   key-down of right arrow: OnNextLevelButtonPressed;
//                                down arrow: GameplayController::ResetComponents; left arrow:
//                                OnPreviousButtonPressed
//   Initialize(moves, target, spongeIndex)   both level captions; the target picture on every target-shape
//                                image; BandsPanel::Initialize(moves); HintButton::Initialize; the sponge
//                                index is not used
//   OnBandSpend()                BandsPanel::DecreaseBandAmount
//   IncreaseBandAmount(n)        BandsPanel::IncreaseBandAmount(n)
//   OnLevelSuccessful()          nothing
//   OnUndoButtonPressed()        ActivateBoxcutter, only while IsInputOn (not while the cutter flies, a
//                                finish runs or the sponge falls)
//   OnRestartButtonPressed()     GameplayController::ResetComponents (refused while a finish runs)
//   OnNextLevelButtonPressed()   LevelsManager::IncreasePlayerLevelIndex, then ResetComponents
//   OnPreviousButtonPressed()    LevelsManager::DecreasePlayerLevelIndex, then ResetComponents
//                                (both refused whole while a finish runs, as restart is: the index stays)
//   OnSettingsButtonPressed()    the settings screen becomes active exactly when it was not active
//
// Seams: the first-session flag comes from the SDK (until it is given, no tutorial is shown). The target
// pictures go straight to the target-shape images; their TargetShapePanels only animate them.
// Scene data: the references below. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/BandsPanel.h"
#include "game/ui/HintButton.h"
#include "game/ui/LevelTextArea.h"
#include "game/ui/ResultsPanel.h"

namespace Gameplay {
class GameplayController;
class LevelsManager;
}  // namespace Gameplay

namespace UI {

class UIController : public engine::Component {
public:
    engine::Ref<Gameplay::GameplayController> gameplayController;
    engine::Ref<LevelTextArea> levelTextArea;
    engine::Ref<LevelTextArea> levelTextArea_NoProgress;
    engine::Ref<Gameplay::LevelsManager> levelsManager;
    engine::Ref<ResultsPanel> resultsPanel;
    engine::Ref<BandsPanel> bandsPanel;
    engine::Ref<engine::Image> targetShapePanel;
    engine::Ref<engine::Image> targetShapePanel_Demo;
    engine::Ref<engine::Image> targetShapePanel_NoProgress;
    engine::Ref<engine::GameObject> settingsScreen;
    std::string tutorialCanvasTemplate;
    engine::Ref<HintButton> hintButton;

    // Whether this run is the first session after installation (the SDK's flag); none: never.
    static void SetFirstSessionSource(std::function<bool()> source) { firstSession_ = std::move(source); }
    static bool IsFirstSession() { return firstSession_ && firstSession_(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize(int moveCount, const std::shared_ptr<engine::Sprite>& target, int spongeIndex);
    void OnBandSpend();
    void IncreaseBandAmount(int n);
    void OnLevelSuccessful() {}
    void OnUndoButtonPressed();
    void OnRestartButtonPressed();
    void OnNextLevelButtonPressed();
    void OnPreviousButtonPressed();
    void OnSettingsButtonPressed();

private:
    Gameplay::GameplayController& Flow() const;
    Gameplay::LevelsManager& Levels() const;

    static inline std::function<bool()> firstSession_;

    engine::EventToken next_;
    engine::EventToken previous_;
};

}  // namespace UI
