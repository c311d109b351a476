#include "sdk/core/Endpoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/text/JsonText.h"
#include "sdk/core/KeptFileValue.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

KeptFileValue<Endpoints>& TheCache() {
    static auto* const cache =
        new KeptFileValue<Endpoints>(std::filesystem::path(Endpoints::kDefaultFilePath));
    return *cache;
}

bool ReadPort(std::string_view text, int& port) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > 65535)
        return false;
    port = value;
    return true;
}

// Letters, digits, '-', '.' and '_' (some registered names carry it); an address in brackets: hex digits,
// ':' and '.'. Anything else no host has, and gRPC would only fail on it later.
bool IsHostName(std::string_view host, bool bracketed) {
    const auto allowed = [bracketed](unsigned char c) {
        if (bracketed)
            return std::isxdigit(c) != 0 || c == ':' || c == '.';
        return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_';
    };
    return !host.empty() && std::all_of(host.begin(), host.end(), allowed);
}

}  // namespace

std::string Endpoint::Target() const {
    const bool ipv6 = Host.find(':') != std::string::npos;
    return (ipv6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
}

bool Endpoint::ReadRootCertificates(std::string& pem) const {
    pem.clear();
    if (RootCertificatesFile.empty())
        return true;
    std::ifstream file(RootCertificatesFile, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    pem = text.str();
    return !pem.empty();
}

std::optional<Endpoint> Endpoint::FromText(std::string_view text) {
    Endpoint endpoint;
    if (text.empty())
        return std::nullopt;
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos || close == 1)
            return std::nullopt;
        endpoint.Host = std::string(text.substr(1, close - 1));
        if (!IsHostName(endpoint.Host, true))
            return std::nullopt;
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && (rest.front() != ':' || !ReadPort(rest.substr(1), endpoint.Port)))
            return std::nullopt;
        return endpoint;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        endpoint.Host = std::string(text);
        return IsHostName(endpoint.Host, false) ? std::optional(endpoint) : std::nullopt;
    }
    // A bare IPv6 address has several colons and needs brackets to carry a port.
    if (text.find(':', colon + 1) != std::string_view::npos || colon == 0)
        return std::nullopt;
    endpoint.Host = std::string(text.substr(0, colon));
    if (!IsHostName(endpoint.Host, false) || !ReadPort(text.substr(colon + 1), endpoint.Port))
        return std::nullopt;
    return endpoint;
}

std::optional<Endpoints> Endpoints::Parse(std::string_view json, std::string* whyNot) {
    std::string reason;
    Endpoints endpoints;
    const nlohmann::json root = engine::JsonText::Parse(json, &reason).value_or(nlohmann::json());
    if (reason.empty() && !root.is_object())
        reason = "not a JSON object";

    auto text = [&](const char* name, std::string& out) {
        if (!reason.empty())
            return;
        const auto it = root.find(name);
        if (it == root.end() || it->is_null())
            return;
        if (!it->is_string()) {
            reason = std::string("\"") + name + "\" must be a text";
            return;
        }
        out = it->get<std::string>();
    };
    auto endpoint = [&](const char* hostName, const char* rootsName, Endpoint& out) {
        std::string host;
        std::string roots;
        text(hostName, host);
        text(rootsName, roots);
        if (!reason.empty() || host.empty())
            return;
        std::optional<Endpoint> parsed = Endpoint::FromText(host);
        if (!parsed) {
            reason = std::string("\"") + hostName + "\" must be a host, host:port or [address]:port";
            return;
        }
        parsed->RootCertificatesFile = roots;
        out = std::move(*parsed);
    };
    endpoint("gameConfigHost", "gameConfigRootCertificates", endpoints.GameConfig);
    endpoint("trackerHost", "trackerRootCertificates", endpoints.Tracker);
    text("privacySite", endpoints.PrivacySite);
    if (reason.empty() && !endpoints.PrivacySite.empty() && endpoints.PrivacySite.rfind("https://", 0) != 0)
        reason = "\"privacySite\" must be an https address";
    if (reason.empty())
        return endpoints;
    if (whyNot != nullptr)
        *whyNot = reason;
    return std::nullopt;
}

const Endpoints& Endpoints::Instance() {
    // A missing file gives empty endpoints; a file that is not an endpoints file too, with its error line.
    return TheCache().GetOr(
        [](const std::filesystem::path& path) -> std::optional<Endpoints> {
            std::ifstream file(path, std::ios::binary);
            if (!file)
                return std::nullopt;
            std::ostringstream text;
            text << file.rdbuf();
            std::string whyNot;
            std::optional<Endpoints> parsed = Parse(text.str(), &whyNot);
            if (!parsed)
                Log::Error("Ignoring " + path.string() + ": not an endpoints file, " + whyNot, "Endpoints");
            return parsed;
        },
        [] { return Endpoints(); });
}

void Endpoints::SetFilePath(std::filesystem::path path) {
    TheCache().SetPath(std::move(path));
}

std::filesystem::path Endpoints::FilePath() {
    return TheCache().Path();
}

void Endpoints::Use(Endpoints endpoints) {
    TheCache().Use(std::move(endpoints));
}

}  // namespace veko
