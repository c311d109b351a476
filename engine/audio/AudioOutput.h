#pragma once
// The sound card, through SDL2 audio. Until Open succeeds every sound is silent: sources keep their
// timing (AudioSource.h) and nothing is mixed, so headless runs and tests never need a device.
//
//   Open(settings)   opens the default output device with SDL's driver of choice, or settings.driver
//                    ("dummy" plays into nothing, for tests of this path); false, with a log line saying
//                    why, when there is no driver or device. Open again while open: true, unchanged
//   Close()          closes the device; what plays stops
//   IsOpen / Frequency / Channels   of the open device (0 when closed)
//   Mixer()          the voices the device plays (AudioMixer.h); sources start their sounds here
//
// Process-wide; Open and Close belong to the main thread.

#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

struct AudioOutputSettings {
    std::string driver;  // empty: SDL's choice (or the SDL_AUDIODRIVER environment variable)
    int frequency = 44100;
    int channels = 2;
    int bufferFrames = 1024;
};

class AudioOutput {
public:
    static bool Open(const AudioOutputSettings& settings = {});
    static void Close();
    static bool IsOpen();
    static int Frequency();
    static int Channels();
    static AudioMixer& Mixer();
};

}  // namespace engine
