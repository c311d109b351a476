#pragma once
// Mixes the sounds that play into the output buffer. The output device's thread calls Render; the main
// thread starts, stops and changes voices. Every member is safe from any thread.
//
//   Start(clip, volume) -> id     a new voice from the clip's start; 0 for an empty clip
//   Stop(id) / StopAll()          an unknown or finished id is ignored
//   SetVolume(id, volume)         volume 0..1 (clamped), heard from the next buffer on
//   IsPlaying(id) / VoiceCount()
//   Render(out, channels, frequency)
//                                 overwrites `out` (interleaved frames) with the sum of every voice,
//                                 resampled linearly to `frequency`, clamped to -1..1; voices move on and
//                                 those that ended are dropped. A mono clip plays on every channel; a
//                                 stereo clip plays left and right (averaged on a mono output).

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume);
    void Stop(VoiceId id);
    void StopAll();
    void SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    std::size_t VoiceCount() const;

    void Render(std::span<float> out, int channels, int frequency);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in frames of the clip
        float volume = 1.0f;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
