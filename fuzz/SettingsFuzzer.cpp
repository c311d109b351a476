// The SDK settings file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "sdk/core/Settings.h"

// Parses the whole input once as settings text, drops the result, then checks the captured log
// lines' length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    std::string whyNot;
    veko::Settings::Parse(fuzz::AsText(data, size), &whyNot);
    fuzz::CheckLogLines(log);
    return 0;
}
