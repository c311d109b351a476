/*
 * Picks a clip, checks the persisted switch and plays the clip through one shared source. The
 * public play methods all end in Play(), which does the null checks.
 */
#include "game/feedback/SoundController.h"

#include "engine/prefs/Prefs.h"
#include "game/core/GameSettings.h"

namespace Gameplay {

bool SoundController::Enabled() {
    if (!engine::Prefs::HasKey(EnabledKey))
        engine::Prefs::SetInt(EnabledKey, GameSettings::IsSoundEnabled ? 1 : 0);
    return engine::Prefs::GetInt(EnabledKey) == 1;
}

void SoundController::SetEnabled(bool on) {
    engine::Prefs::SetInt(EnabledKey, on ? 1 : 0);
    // Must follow the store: PlaySpongeJumpSound reads the switch again and would stay silent on
    // the old value.
    if (on)
        Instance().PlaySpongeJumpSound();
}

void SoundController::PlayBandReleaseSound() {
    if (!Enabled() || snaps.empty())
        return;
    // The counter itself is not wrapped: with three clips, a count of 4 picks index 1. Muted
    // releases return earlier and do not use up a turn.
    const std::size_t index = static_cast<std::size_t>(currentSnapSoundIndex_) % snaps.size();
    Play(snaps[index]);
    ++currentSnapSoundIndex_;
}

void SoundController::PlaySpongeDropSound() {
    if (Enabled())
        Play(spongeDrop);
}

void SoundController::PlaySpongeJumpSound() {
    if (Enabled())
        Play(spongeJump);
}

void SoundController::PlayStampSound() {
    if (Enabled())
        Play(stamp);
}

void SoundController::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || !clip)
        return;
    source->SetVolume(1.0f);
    source->SetClip(clip);
    source->Play();
}

}  // namespace Gameplay
