// The stored player record ("Veko.AnalyticsUserData"). A record that reads must write a text that reads
// back as the same record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "sdk/analytics/data/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    try {
        const veko::UserData record = veko::UserData::FromJsonText(fuzz::AsText(data, size));
        const std::string written = record.ToJsonText();
        if (!(veko::UserData::FromJsonText(written) == record)) {
            std::fprintf(stderr, "the record changed on its way through %s\n", written.c_str());
            std::abort();
        }
    } catch (const veko::RecordJsonError&) {
        // Not a record: the caller's business.
    }
    fuzz::CheckLogLines(log);
    return 0;
}
