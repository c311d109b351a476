/*
 * Owns the process's one output device and joins it to the shared mixer. Open starts SDL's audio
 * subsystem, opens the device and unpauses it; from then on SDL's audio thread calls FillBuffer,
 * which has the mixer render into SDL's buffer. The device record and the mixer are function-local
 * statics, and a device id of 0 is what every method reads as closed. Close undoes Open in reverse
 * and then drops the voices.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/log/Logger.h"

namespace engine {

namespace {

struct Device {
    SDL_AudioDeviceID id = 0;
    int frequency = 0;
    int channels = 0;
};

Device& Current() {
    static Device device;
    return device;
}

void FillBuffer(void* /*userdata*/, Uint8* stream, int length) {
    const Device& device = Current();
    // SDL gives the length in bytes, while the mixer wants samples: 1024 stereo frames are 8192
    // bytes, so 2048 floats.
    const std::span<float> out(reinterpret_cast<float*>(stream),
                               static_cast<std::size_t>(length) / sizeof(float));
    AudioOutput::Mixer().Render(out, device.channels, device.frequency);
}

}  // namespace

AudioMixer& AudioOutput::Mixer() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioOutput::Open(const AudioOutputSettings& settings) {
    Device& device = Current();
    if (device.id != 0)
        return true;
    // The driver is chosen when the subsystem starts; the hint goes back afterwards, so that a later
    // Open without a driver gets SDL's choice again.
    const char* hinted = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied, because SDL may free the hint's string once the hint is set again.
    const std::string previous = hinted != nullptr ? hinted : "";
    if (!settings.driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, settings.driver.c_str());
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!settings.driver.empty() && hinted != nullptr)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    else if (!settings.driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        Logger::Log(std::string("audio: no sound driver (") + SDL_GetError() + "); sounds are silent");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = settings.frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(settings.channels);
    wanted.samples = static_cast<Uint16>(settings.bufferFrames);
    wanted.callback = FillBuffer;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes.
    device.frequency = settings.frequency;
    // Frequency and channels are filled in before the device is unpaused, because the callback
    // reads them without a lock.
    device.channels = settings.channels;
    device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device.id == 0) {
        Logger::Log(std::string("audio: no output device (") + SDL_GetError() + "); sounds are silent");
        device = {};
        // Balances the SDL_InitSubSystem above, so a later Open starts from nothing again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    Logger::Log(std::string("audio: playing through \"") + (driver != nullptr ? driver : "?") + "\" at " +
                std::to_string(device.frequency) + " Hz");
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void AudioOutput::Close() {
    Device& device = Current();
    if (device.id == 0)
        return;
    SDL_CloseAudioDevice(device.id);  // waits for a callback that runs
    // Cleared only after the device is closed, since a running callback still reads these fields.
    device = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mixer().StopAll();
}

bool AudioOutput::IsOpen() {
    return Current().id != 0;
}

int AudioOutput::Frequency() {
    return Current().frequency;
}

int AudioOutput::Channels() {
    return Current().channels;
}

}  // namespace engine
