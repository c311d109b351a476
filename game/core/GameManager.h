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
// Seam: the advertisement controller and then the analytics bridge (which receives it) are created here,
// in that order, once the SDK issue brings them; their level-event handlers then run ads first.
// Scene data: gameplayController (the scene's GameplayController::Instance when not wired). Main thread only.

#include "engine/core/Ref.h"
#include "foundation/singletons/SceneSingleton.h"

namespace Gameplay {
class GameplayController;
}

class GameManager : public Helper::Patterns::Singleton::SceneSingleton<GameManager> {
public:
    static constexpr int kTargetFrameRate = 60;

    engine::Ref<Gameplay::GameplayController> gameplayController;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
