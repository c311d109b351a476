// WAV clips, as the audio loader reads them from memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    std::string error;
    if (const auto clip = engine::AudioClip::FromWav(std::span<const std::uint8_t>(data, size), "fuzz", &error))
        clip->LengthSeconds();
    fuzz::CheckLogLines(log);
    return 0;
}
