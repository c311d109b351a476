#include "tests/support/TlsTestServer.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/TestCertificates.h"
#include "tests/support/TlsChannel.h"

// The system's resolver library (1.18) leaks a few bytes each time gRPC resolves "localhost", which
// LeakSanitizer would report against every test that uses LocalhostAddress(). OpenSSL's per-connection
// state can still be held by a gRPC thread finishing a stalled call when the process exits (gRPC joins its
// own threads on its own schedule). Only sanitizer builds read this hook; it lives here so that every test
// hosting a server gets it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcares.so\n"
           "leak:libcrypto.so\n";
}

namespace test_support {

namespace {

// A socket bound to 127.0.0.1:port and never listening: the OS gives the port to no other bind (nor to a
// port-0 bind), while the server's own listener, which also asks for address reuse, may bind beside it.
// -1 when it cannot be had.
int ReservePort(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TlsTestServer::TlsTestServer(const TestCertificates& certificates)
    : serverKeyPem_(certificates.ServerKeyPem()), serverCertificatePem_(certificates.ServerCertificatePem()) {
    // The server usually comes before the channels of its test, the moment to change the environment.
    ClearProxyEnvironment();
}

TlsTestServer::~TlsTestServer() {
    Stop();
    if (reservation_ >= 0) {
        ::close(reservation_);
    }
}

void TlsTestServer::Host(grpc::Service& service) {
    services_.push_back(&service);
}

void TlsTestServer::Start() {
    if (server_) {
        return;
    }
    grpc::SslServerCredentialsOptions tls(GRPC_SSL_DONT_REQUEST_CLIENT_CERTIFICATE);
    tls.pem_key_cert_pairs.push_back({serverKeyPem_, serverCertificatePem_});

    grpc::ServerBuilder builder;
    // Without this a second process could bind the same port beside us and take half the connections.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    int boundPort = 0;
    builder.AddListeningPort("127.0.0.1:" + std::to_string(port_), grpc::SslServerCredentials(tls),
                             &boundPort);
    for (grpc::Service* service : services_) {
        builder.RegisterService(service);
    }
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    if (!server || boundPort == 0) {
        if (server) {
            server->Shutdown(std::chrono::system_clock::now());
        }
        throw std::runtime_error(port_ == 0 ? "TLS test server: cannot listen on 127.0.0.1"
                                            : "TLS test server: cannot listen again on " + Address());
    }
    port_ = boundPort;
    server_ = std::move(server);
    if (reservation_ >= 0) {
        ::close(reservation_);
        reservation_ = -1;
    }
}

void TlsTestServer::Stop(std::chrono::milliseconds grace) {
    if (!server_) {
        return;
    }
    server_->Shutdown(std::chrono::system_clock::now() + grace);
    server_->Wait();
    server_.reset();
    reservation_ = ReservePort(port_);
}

std::string TlsTestServer::Address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string TlsTestServer::LocalhostAddress() const {
    return "localhost:" + std::to_string(port_);
}

}  // namespace test_support
