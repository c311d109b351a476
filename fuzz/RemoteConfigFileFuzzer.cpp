// The remote-configuration values file of the app-services stand-in, as read by --remote-config.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/appservices/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    std::string whyNot;
    platform::appservices::RemoteConfig::ParseValues(fuzz::AsText(data, size), &whyNot);
    fuzz::CheckLogLines(log);
    return 0;
}
