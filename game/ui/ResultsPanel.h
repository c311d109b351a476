#pragma once
// The results after a finish: the level-passed or the failure area (a panel of the panel framework).
//
//   init message        subscribes to GameplayEvents::OnLevelStarted, OnLevelSuccessful and OnLevelFailed;
//                       destruction (after the framework's own) removes them. The open message does nothing
//   OnLevelStarted      closes the panel; opens still waiting from the last attempt are dropped
//   OnLevelSuccessful   2 s later: opens, LevelCompleteArea::Activate, LevelFailArea::Deactivate
//   OnLevelFailed       0.4 s later: opens, LevelCompleteArea::Deactivate, LevelFailArea::Activate
// With the level flow's timings a win's result shows from 2 s to 3.5 s after the finish, a failure's from
// 0.4 s to 1.2 s; the next set-up closes it.
//
// Scene data: levelCompleteArea, levelFailArea. Delays are game time. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelManager.h"  // Panel::Manager() needs the complete type
#include "game/mechanics/TimedSteps.h"
#include "game/ui/LevelCompleteArea.h"
#include "game/ui/LevelFailArea.h"

namespace UI {

class ResultsPanel : public engine::panels::Panel {
public:
    static constexpr float kSuccessDelay = 2.0f;
    static constexpr float kFailDelay = 0.4f;

    engine::Ref<LevelCompleteArea> levelCompleteArea;
    engine::Ref<LevelFailArea> levelFailArea;

    void OnDestroy() override;

protected:
    void OnInit() override;

private:
    void OnLevelStarted();
    void OnLevelSuccessful();
    void OnLevelFailed();

    engine::EventToken started_;
    engine::EventToken successful_;
    engine::EventToken failed_;
    Gameplay::TimedSteps steps_;
};

// The panel framework's root panel of the HUD: no behaviour of its own.
class RootPanel : public engine::panels::Panel {};

}  // namespace UI
