#include "game/core/GameManager.h"

#include "engine/console/DebugConsole.h"
#include "engine/core/Time.h"
#include "game/core/GameplayController.h"
#include "game/debug/DebugOptions.h"
#include "game/feedback/GameFeedback.h"

void GameManager::Awake() {
    SceneSingleton::Awake();
    engine::Time::SetRunInBackground(false);
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    engine::console::DebugConsole& console = engine::console::DebugConsole::Init();
    console.Trigger().SetEnabled(true);
    console.Options().Add(DebugOptions::Current());  // once per process: a second add changes nothing
    Gameplay::MechanicsFeedback::Install(&Gameplay::GameFeedback::Instance());
    AdsController = std::make_unique<Gameplay::AdsController>();
    analyticsController_ = std::make_unique<Gameplay::AnalyticsController>(*AdsController);
}

void GameManager::OnEnable() {
    if (Gameplay::GameplayController* flow = gameplayController.Get())
        flow->Initialize();
    else
        Gameplay::GameplayController::Instance().Initialize();
}

void GameManager::OnDestroy() {
    analyticsController_.reset();  // it listens to the ads controller
    AdsController.reset();
    // Only our own: a test may have put its recorder in since.
    if (&Gameplay::MechanicsFeedback::Current() == &Gameplay::GameFeedback::Instance())
        Gameplay::MechanicsFeedback::Install(nullptr);
}
