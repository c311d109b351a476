#pragma once
// The game executable's command line.
//
//   ParseCommandLine(args)   the options; `error` says what was wrong (the first problem found)
//   UsageText()              the --help text
//
// Rules beyond each flag's own value: --screenshot-frame needs --screenshot; with --frames as well, the
// screenshot frame must be one of the frames run. Values may not be empty.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
    int width = 540;
    int height = 960;
    bool operator==(const WindowSize&) const = default;
};

struct CommandLine {
    bool headless = false;
    std::optional<long> frames;    // quit after this many frames; run until closed when absent
    bool fixedStep = false;        // game time moves 1/60 s a frame instead of following the wall clock
    std::string dataDir;           // where the preference store lives; the user's data directory when empty
    std::string settingsFile;      // the SDK settings file instead of the one under assets/
    std::string remoteConfigFile;  // remote configuration values the app-services stand-in answers with
    std::string inputScriptFile;   // pointer and key events to play (InputScriptFile.h)
    std::string screenshotFile;    // write this frame's picture as PNG
    long screenshotFrame = 2;      // the frame to capture: by default the first that shows the first scene
    std::optional<WindowSize> window;  // window size in points; headless, the screen size in pixels
    bool help = false;
    std::string error;  // set when the arguments could not be read
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
