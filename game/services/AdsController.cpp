/*
 * Decides when ads follow a level's end and remembers a watched rewarded video that can cancel the
 * next interstitial. The level events start delayed steps; these hold weak pointers to the flag,
 * which thus also tells whether the controller still exists.
 */
#include "game/services/AdsController.h"

#include "foundation/timing/CoroutineManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameplayEvents.h"
#include "sdk/ads/VekoAds.h"

namespace Gameplay {

namespace {

using HolmGames::CoroutineSystem::CoroutineManager;

veko::VekoAds& Ads() {
    return veko::VekoAds::Instance();
}

}  // namespace

AdsController::AdsController() {
    successToken_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
    failureToken_ = GameplayEvents::OnLevelFailed.Subscribe([this] { OnLevelFailed(); });
}

// The events outlive the controller, so its handlers must be taken off before it goes.
AdsController::~AdsController() {
    GameplayEvents::OnLevelFailed.Unsubscribe(failureToken_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successToken_);
}

// Spends the flag: one rewarded video cancels one interstitial. With the setting off, the flag is
// left untouched.
bool AdsController::TakeSkip() {
    if (!*isWatchedRewarded_ || !GameSettings::DontShowInterAfterRewarded)
        return false;
    *isWatchedRewarded_ = false;
    return true;
}

void AdsController::OnLevelSuccessful() {
    // The delayed steps hold the flag, not the controller: the event below is raised only while it lives.
    const std::weak_ptr<bool> alive = isWatchedRewarded_;
    CoroutineManager::DoAfterGivenTime(kFirstWaitSeconds, [this, alive] {
        // The lifetime test has to come first, as TakeSkip reads members of the controller.
        if (alive.expired() || TakeSkip())
            return;
        // Showing the ad needs nothing from the controller, so only the callback tests its
        // lifetime.
        auto show = [this, alive] {
            Ads().ShowInterstitial([this, alive] {
                if (!alive.expired())
                    OnInterShowedSuccessfully.Raise();
            });
        };
        // A delayed action waits at least a frame; no delay means now.
        if (GameSettings::AdDelayOnLevelEnd > 0.0f)
            CoroutineManager::DoAfterGivenTime(GameSettings::AdDelayOnLevelEnd, std::move(show));
        else
            show();
    });
}

void AdsController::OnLevelFailed() {
    if (!GameSettings::ShowInterstitialOnFail)
        return;
    const std::weak_ptr<bool> alive = isWatchedRewarded_;
    CoroutineManager::DoAfterGivenTime(kFirstWaitSeconds, [this, alive] {
        if (alive.expired() || TakeSkip())
            return;
        // Captures nothing, so it may run after the controller is gone.
        CoroutineManager::DoAfterGivenTime(kFailInterstitialWaitSeconds, [] { Ads().ShowInterstitial(); });
    });
}

void AdsController::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& location) {
    const std::weak_ptr<bool> alive = isWatchedRewarded_;
    Ads().ShowRewardedVideo(
        [this, alive, onComplete = std::move(onComplete), location](bool rewarded) {
            // A controller destroyed during the video loses its flag and event, but the caller
            // below still gets the result.
            if (rewarded && !alive.expired()) {
                // Rewards from other placements raise the event without cancelling an
                // interstitial.
                if (location == kContinueLevelPlacement)
                    *isWatchedRewarded_ = true;
                OnRewardedWatchedSuccessfully.Raise();
            }
            if (onComplete)
                onComplete(rewarded);
        },
        location);
}

// Drops an unspent skip, so it does not carry over into a later level.
void AdsController::OnWinScreenClosed() {
    if (*isWatchedRewarded_ && GameSettings::DontShowInterAfterRewarded)
        *isWatchedRewarded_ = false;
}

}  // namespace Gameplay
