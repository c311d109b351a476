// The SDK endpoints file. A host it accepts must be one a channel can be opened to: a host name or an
// address, never a text that only fails inside gRPC.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "sdk/core/Endpoints.h"

namespace {

bool IsHostText(const std::string& host) {
    for (const char c : host) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' ||
                             c == '_' || c == ':' || c == '%';
        if (!allowed)
            return false;
    }
    return true;
}

void CheckEndpoint(const veko::Endpoint& endpoint) {
    if (endpoint.Empty())
        return;
    if (!IsHostText(endpoint.Host) || endpoint.Port < 1 || endpoint.Port > 65535) {
        std::fprintf(stderr, "accepted endpoint %s\n", endpoint.Target().c_str());
        std::abort();
    }
    veko::Endpoint::FromText(endpoint.Target());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    const std::string_view text = fuzz::AsText(data, size);
    std::string whyNot;
    if (const std::optional<veko::Endpoints> endpoints = veko::Endpoints::Parse(text, &whyNot)) {
        CheckEndpoint(endpoints->GameConfig);
        CheckEndpoint(endpoints->Tracker);
    }
    if (const std::optional<veko::Endpoint> endpoint = veko::Endpoint::FromText(text))
        endpoint->Target();
    fuzz::CheckLogLines(log);
    return 0;
}
