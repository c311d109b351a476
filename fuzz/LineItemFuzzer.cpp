// The line-item records the native ad plugin sends with a fill or a failure, read as the analytics facade
// reads them.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzInput.h"
#include "sdk/config/StepbackRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    try {
        const nlohmann::json json = nlohmann::json::parse(fuzz::AsText(data, size));
        const auto fill = json.get<veko::StepbackFillEvent>();
        nlohmann::json written = fill;
        json.get<veko::StepbackAdLoad>();
    } catch (const nlohmann::json::exception&) {
        // Not a line item: logged and dropped by the facade.
    }
    fuzz::CheckLogLines(log);
    return 0;
}
