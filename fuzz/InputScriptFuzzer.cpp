// The --input-script file, read and then played for ten seconds of frames at 60 frames a second, as the
// game's frame loop takes its due events.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/InputScriptFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    std::string whyNot;
    std::optional<engine::InputScript> script = app::ParseInputScript(fuzz::AsText(data, size), &whyNot);
    if (script) {
        constexpr int kFrames = 600;
        for (int frame = 1; frame <= kFrames && !script->Empty(); ++frame)
            script->TakeDue(frame, frame / 60.0);
    }
    fuzz::CheckLogLines(log);
    return 0;
}
