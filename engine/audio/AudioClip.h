#pragma once
// A sound in memory: 16-bit PCM samples, mono or stereo, at a sample rate. Shared through std::shared_ptr
// (a playing sound keeps its clip alive).
//
//   LoadWav(path, error)       reads a RIFF/WAVE file of 16-bit PCM, one or two channels; nullptr (an
//                              error line, and the reason in *error when given) for anything else
//   FromWav(bytes, name, error)  the same from bytes in memory
//   Create(name, channels, frequency, samples)   from interleaved samples; nullptr for 0 or more than 2
//                              channels, a rate below 1 or a sample count that is not a whole number of
//                              frames
//   Name / Channels / Frequency (samples per second) / Samples (per channel) / Length (seconds) / Data
//
// A file is refused, with a reason naming what is wrong, when its header is not RIFF/WAVE, a chunk runs
// past the end of the file, the format chunk is missing, short or comes after the data, the encoding is
// not integer PCM, the sample size is not 16 bits, the channel count is not 1 or 2, the rate is 0, the
// block size does not match, or the data is not a whole number of frames. Chunks other than the format
// and data chunks are skipped.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Frames: samples per channel.
    std::size_t Samples() const { return data_.size() / static_cast<std::size_t>(channels_); }
    float Length() const { return static_cast<float>(LengthSeconds()); }
    double LengthSeconds() const { return static_cast<double>(Samples()) / frequency_; }
    // Interleaved: left, right, left, ... for stereo.
    std::span<const std::int16_t> Data() const { return data_; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);
    // `source` names the file in the error line (the clip's name when empty).
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             const std::string& source, std::string* error);

    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> data_;
};

}  // namespace engine
