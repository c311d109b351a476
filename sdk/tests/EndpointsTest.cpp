/*
 * Checks how a host text becomes a host, port and gRPC target, and how a JSON file becomes the
 * shared set of endpoints. SetFilePath chooses the file and Endpoints::Instance() gives the values
 * read from it, so a test sets the path first and then takes the reference. A file with any
 * invalid part yields no hosts at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/Endpoints.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using veko::Endpoint;
using veko::Endpoints;

class EndpointsTest : public sdk_test::SdkCoreTest {
protected:
    // The path is process-wide. The test of the shipped endpoints sets none and relies on the
    // default being back, not on a file in a temporary directory that has been deleted.
    ~EndpointsTest() override { Endpoints::SetFilePath(Endpoints::kDefaultFilePath); }
    test_support::TemporaryDirectory directory;
};

TEST(EndpointTest, HostTextsGiveTheirTargetAndPort443ByDefault) {
    struct Case {
        const char* text;
        const char* host;
        int port;
        const char* target;
    };
    // Host is kept without brackets and Target puts them back for IPv6, because the colons of ::1
    // would otherwise run into the one before the port.
    const Case cases[] = {
        {"gameconfig.veko.example", "gameconfig.veko.example", 443, "gameconfig.veko.example:443"},
        {"127.0.0.1:50051", "127.0.0.1", 50051, "127.0.0.1:50051"},
        {"[::1]:8443", "::1", 8443, "[::1]:8443"},
        {"[::1]", "::1", 443, "[::1]:443"},
        {"localhost:1", "localhost", 1, "localhost:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Endpoint> endpoint = Endpoint::FromText(c.text);
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->Host, c.host);
        EXPECT_EQ(endpoint->Port, c.port);
        EXPECT_EQ(endpoint->Target(), c.target);
    }
    // Ports run from 1 to 65535, so 0 and 65536 lie just outside. An IPv6 address needs its
    // brackets, and paths, spaces, zone names and bytes outside ASCII are refused.
    for (const char* bad :
         {"", "host:", "host:0", "host:65536", "host:44x", ":443", "::1", "[::1", "[]:5", "[::1]x", "<",
          "host<:443", "a b", "host/path", "[::1<]:443", "[fe80::1%eth0]", "h\xc3\xa9te"})
        EXPECT_FALSE(Endpoint::FromText(bad)) << bad;
}

TEST_F(EndpointsTest, ProductionHostsUse443AndTheSystemRoots) {
    Endpoints::SetFilePath(directory.Write("endpoints.json", R"({
        "gameConfigHost": "gameconfig.veko.example", "trackerHost": "tracker.veko.example",
        "privacySite": "https://privacy.veko.example"})"));
    const Endpoints& e = Endpoints::Instance();
    EXPECT_EQ(e.GameConfig.Target(), "gameconfig.veko.example:443");
    EXPECT_EQ(e.Tracker.Target(), "tracker.veko.example:443");
    EXPECT_EQ(e.PrivacySite, "https://privacy.veko.example");
    // Starts with text to show that success overwrites it. An empty result tells gRPC to use its
    // default roots.
    std::string pem = "stale";
    EXPECT_TRUE(e.GameConfig.ReadRootCertificates(pem));
    EXPECT_EQ(pem, "");
    // The same object comes back while the path is unchanged.
    EXPECT_EQ(&Endpoints::Instance(), &e);
}

TEST_F(EndpointsTest, ATestEndpointGivesHostPortAndItsOwnRoots) {
    const auto roots =
        directory.Write("ca.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    Endpoints::SetFilePath(directory.Write("endpoints.json", R"({"gameConfigHost": "127.0.0.1:50443",
        "gameConfigRootCertificates": ")" + roots.string() + R"(",
        "trackerHost": "127.0.0.1:50444", "trackerRootCertificates": "/nonexistent/ca.pem"})"));
    const Endpoints& e = Endpoints::Instance();
    EXPECT_EQ(e.GameConfig.Target(), "127.0.0.1:50443");
    std::string pem;
    EXPECT_TRUE(e.GameConfig.ReadRootCertificates(pem));
    EXPECT_EQ(pem.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    // Configured roots that cannot be read are a failure, never a fall-back to the system's.
    EXPECT_FALSE(e.Tracker.ReadRootCertificates(pem));
}

TEST_F(EndpointsTest, AMissingOrInvalidFileLeavesEveryHostEmpty) {
    // The first entry has a good host but a privacy site that is not https, and even that host
    // must not survive. 1e400 is too large for a double, and the 5000 nested arrays must end in a
    // refusal, not in an exhausted stack.
    const std::string files[] = {
        R"({"gameConfigHost": "gameconfig.veko.example", "privacySite": "http://privacy.veko.example"})",
        R"({"gameConfigHost": "gameconfig.veko.example:99999"})",
        R"({"trackerHost": 443})",
        "not json",
        R"({"trackerHost": "<"})",
        R"({"trackerHost": "tracker.veko.example", "privacySite": 1e400})",
        "{\"gameConfigHost\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 80));
        log.Clear();
        Endpoints::SetFilePath(directory.Write("endpoints.json", file));
        const Endpoints& e = Endpoints::Instance();
        EXPECT_TRUE(e.GameConfig.Empty());
        EXPECT_TRUE(e.Tracker.Empty());
        EXPECT_EQ(e.PrivacySite, "");
        // One error per bad file, although Instance is called just once here and its values are
        // read several times.
        ASSERT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
        EXPECT_TRUE(AnyLineContains("not an endpoints file"));
    }
    log.Clear();
    // An absent file also leaves the hosts empty but is not an error, so nothing is logged.
    Endpoints::SetFilePath(directory.Path() / "absent.json");
    EXPECT_TRUE(Endpoints::Instance().GameConfig.Empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EndpointsTest, TheShippedEndpointsNameProductionHosts) {
    const Endpoints& e = Endpoints::Instance();
    EXPECT_FALSE(e.GameConfig.Empty());
    EXPECT_EQ(e.GameConfig.Port, 443);
    EXPECT_TRUE(e.GameConfig.RootCertificatesFile.empty());
    EXPECT_FALSE(e.Tracker.Empty());
    EXPECT_EQ(e.PrivacySite.rfind("https://", 0), 0u);
}

}  // namespace
