#pragma once

// A real gRPC server for tests: generated service bases hosted on 127.0.0.1 over TLS with the test
// CA's server certificate, on a port the OS picks.
//
//   ConfigAnswers config;                      // a ConfigService::Service subclass of the test
//   TlsTestServer server(certificates);
//   server.Host(config);
//   server.Start();                            // server.Address() == "127.0.0.1:PORT"
//   ... point the client at server.Address() or server.LocalhostAddress() ...
//   server.Stop();                             // the server goes away; clients see UNAVAILABLE
//   server.Start();                            // back on the same port, held for it meanwhile
//
// Hosted services and any StallGate their handlers wait on are not owned and must outlive the server:
// declare them before it. Synchronous and callback services can be hosted again after a restart;
// a service with asynchronous methods cannot (gRPC binds it to its first server).
// Drive one server from one thread (the test's); handlers run on gRPC's threads.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace grpc {
class Server;
class Service;
}  // namespace grpc

namespace test_support {

class TestCertificates;

class TlsTestServer {
public:
    // How long Stop lets calls in progress finish before it cancels them.
    static constexpr std::chrono::milliseconds kDefaultGrace{100};

    // Serves with the server key and certificate of `certificates` (copied).
    explicit TlsTestServer(const TestCertificates& certificates);
    // Stops the server if it runs.
    ~TlsTestServer();

    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    // Adds a service to those served from the next Start on.
    void Host(grpc::Service& service);

    // Starts serving: on a fresh port the first time, on the same port after a Stop (a bound socket keeps
    // the port from other binds while stopped). Does nothing if already running. Throws std::runtime_error
    // when the server cannot be started.
    void Start();

    // Shuts the server down and closes every connection. Calls still running after `grace` are
    // cancelled (so StallGate waits end), and Stop returns once every handler has returned: a handler
    // blocked on anything but a StallGate or its own context would hold it. Does nothing if not running.
    void Stop(std::chrono::milliseconds grace = kDefaultGrace);

    bool Running() const { return server_ != nullptr; }

    // The port, known from the first Start on (0 before).
    int Port() const { return port_; }
    // "127.0.0.1:PORT": the certificate's IP name.
    std::string Address() const;
    // "localhost:PORT": the certificate's DNS name.
    std::string LocalhostAddress() const;

private:
    std::string serverKeyPem_;
    std::string serverCertificatePem_;
    std::vector<grpc::Service*> services_;
    int port_ = 0;
    int reservation_ = -1;  // bound, not listening, while stopped
    std::unique_ptr<grpc::Server> server_;
};

}  // namespace test_support
