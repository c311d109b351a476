/*
 * Mixes the playing voices into a float buffer, resampling each clip to the output rate. Start
 * adds a voice, and successive Render calls move it along from where the last one stopped until it
 * reaches its clip's end and is dropped. One mutex guards the voice list, so the other calls wait
 * while a Render is mixing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float Unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float SampleAt(const AudioClip& clip, std::size_t frame, int channel) {
    const std::size_t index =
        frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel);
    // Maps 16-bit samples to the range from -1 to just below 1.
    return static_cast<float>(clip.Data()[index]) / 32768.0f;
}

}  // namespace

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float volume) {
    // An empty clip gets no voice, so Render can rely on length - 1 not wrapping.
    if (!clip || clip->Samples() == 0)
        return 0;
    const std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    voices_.push_back({id, std::move(clip), 0.0, Unit(volume)});
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == id)
            v.volume = Unit(volume);
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

std::size_t AudioMixer::VoiceCount() const {
    const std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Render(std::span<float> out, int channels, int frequency) {
    // Cleared before the argument check, so an unusable format still yields silence.
    std::fill(out.begin(), out.end(), 0.0f);
    if (channels < 1 || frequency < 1)
        return;
    const std::size_t width = static_cast<std::size_t>(channels);
    const std::size_t frames = out.size() / width;
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        const AudioClip& clip = *voice.clip;
        const std::size_t length = clip.Samples();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5, so
        // position 2.5 gives the midpoint of frames 2 and 3.
        const double step = static_cast<double>(clip.Frequency()) / frequency;
        for (std::size_t f = 0; f < frames; ++f) {
            const auto index = static_cast<std::size_t>(voice.position);
            if (index >= length)
                break;
            const float frac = static_cast<float>(voice.position - static_cast<double>(index));
            // The last frame has no successor and blends with itself.
            const std::size_t next = std::min(index + 1, length - 1);
            float left = Mathf::LerpUnclamped(SampleAt(clip, index, 0), SampleAt(clip, next, 0), frac);
            float right = left;
            if (clip.Channels() == 2)
                right = Mathf::LerpUnclamped(SampleAt(clip, index, 1), SampleAt(clip, next, 1), frac);
            left *= voice.volume;
            right *= voice.volume;
            float* frame = &out[f * width];
            if (channels == 1) {
                // The average keeps a mono clip at its own level, as both sides are equal.
                frame[0] += 0.5f * (left + right);
            } else {
                // With more than two output channels, the rest stay silent.
                frame[0] += left;
                frame[1] += right;
            }
            voice.position += step;
        }
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return static_cast<std::size_t>(v.position) >= v.clip->Samples(); });
    // Clamped only after all voices are summed: 0.75 + 0.75 - 0.6 gives 0.9, where clamping after
    // each voice would give 0.4.
    for (float& s : out)
        s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
