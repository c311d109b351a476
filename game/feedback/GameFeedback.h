#pragma once
// Answers the mechanics' haptic and sound cues (MechanicsFeedback.h) with the game's services: haptics go
// to Core::VibrationController, sounds to the scene's SoundController.
//
//   Instance()   the one answering object; the game root installs it while it lives
//                (MechanicsFeedback::Install) and takes it out when it goes

#include "game/mechanics/MechanicsFeedback.h"

namespace Gameplay {

class GameFeedback final : public MechanicsFeedback {
public:
    static GameFeedback& Instance();

    void StretchVibrate(int id) override;
    void UpdateStretchVibrate(float distance) override;
    void StopContinuousVibrations(int id) override;
    void StopAllHaptics() override;
    void SuccessVibrate() override;
    void LightVibrate() override;
    void StampVibrate() override;

    void PlayBandReleaseSound() override;
    void PlaySpongeDropSound() override;
    void PlaySpongeJumpSound() override;
    void PlayStampSound() override;
};

}  // namespace Gameplay
