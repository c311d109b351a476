// The TLS test server with generated service bases, called through the generated stubs over the
// test channel: answers, refusals, status failures, stalls past the deadline, and a server going away.

#include <grpc/grpc_security_constants.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/postinit/v1/services/postinit.grpc.pb.h"
#include "tests/support/StallGate.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsChannel.h"
#include "tests/support/TlsTestServer.h"

namespace {

using namespace std::chrono_literals;
using gameconfig::v6::config::services::ConfigService;
using gameconfig::v6::config::services::GetConfigRequest;
using Config = gameconfig::v6::config::resources::Config;
namespace postinit = gameconfig::v1::postinit::services;
using test_support::MakeTlsChannel;
using test_support::StallGate;
using test_support::TestCertificates;
using test_support::TlsTestServer;

// Runs real calls from a gRPC client to an in-process TlsTestServer and judges what the client
// sees. The fixture hosts two services and starts the server; a test picks a Behaviour for
// ConfigAnswers, calls through Get, and reads status, answer, security type and duration from the
// Outcome. Handlers run on gRPC's threads, so they share only atomics and the StallGate with the
// test. Tests that stall a call make it on a second thread and wait until its handler has entered
// the gate before they release it or stop the server.
enum class Behaviour { Answer, Fail, Stall };

// Answers Get with the request's game id echoed back, fails it, or stalls it on the gate.
class ConfigAnswers final : public ConfigService::Service {
public:
    explicit ConfigAnswers(StallGate& gate) : gate_(gate) {}

    void Set(Behaviour behaviour) { behaviour_ = behaviour; }
    int Calls() const { return calls_; }

    grpc::Status Get(grpc::ServerContext* context, const GetConfigRequest* request, Config* answer) override {
        // Counted before the behaviour is chosen, so failed and stalled calls count too, while a
        // call that never reaches the handler does not.
        ++calls_;
        // Read once per call: a Set during a stall affects later calls, not the one that is
        // waiting.
        switch (behaviour_.load()) {
            case Behaviour::Answer:
                break;
            case Behaviour::Fail:
                return {grpc::StatusCode::RESOURCE_EXHAUSTED, "quota spent"};
            case Behaviour::Stall:
                // False means the wait ended without a release, as when the call is cancelled.
                // After a release the call goes on to the normal answer.
                if (!gate_.Wait(*context)) {
                    return grpc::Status::CANCELLED;
                }
                break;
        }
        (*answer->mutable_game()->mutable_values())["game_id"] = request->game_id();
        return grpc::Status::OK;
    }

private:
    StallGate& gate_;
    // Written by the test's thread while handlers read it on others, hence atomic.
    std::atomic<Behaviour> behaviour_{Behaviour::Answer};
    std::atomic<int> calls_{0};
};

class PostInitAnswers final : public postinit::PostInitService::Service {
public:
    grpc::Status PostInit(grpc::ServerContext*, const postinit::PostInitRequest*,
                          postinit::Nothing*) override {
        return grpc::Status::OK;
    }
};

struct Outcome {
    grpc::Status status;
    Config answer;
    std::string securityType;  // of the connection the call went over; empty when none was made
    std::chrono::steady_clock::duration took{};
};

// Makes one blocking call on `channel` and gathers what the client can observe. The stub and
// context are new each time, since a ClientContext serves a single call.
Outcome Get(const std::shared_ptr<grpc::Channel>& channel, std::chrono::milliseconds deadline,
            bool waitForReady = false) {
    const auto stub = ConfigService::NewStub(channel);
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + deadline);
    // Without this a call fails at once with UNAVAILABLE when the channel cannot connect; with it
    // the call waits for a connection until the deadline.
    context.set_wait_for_ready(waitForReady);
    GetConfigRequest request;
    request.set_game_id("g-42");
    Outcome outcome;
    // The steady clock is immune to clock changes, unlike the system clock that the deadline above
    // is given in.
    const auto start = std::chrono::steady_clock::now();
    outcome.status = stub->Get(&context, request, &outcome.answer);
    outcome.took = std::chrono::steady_clock::now() - start;
    // Read after the call, when the connection it used is known. If there is no auth context,
    // securityType stays empty.
    if (const auto auth = context.auth_context()) {
        for (const auto& value : auth->FindPropertyValues(GRPC_TRANSPORT_SECURITY_TYPE_PROPERTY_NAME)) {
            outcome.securityType.assign(value.data(), value.size());
        }
    }
    return outcome;
}

// Gives an empty string when the answer has no game id, as after a failed call, so a comparison
// with "g-42" fails cleanly.
std::string GameIdOf(const Outcome& outcome) {
    const auto& values = outcome.answer.game().values();
    const auto found = values.find("game_id");
    return found == values.end() ? "" : found->second;
}

class TlsTestServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hosting comes before Start because a service is served from the next Start on.
        server_.Host(config_);
        server_.Host(postInit_);
        server_.Start();
        ASSERT_GT(server_.Port(), 0);
    }

    std::shared_ptr<grpc::Channel> TrustingChannel() const {
        return MakeTlsChannel(server_.Address(), certificates_.CaCertificatePem());
    }

    // The order of these members matters. They are destroyed in reverse, so the server stops
    // first, while the services and the gate its handlers use still exist; `gate_` also has to
    // precede `config_`, which is built from it.
    TestCertificates certificates_;
    StallGate gate_;
    ConfigAnswers config_{gate_};
    PostInitAnswers postInit_;
    TlsTestServer server_{certificates_};
};

TEST_F(TlsTestServerTest, AnswersOverTlsOnBothNamesOfTheCertificate) {
    for (const std::string& address : {server_.Address(), server_.LocalhostAddress()}) {
        SCOPED_TRACE(address);
        const auto channel = MakeTlsChannel(address, certificates_.CaCertificatePem());
        const Outcome outcome = Get(channel, 2000ms);
        ASSERT_TRUE(outcome.status.ok()) << outcome.status.error_message();
        EXPECT_EQ(GameIdOf(outcome), "g-42");
        EXPECT_EQ(outcome.securityType, "ssl");

        // A second service on the same server and channel.
        const auto postInit = postinit::PostInitService::NewStub(channel);
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 2s);
        postinit::Nothing nothing;
        EXPECT_TRUE(postInit->PostInit(&context, postinit::PostInitRequest(), &nothing).ok());
    }
    EXPECT_EQ(server_.Address(), "127.0.0.1:" + std::to_string(server_.Port()));
    EXPECT_EQ(server_.LocalhostAddress(), "localhost:" + std::to_string(server_.Port()));
    // One Get for each of the two addresses; the PostInit calls go to the other service and are
    // not counted here.
    EXPECT_EQ(config_.Calls(), 2);
}

TEST_F(TlsTestServerTest, ClientWithAnotherRootRefusesTheServer) {
    const auto channel = MakeTlsChannel(server_.Address(), certificates_.UntrustedCaCertificatePem());
    const Outcome outcome = Get(channel, 2000ms);
    EXPECT_EQ(outcome.status.error_code(), grpc::StatusCode::UNAVAILABLE) << outcome.status.error_message();
    // The handshake fails before any request is sent, so the handler is never entered.
    EXPECT_EQ(config_.Calls(), 0);

    // The refusal is the certificate's doing: the same server answers a client that trusts its CA.
    EXPECT_TRUE(Get(TrustingChannel(), 2000ms).status.ok());
}

TEST_F(TlsTestServerTest, HandlerFailureReachesTheClientAsItsStatus) {
    config_.Set(Behaviour::Fail);
    const Outcome outcome = Get(TrustingChannel(), 2000ms);
    EXPECT_EQ(outcome.status.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
    EXPECT_EQ(outcome.status.error_message(), "quota spent");
}

TEST_F(TlsTestServerTest, StalledHandlerRunsPastTheDeadlineAndStopStaysPrompt) {
    config_.Set(Behaviour::Stall);
    const auto channel = TrustingChannel();
    // Connected first: the 200 ms are the stalled handler's, not a slow machine's TLS handshake.
    ASSERT_TRUE(channel->WaitForConnected(std::chrono::system_clock::now() + 10s));

    const Outcome late = Get(channel, 200ms);
    EXPECT_EQ(late.status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
    // The two bounds show that the client waited for its deadline and was then let go, although
    // nobody released the gate.
    EXPECT_GE(late.took, 200ms);
    EXPECT_LT(late.took, 1500ms);
    EXPECT_EQ(gate_.Entered(), 1u);

    // A second call stalls with time to spare when the server is stopped under it.
    auto pending = std::async(std::launch::async, [&] { return Get(channel, 5000ms); });
    // The count is a running total: the late call was the first entry, so this one is the second.
    // If the assertion fails, the future's destructor still waits for the call, so the lambda's
    // reference to `channel` stays valid.
    ASSERT_TRUE(gate_.AwaitEntered(2, 2s));
    const auto stopStart = std::chrono::steady_clock::now();
    // The call has most of its 5000 ms left, so it is the 50 ms grace running out that ends it.
    server_.Stop(50ms);
    EXPECT_LT(std::chrono::steady_clock::now() - stopStart, 1s);
    EXPECT_FALSE(server_.Running());

    const Outcome cut = pending.get();
    EXPECT_FALSE(cut.status.ok());
    // Far below the call's own 5000 ms deadline, which shows that the stop cut it short.
    EXPECT_LT(cut.took, 2s);
    // Nobody opened the gate, so the handler left it through the cancellation.
    EXPECT_FALSE(gate_.Released());
}

TEST_F(TlsTestServerTest, ReleasedGateLetsTheStalledCallAnswer) {
    config_.Set(Behaviour::Stall);
    auto pending = std::async(std::launch::async, [&] { return Get(TrustingChannel(), 5000ms); });
    // Releasing before the handler has entered would not show that a waiting call is let go.
    ASSERT_TRUE(gate_.AwaitEntered(1, 2s));
    gate_.Release();

    const Outcome outcome = pending.get();
    ASSERT_TRUE(outcome.status.ok()) << outcome.status.error_message();
    EXPECT_EQ(GameIdOf(outcome), "g-42");
}

TEST_F(TlsTestServerTest, ServerThatWentAwayIsUnavailableUntilRestartedOnItsPort) {
    const auto channel = TrustingChannel();
    // Connects the channel and makes the first counted call, so the next one meets a server that
    // was lost rather than one never reached.
    ASSERT_TRUE(Get(channel, 2000ms).status.ok());

    const int port = server_.Port();
    server_.Stop();
    const Outcome gone = Get(channel, 2000ms);
    EXPECT_EQ(gone.status.error_code(), grpc::StatusCode::UNAVAILABLE) << gone.status.error_message();
    // Well under the 2000 ms deadline: the call is refused promptly instead of timing out.
    EXPECT_LT(gone.took, 1s);

    server_.Start();
    EXPECT_EQ(server_.Port(), port);
    // The channel may still be pausing between connection attempts after the failure, so a call
    // that does not wait could report UNAVAILABLE with the server already back.
    const Outcome back = Get(channel, 2000ms, /*waitForReady=*/true);
    EXPECT_TRUE(back.status.ok()) << back.status.error_message();
    // The calls before the stop and after the restart; the one in between reached no handler.
    EXPECT_EQ(config_.Calls(), 2);
}

// The SDK makes its channel with gRPC's defaults; a proxy configured on the machine must not capture
// its calls to the test server.
TEST(TlsTestServerProxyTest, DefaultChannelReachesTheServerDespiteProxySettings) {
    // Set before the server and the channel exist, and replacing any value the machine had, so the
    // test starts from the same proxy setting everywhere.
    ASSERT_EQ(setenv("http_proxy", "http://127.0.0.1:9", 1), 0);  // nothing listens there
    const TestCertificates certificates;
    StallGate gate;
    ConfigAnswers config(gate);
    TlsTestServer server(certificates);
    server.Host(config);
    server.Start();

    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = certificates.CaCertificatePem();
    // Built with gRPC directly rather than MakeTlsChannel, so nothing that helper might configure
    // can explain the success.
    const Outcome outcome = Get(grpc::CreateChannel(server.Address(), grpc::SslCredentials(tls)), 2000ms);
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error_message();
    // The variable set at the top must be gone from the process by now, not merely ignored for
    // this one channel.
    EXPECT_EQ(getenv("http_proxy"), nullptr);
}

}  // namespace
