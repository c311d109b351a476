#pragma once

// Client side of the TLS tests.
//
//   MakeTlsChannel(address, rootPem)  a channel for a test's own stub calls
//   ClearProxyEnvironment()           keep proxy settings of the machine off the loopback calls
//
// The SDK under test builds its own channel from its settings (host:port and a root-certificate
// file); these helpers are for calls that the test makes itself, and for keeping that channel of
// the SDK off any proxy the machine has configured.

#include <memory>
#include <string>

namespace grpc {
class Channel;
}

namespace test_support {

// A TLS channel to `address` ("127.0.0.1:PORT" or "localhost:PORT") that trusts only `rootPem` and
// checks the server's name against the host part of the address. It never goes through an HTTP
// proxy, shares no connection with other channels, and retries a refused connection after 100 ms
// (instead of gRPC's second or more), so a restarted server is reached again quickly.
std::shared_ptr<grpc::Channel> MakeTlsChannel(const std::string& address, const std::string& rootPem);

// Removes the proxy variables gRPC reads (grpc_proxy, https_proxy, http_proxy) from this process's
// environment, so that a channel made with gRPC's defaults, like the SDK's, connects to loopback
// directly. Changing the environment races with threads reading it, so call it before the channels
// of the test exist; every TlsTestServer's constructor does.
void ClearProxyEnvironment();

}  // namespace test_support
