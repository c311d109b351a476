#pragma once
// The game's level and advertisement events as analytics calls on the SDK's analytics facade (VekoAnalytics).
// One per game scene, made by its root (GameManager) right after the AdsController it is given, so the ads'
// handlers of a level event run first.
//
//   level started      the start time (game time); level event: level = PlayerLevelIndex, Start
//   level won / lost   level event: progress = PlayerLevelIndex (after the win), level = CurrentLevelID,
//                      Success / Fail, the duration since the start, extras "Accuracy" (NoSnapAccuracy) and
//                      "Calculated Level Duration" (floats)
//   undo               "Undo Button Pressed" with "Player Level" = CurrentLevelID + 1
//   interstitial call completed (level won)   the stored count + 1; "Inter showed successfully" with
//                      "Player Level" = PlayerLevelIndex; the log line "AnalyticsController => inter_count:
//                      N"
//   rewarded video watched   once per install: "one_rewarded_watched_event" and its log line
//   destroyed          stops listening
//
// Stored: "AnalyticsController-_totalShowedInterCount" and "AnalyticsController-_isWatchedRewarded". Main
// thread only.

#include <string_view>

#include "engine/core/Event.h"
#include "foundation/prefs/SavedBool.h"
#include "foundation/prefs/SavedInt.h"

namespace Gameplay {

class AdsController;

class AnalyticsController {
public:
    static constexpr std::string_view kInterCountKey = "AnalyticsController-_totalShowedInterCount";
    static constexpr std::string_view kWatchedRewardedKey = "AnalyticsController-_isWatchedRewarded";

    explicit AnalyticsController(AdsController& adsController);
    ~AnalyticsController();
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    void AdsController_OnInterShowedSuccessfully();
    void AdsController_OnRewardedWatchedSuccessfully();
    void OnLevelStarted();
    void OnLevelSuccessful();
    void OnLevelFailed();
    void OnUndo();

private:
    void LogLevelEnd(bool won);

    Helper::Variables::SavedInt totalShowedInterCount_;
    Core::Helper::SavedBool isWatchedRewarded_;
    AdsController& adsController_;
    double levelStartingTime_ = 0.0;  // game time of the current level's start
    engine::EventToken tokens_[6];
};

}  // namespace Gameplay
