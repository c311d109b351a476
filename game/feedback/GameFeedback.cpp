/*
 * Passes each cue straight on and keeps no state. Haptics go to static functions, which apply the
 * on/off switch themselves where a pattern has one. Sounds look up the scene's SoundController at
 * each cue, so no reference into a scene is held between calls.
 */
#include "game/feedback/GameFeedback.h"

#include "game/feedback/SoundController.h"
#include "game/feedback/VibrationController.h"

namespace Gameplay {

using Core::VibrationController;

// Built at the first call; the address then stays the same, so an installed pointer to it does not
// go stale on a scene change.
GameFeedback& GameFeedback::Instance() {
    static GameFeedback instance;
    return instance;
}

void GameFeedback::StretchVibrate(int id) {
    VibrationController::StretchVibrate(id);
}

void GameFeedback::UpdateStretchVibrate(float distance) {
    VibrationController::UpdateStretchVibrate(distance);
}

void GameFeedback::StopContinuousVibrations(int id) {
    VibrationController::StopContinuousVibrations(id);
}

void GameFeedback::StopAllHaptics() {
    VibrationController::StopAllHaptics();
}

void GameFeedback::SuccessVibrate() {
    VibrationController::SuccessVibrate();
}

void GameFeedback::LightVibrate() {
    VibrationController::LightVibrate();
}

void GameFeedback::StampVibrate() {
    VibrationController::StampVibrate();
}

void GameFeedback::PlayBandReleaseSound() {
    SoundController::Instance().PlayBandReleaseSound();
}

void GameFeedback::PlaySpongeDropSound() {
    SoundController::Instance().PlaySpongeDropSound();
}

void GameFeedback::PlaySpongeJumpSound() {
    SoundController::Instance().PlaySpongeJumpSound();
}

void GameFeedback::PlayStampSound() {
    SoundController::Instance().PlayStampSound();
}

}  // namespace Gameplay
