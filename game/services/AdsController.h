#pragma once
// The game's pacing in front of the SDK's advertisements (VekoAds): an interstitial after a won level and,
// when the remote switch allows, after a lost one; a rewarded video watched for "Continue Level" skips the
// next level-end interstitial. One per game scene, made and owned by its root (GameManager).
//
//   made                       listens to GameplayController::OnLevelSuccessful, then OnLevelFailed
//   level won                  0.1 s later: the skip (when set and GameSettings::DontShowInterAfterRewarded),
//                              which clears it and shows nothing; otherwise GameSettings::AdDelayOnLevelEnd
//                              seconds more, then VekoAds::ShowInterstitial, whose completion raises
//                              OnInterShowedSuccessfully (the SDK completes also when it shows nothing)
//   level lost                 nothing unless GameSettings::ShowInterstitialOnFail; 0.1 s later the same
//                              skip, otherwise 1.3 s more and an interstitial without completion
//   ShowRewardedVideo(done, location)   VekoAds::ShowRewardedVideo for `location`; with the reward:
//                              "Continue Level" sets the skip, then OnRewardedWatchedSuccessfully; then
//                              done(reward) when given
//   OnWinScreenClosed()        clears the skip (with the switch on); nothing calls it
//   destroyed                  stops listening (failure first)
//
// Delays are game time on the timing service; a pending request is made even if a new level has begun.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Gameplay {

class AdsController {
public:
    static constexpr std::string_view kContinueLevelPlacement = "Continue Level";
    static constexpr float kFirstWaitSeconds = 0.1f;
    static constexpr float kFailInterstitialWaitSeconds = 1.3f;

    AdsController();
    ~AdsController();
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& location);
    void OnLevelSuccessful();
    void OnLevelFailed();
    void OnWinScreenClosed();

    bool IsWatchedRewarded() const { return *isWatchedRewarded_; }

    engine::Event<> OnRewardedWatchedSuccessfully;
    engine::Event<> OnInterShowedSuccessfully;
    engine::Event<> OnInterStarted;  // kept for listeners; nothing raises it

private:
    // Clears a set skip when the switch is on; true when this level end is skipped.
    bool TakeSkip();

    // Shared with pending delayed steps, which find the controller gone through it.
    std::shared_ptr<bool> isWatchedRewarded_ = std::make_shared<bool>(false);
    engine::EventToken successToken_;
    engine::EventToken failureToken_;
};

}  // namespace Gameplay
