/*
 * Tracks each sound by the clock time at which it ends and, when a device is open, by a mixer
 * voice that makes it heard. Play and PlayOneShot both go through StartSound, and IsPlaying
 * compares end times only, so it answers the same with or without a device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

double AudioSource::Now() const {
    return GetWorld().GetTime().RealtimeSinceStartup();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The voice gets the product of both factors: volume 0.5 with a one-shot scale of 0.8 plays at
    // 0.4.
    if (main_ && main_->voice != 0)
        AudioOutput::Mixer().SetVolume(main_->voice, volume_ * main_->volumeScale);
    for (const Sound& s : oneShots_) {
        if (s.voice != 0)
            AudioOutput::Mixer().SetVolume(s.voice, volume_ * s.volumeScale);
    }
}

bool AudioSource::CanPlay(const char* call) const {
    if (IsActiveAndEnabled())
        return true;
    Logger::Warning(std::string("AudioSource on \"") + Name() + "\": " + call +
                    " on a disabled or inactive source plays nothing");
    return false;
}

AudioSource::Sound AudioSource::StartSound(const std::shared_ptr<AudioClip>& clip, float volumeScale) const {
    Sound sound;
    sound.volumeScale = volumeScale;
    sound.endsAt = Now() + clip->LengthSeconds();
    // Without a device the voice stays 0, and this sound remains silent even if a device opens
    // before it ends.
    if (AudioOutput::IsOpen())
        sound.voice = AudioOutput::Mixer().Start(clip, volume_ * volumeScale);
    return sound;
}

void AudioSource::Silence(const Sound& sound) {
    if (sound.voice != 0)
        AudioOutput::Mixer().Stop(sound.voice);
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play"))
        return;
    // The old voice must be stopped before main_ is overwritten, as its id is kept nowhere else.
    if (main_)
        Silence(*main_);
    main_ = StartSound(clip_, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Logger::Warning(std::string("AudioSource on \"") + Name() + "\": PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot"))
        return;
    const double now = Now();
    // Finished one-shots are removed here, so the list does not grow with every shot fired.
    std::erase_if(oneShots_, [now](const Sound& s) { return s.endsAt <= now; });
    oneShots_.push_back(StartSound(clip, std::max(volumeScale, 0.0f)));
}

void AudioSource::Stop() {
    if (main_)
        Silence(*main_);
    main_.reset();
    for (const Sound& s : oneShots_)
        Silence(s);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const double now = Now();
    if (main_ && main_->endsAt > now)
        return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const Sound& s) { return s.endsAt > now; });
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
