// The offline store's list of event records: read, and written again when it reads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "sdk/analytics/events/EventJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    if (const std::optional<std::vector<veko::EventPtr>> events =
            veko::EventJson::ListFromText(fuzz::AsText(data, size)))
        veko::EventJson::ListFromText(veko::EventJson::ListToText(*events));
    fuzz::CheckLogLines(log);
    return 0;
}
