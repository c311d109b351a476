#pragma once
// Where the SDK's backends are: the game-config host, the analytics tracker host and the privacy site,
// read from a JSON settings file.
//
//   Endpoints::Instance()          the endpoints; empty hosts when the file is missing or is not an
//                                  endpoints file (every call to such a host then fails as unreachable)
//   Endpoints::SetFilePath(path)   where the file is (default "assets/VekoEndpoints.json", relative to the
//                                  working directory); forgets the cached endpoints (the command line, tests)
//   Endpoints::Use(endpoints)      installs endpoints as if loaded (tests)
//   Endpoints::Parse(json)         the endpoints of a JSON text, or nothing when it is not an endpoints file
//
// Every channel is TLS; there is no plaintext form. Production names a host and gets port 443 and the
// system's root certificates. A test may give "host:port" and a file of PEM root certificates to trust
// instead of the system's.
//
//   {
//     "gameConfigHost": "gameconfig.veko.example",          host, or host:port, or [IPv6]:port
//     "gameConfigRootCertificates": "/tmp/run/ca.pem",       optional: PEM file to trust instead
//     "trackerHost": "tracker.veko.example",
//     "trackerRootCertificates": "",
//     "privacySite": "https://privacy.veko.example"          pages "/privacy", "/consent", ... below it
//   }
//
// Every member is optional; a member of the wrong type, a port outside 1..65535 or a privacy site that is not
// an https address makes the file "not an endpoints file" (one error line). Any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veko {

struct Endpoint {
    std::string Host;
    int Port = 443;
    std::filesystem::path RootCertificatesFile;  // empty: the system's root certificates

    bool Empty() const { return Host.empty(); }
    // "host:port" as a channel target ("[::1]:8443" for an IPv6 address).
    std::string Target() const;
    // The PEM text to trust: empty (true) for the system's roots; false when the file cannot be read, so
    // a caller never falls back to other roots than the ones configured.
    bool ReadRootCertificates(std::string& pem) const;

    // "name", "name:port", "[v6]" or "[v6]:port"; nothing for an empty text, a bad port, or a character no
    // host has (a name takes letters, digits, '-', '.' and '_'; an address in brackets hex digits, ':', '.').
    static std::optional<Endpoint> FromText(std::string_view text);
};

class Endpoints {
public:
    Endpoint GameConfig;
    Endpoint Tracker;
    std::string PrivacySite;

    static const Endpoints& Instance();
    static void SetFilePath(std::filesystem::path path);
    static std::filesystem::path FilePath();
    static void Use(Endpoints endpoints);

    static std::optional<Endpoints> Parse(std::string_view json, std::string* whyNot = nullptr);

    static constexpr std::string_view kDefaultFilePath = "assets/VekoEndpoints.json";
};

}  // namespace veko
