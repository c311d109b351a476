#pragma once
// The pacing rules: whether an interstitial may show now. Thresholds are read from the remote values at
// every decision; the little state below starts afresh with every run (nothing is persisted).
//
//   AreConditionsMet()            the decision, rules in this order; may start a rewarded video instead
//     1. rewarded grace           refused while now < last rewarded reward + "rewarded_grace_seconds"
//     2. interval                 refused while now <= last interstitial close + GetCurrentAdInterval()
//     3. lost-level pattern       after a lost level, "lose_inter_config" [i % n] == 0 vetoes (index + 1);
//                                 another entry allows, and the index moves on only when an interstitial
//                                 is available
//     4. rewarded instead         "rewarded_inter_config": once at least max(1, threshold) interstitials
//                                 were displayed since the last one and a rewarded video is loaded, after a
//                                 won level (or a lost one unvetoed when "rewarded_lose_config" is 1): the
//                                 rewarded video "sdk_interstitial" starts, the count restarts, refused
//     then: refused when vetoed, else allowed
//   GetCurrentAdInterval()        seconds: "interstitial_interval_seconds", or the staircase list chosen by
//                                 "ad_interval_config_id" (1 days since first open, 2 sessions, 3 lifetime
//                                 interstitials, 4 this session's interstitials); a bad list falls back
//   InterstitialDisplayed()       an interstitial closed: its time; the rewarded-instead count + 1
//   RewardedVideoDisplayed(done)  with the reward: its time (the grace starts); without: nothing
//   OnLevelSuccess()              status Success, lost-level index back to 0
//   OnLevelFailed()               status Fail
//
// Times are the engine's unscaled seconds (since the application started), so the first interstitial of
// a run waits one interval from the start. Every log line is at debug level. Main thread.

#include "sdk/core/LevelStatus.h"

namespace veko {

class VekoAds;

class AdConditions {
public:
    // Interval list kinds, the value of "ad_interval_config_id".
    enum class AdIntervalConfig {
        Default = 0,
        TimeBased = 1,
        SessionBased = 2,
        AdsBased = 3,
        SessionAdBased = 4
    };

    // `ads` answers the loaded tests and shows the rewarded video in the interstitial's place.
    explicit AdConditions(VekoAds& ads) : ads_(ads) {}

    bool AreConditionsMet();
    int GetCurrentAdInterval();
    void InterstitialDisplayed();
    void RewardedVideoDisplayed(bool completed);
    void OnLevelSuccess();
    void OnLevelFailed();

private:
    VekoAds& ads_;
    float lastInterstitialShownTime_ = 0.0f;
    float lastRewardedShownTime_ = 0.0f;
    int currentInterRewardedIndex_ = 0;
    int interImpressionsInRewardedInterval_ = 0;
    LevelStatus lastLevelStatus_ = LevelStatus::Start;
    int lastLoseLevelIndex_ = 0;
};

}  // namespace veko
