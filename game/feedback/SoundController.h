#pragma once
// The game's sound effects, all on one audio source, behind a persisted on/off switch (a scene singleton of
// the game scene).
//
// Switch
//   Enabled()                 the stored int under EnabledKey equals 1; a missing entry is first stored as
//                             GameSettings::IsSoundEnabled (1 or 0, without an explicit save), so later
//                             remote values do not change a stored switch
//   SetEnabled(on)            stores 1 or 0 (without an explicit save); turning it on plays the jump sound
//                             as a confirmation
//
// Sounds (each only while Enabled(); volume 1; each play replaces what the source was playing):
//   PlayBandReleaseSound()    the next clip of `snaps` in turn (0, 1, 2, 0, ... for the scene's life); an
//                             empty list plays nothing
//   PlaySpongeDropSound()     spongeDrop: the sponge lands after its fall
//   PlaySpongeJumpSound()     spongeJump: the sponge jumps after the stamp; the switch's confirmation
//   PlayStampSound()          stamp: the stamp hits the sponge
//
// Scene data: audioSource, the clips (assets/audio). A missing source or clip plays nothing. Main thread
// only.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/SceneSingleton.h"

namespace Gameplay {

class SoundController : public Helper::Patterns::Singleton::SceneSingleton<SoundController> {
public:
    static constexpr const char* EnabledKey = "SoundEnabledKey";

    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> spongeDrop;
    std::shared_ptr<engine::AudioClip> spongeJump;
    std::shared_ptr<engine::AudioClip> stamp;
    std::vector<std::shared_ptr<engine::AudioClip>> snaps;

    static bool Enabled();
    static void SetEnabled(bool on);

    void PlayBandReleaseSound();
    void PlaySpongeDropSound();
    void PlaySpongeJumpSound();
    void PlayStampSound();

    int CurrentSnapSoundIndex() const { return currentSnapSoundIndex_; }

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    int currentSnapSoundIndex_ = 0;
};

}  // namespace Gameplay
