// The game's remote settings: line N of the input is the remote text of the N-th key the game reads
// (missing lines read as a missing key), against the shipped level count and skin count.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "game/core/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    const std::vector<std::string_view> lines = fuzz::Lines(fuzz::AsText(data, size));
    std::size_t asked = 0;
    Gameplay::GameSettings::ResetToDefaults();
    Gameplay::GameSettings::ReadRemoteConfig(
        [&](std::string_view) { return asked < lines.size() ? std::string(lines[asked++]) : std::string(); },
        [](const std::string&) {}, {.levelCount = 97, .authoredSkinCount = 6});
    Gameplay::GameSettings::ResetToDefaults();
    fuzz::CheckLogLines(log);
    return 0;
}
