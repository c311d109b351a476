#pragma once
// A component that plays sounds: one main sound (the clip) and any number of one-shots over it.
//
//   Clip / SetClip          what Play plays; changing it leaves what plays alone
//   Volume / SetVolume      0..1 (clamped), default 1; applies at once to what plays, one-shots included
//   Play()                  the clip from its start, replacing the main sound playing; one-shots go on.
//                           Without a clip: nothing
//   PlayOneShot(clip, volumeScale)   the clip over whatever plays, at Volume() x volumeScale; a null clip
//                           is refused with a warning line
//   Stop()                  ends every sound of this source
//   IsPlaying()             true while a sound of this source has time left
//
// A sound lasts its clip's length on the world's real-time clock (RealtimeSinceStartup: time scale does
// not slow sounds), heard or not: without an output device (AudioOutput.h) the source behaves the same,
// silently. Playing needs the component active and enabled (else a warning line and nothing plays);
// disabling it stops its sounds.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    struct Sound {
        AudioMixer::VoiceId voice = 0;  // 0 while no device plays it
        double endsAt = 0.0;
        float volumeScale = 1.0f;
    };

    double Now() const;
    bool CanPlay(const char* call) const;
    Sound StartSound(const std::shared_ptr<AudioClip>& clip, float volumeScale) const;
    static void Silence(const Sound& sound);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
};

}  // namespace engine
