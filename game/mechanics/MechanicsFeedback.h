#pragma once
// The haptic and sound cues that the bands, the sponge and the stamp give, as one seam: the game's haptics
// and sound services answer them once they are installed; until then every cue is silent.
//
//   Current()              the installed feedback, or a silent one
//   Install(feedback)      makes `feedback` the one cues go to (not owned; nullptr: silent again)
//   ScopedInstall          installs for its lifetime and puts the previous one back (tests)
//
// Cues, with the moments they are given at:
//   StretchVibrate(id)              a band is created at touch-down (id: the band's instance id)
//   UpdateStretchVibrate(distance)  every frame a band is stretched: the stretch length clamped to 0..5, / 5
//   StopContinuousVibrations(id)    the band being stretched is given up
//   StopAllHaptics, then PlayBandReleaseSound, then SuccessVibrate    a valid band is released
//   LightVibrate / PlaySpongeDropSound   0.3 s / 0.4 s after the sponge begins its fall
//   PlaySpongeJumpSound             1.5 s after the sponge's stamp animation begins
//   PlayStampSound / StampVibrate   0.9 s / 1 s after the stamp begins
//
// Main thread only.

namespace Gameplay {

class MechanicsFeedback {
public:
    virtual ~MechanicsFeedback() = default;

    virtual void StretchVibrate(int /*id*/) {}
    virtual void UpdateStretchVibrate(float /*distance*/) {}
    virtual void StopContinuousVibrations(int /*id*/) {}
    virtual void StopAllHaptics() {}
    virtual void SuccessVibrate() {}
    virtual void LightVibrate() {}
    virtual void StampVibrate() {}

    virtual void PlayBandReleaseSound() {}
    virtual void PlaySpongeDropSound() {}
    virtual void PlaySpongeJumpSound() {}
    virtual void PlayStampSound() {}

    static MechanicsFeedback& Current();
    static void Install(MechanicsFeedback* feedback);

    class ScopedInstall {
    public:
        explicit ScopedInstall(MechanicsFeedback& feedback);
        ~ScopedInstall();
        ScopedInstall(const ScopedInstall&) = delete;
        ScopedInstall& operator=(const ScopedInstall&) = delete;

    private:
        MechanicsFeedback* previous_;
    };

private:
    static MechanicsFeedback* installed_;
};

}  // namespace Gameplay
