#pragma once
// The root of the game scene "Game" (a scene singleton).
//
//   created    registers as the scene's instance; the game does not run in the background; 60 frames a
//              second; starts the in-game debug console (DebugConsole::Init), enables its trigger and shows
//              DebugOptions in it; the game's haptics and sounds answer the mechanics' cues from now on
//              (GameFeedback, until the root is destroyed)
//   enabled    GameplayController::Initialize: the first level is built and the first OnLevelStarted
//              raised while the root is being enabled (a component enabled later misses it), so the scene
//              builder makes the root last
//   no pause handling of its own
//
//   AdsController / Analytics()   the game's advertisement pacing and its analytics bridge, made in that
//              order when the root is created (so the ads' level-event handlers run first) and gone with it
// Scene data: gameplayController (the scene's GameplayController::Instance when not wired). Main thread only.

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/singletons/SceneSingleton.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"

namespace Gameplay {
class GameplayController;
}

class GameManager : public Helper::Patterns::Singleton::SceneSingleton<GameManager> {
public:
    static constexpr int kTargetFrameRate = 60;

    engine::Ref<Gameplay::GameplayController> gameplayController;
    std::unique_ptr<Gameplay::AdsController> AdsController;

    Gameplay::AnalyticsController* Analytics() const { return analyticsController_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Gameplay::AnalyticsController> analyticsController_;
};
