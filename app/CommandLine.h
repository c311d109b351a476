#pragma once
// The game executable's command line.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::optional<long> frames;   // quit after this many frames; run until closed when absent
    std::string dataDir;          // where the preference store lives; the user's data directory when empty
    bool help = false;
    std::string error;            // set when the arguments could not be read
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
