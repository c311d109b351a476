#include "tests/support/TlsChannel.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>
#include <stdlib.h>

namespace test_support {
namespace {

constexpr int kReconnectBackoffMs = 100;
// gRPC takes its minimum reconnect backoff as the time a connection attempt, TLS handshake included, may
// take: 100 ms fails handshakes on a loaded machine or under a sanitizer. Retries still come every 100 ms.
constexpr int kConnectTimeoutMs = 10'000;

}  // namespace

std::shared_ptr<grpc::Channel> MakeTlsChannel(const std::string& address, const std::string& rootPem) {
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = rootPem;

    grpc::ChannelArguments arguments;
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    // gRPC shares connections across channels by default; a test's channel must not inherit the
    // failed or live connection of another test's channel to the same port.
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, kReconnectBackoffMs);
    arguments.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, kConnectTimeoutMs);
    arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kReconnectBackoffMs);
    return grpc::CreateCustomChannel(address, grpc::SslCredentials(tls), arguments);
}

void ClearProxyEnvironment() {
    for (const char* name : {"grpc_proxy", "https_proxy", "http_proxy"}) {
        if (getenv(name) != nullptr) {
            unsetenv(name);
        }
    }
}

}  // namespace test_support
