/*
 * Turns events of the ads controller and of the level into calls on the analytics facade. The
 * constructor ties six handlers to their events and the destructor unties them through the kept
 * tokens. A level start stores the clock reading that the level end subtracts, and a win and a
 * loss share one reporting method. The interstitial count and the rewarded flag are updated before
 * the facade is looked up, so they advance even when there is none.
 */
#include "game/services/AnalyticsController.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/log/Logger.h"
#include "game/core/GameplayEvents.h"
#include "game/level/LevelsManager.h"
#include "game/services/AdsController.h"
#include "sdk/analytics/VekoAnalytics.h"

namespace Gameplay {

namespace {

// Looked up again at each use instead of being stored, and it may be null, so callers test the
// result before logging.
veko::VekoAnalytics* Analytics() {
    return veko::VekoAnalytics::Instance();
}

}  // namespace

AnalyticsController::AnalyticsController(AdsController& adsController)
    : totalShowedInterCount_(std::string(kInterCountKey), 0),
      isWatchedRewarded_(std::string(kWatchedRewardedKey), false),
      adsController_(adsController) {
    // The slot numbers are a contract with the destructor, which hands each token back to the
    // event it came from. The lambdas capture this, so none may outlive the object.
    tokens_[0] = adsController_.OnInterShowedSuccessfully.Subscribe(
        [this] { AdsController_OnInterShowedSuccessfully(); });
    tokens_[1] = adsController_.OnRewardedWatchedSuccessfully.Subscribe(
        [this] { AdsController_OnRewardedWatchedSuccessfully(); });
    tokens_[2] = GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    tokens_[3] = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
    tokens_[4] = GameplayEvents::OnLevelFailed.Subscribe([this] { OnLevelFailed(); });
    tokens_[5] = GameplayEvents::OnUndo.Subscribe([this] { OnUndo(); });
}

AnalyticsController::~AnalyticsController() {
    // The ads controller is held by reference and used here, so it must be destroyed after this
    // object.
    adsController_.OnInterShowedSuccessfully.Unsubscribe(tokens_[0]);
    adsController_.OnRewardedWatchedSuccessfully.Unsubscribe(tokens_[1]);
    GameplayEvents::OnLevelStarted.Unsubscribe(tokens_[2]);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(tokens_[3]);
    GameplayEvents::OnLevelFailed.Unsubscribe(tokens_[4]);
    GameplayEvents::OnUndo.Unsubscribe(tokens_[5]);
}

void AnalyticsController::OnLevelStarted() {
    // Taken before the facade check, so the level's duration is right even if the facade appears
    // only during the level.
    levelStartingTime_ = engine::Time::ScaledTime();
    if (veko::VekoAnalytics* analytics = Analytics())
        analytics->LogLevelEvent(LevelsManager::PlayerLevelIndex(), veko::LevelStatus::Start);
}

void AnalyticsController::LogLevelEnd(bool won) {
    // The subtraction runs in double and only the small result is narrowed: a level from 100000.0
    // to 100042.5 gives exactly 42.5, where float clock readings would already be coarse.
    const auto duration = static_cast<float>(engine::Time::ScaledTime() - levelStartingTime_);
    if (veko::VekoAnalytics* analytics = Analytics())
        analytics->LogLevelEvent(
            LevelsManager::PlayerLevelIndex(), LevelsManager::CurrentLevelID(),
            won ? veko::LevelStatus::Success : veko::LevelStatus::Fail, static_cast<double>(duration),
            {{"Accuracy", GameplayEvents::NoSnapAccuracy()}, {"Calculated Level Duration", duration}});
}

void AnalyticsController::OnLevelSuccessful() {
    LogLevelEnd(true);
}

void AnalyticsController::OnLevelFailed() {
    LogLevelEnd(false);
}

void AnalyticsController::OnUndo() {
    // The id is shifted by one here, so id 4 is sent as 5; the interstitial event sends
    // PlayerLevelIndex unshifted under the same parameter name.
    if (veko::VekoAnalytics* analytics = Analytics())
        analytics->LogGenericEventWithParams("Undo Button Pressed",
                                             {{"Player Level", LevelsManager::CurrentLevelID() + 1}});
}

void AnalyticsController::AdsController_OnInterShowedSuccessfully() {
    ++totalShowedInterCount_;
    if (veko::VekoAnalytics* analytics = Analytics())
        analytics->LogGenericEventWithParams("Inter showed successfully",
                                             {{"Player Level", LevelsManager::PlayerLevelIndex()}});
    engine::Logger::Log("AnalyticsController => inter_count: " +
                        std::to_string(totalShowedInterCount_.Value()));
}

void AnalyticsController::AdsController_OnRewardedWatchedSuccessfully() {
    if (isWatchedRewarded_.Value())
        return;
    // Set before sending, so the event is tried once and later videos stop at the check above.
    isWatchedRewarded_.SetValue(true);
    if (veko::VekoAnalytics* analytics = Analytics())
        analytics->LogGenericEvent("one_rewarded_watched_event");
    engine::Logger::Log("AnalyticsController => one_rewarded_watched_event");
}

}  // namespace Gameplay
