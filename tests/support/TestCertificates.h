#pragma once

// Certificates for TLS tests, made fresh in memory at run time; nothing is stored in the repository.
//
//   CaCertificatePem()          self-signed test CA: the root a trusting client is given
//   ServerCertificatePem()      leaf signed by that CA for DNS:localhost and IP:127.0.0.1
//   ServerKeyPem()              the leaf's private key (PKCS#8 PEM)
//   UntrustedCaCertificatePem() an unrelated CA that signed nothing the server presents, for
//                               "the client does not trust the server" cases
//
// Keys are ECDSA P-256, signatures SHA-256. Every certificate is valid from one hour before its
// creation to one day after, so a little clock skew does not matter and a leaked one soon expires.
// To hand a root to code that reads a file path, write it into a TemporaryDirectory.

#include <string>

namespace test_support {

class TestCertificates {
public:
    // Generates both CAs and the server's key and certificate; throws std::runtime_error with the
    // library's reason if any step fails.
    TestCertificates();

    const std::string& CaCertificatePem() const { return caCertificatePem_; }
    const std::string& ServerCertificatePem() const { return serverCertificatePem_; }
    const std::string& ServerKeyPem() const { return serverKeyPem_; }
    const std::string& UntrustedCaCertificatePem() const { return untrustedCaCertificatePem_; }

private:
    std::string caCertificatePem_;
    std::string serverCertificatePem_;
    std::string serverKeyPem_;
    std::string untrustedCaCertificatePem_;
};

}  // namespace test_support
