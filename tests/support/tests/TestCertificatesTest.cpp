// The generated certificates as any TLS client judges them, independent of gRPC: chain, names,
// validity and key.

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"

namespace {

using test_support::TemporaryDirectory;
using test_support::TestCertificates;

// Parses the PEM text a TestCertificates set hands out and puts it through OpenSSL's own checks,
// so a fault shows up here rather than as a failed handshake elsewhere. ReadOnly wraps the text,
// ParseCertificate turns it into an X509, and VerifyAgainst builds a one-root store to judge a
// chain. OpenSSL objects are held in unique_ptr aliases whose deleter type carries the free
// function. The last test leaves OpenSSL and checks that a written file reads back unchanged and
// goes with its directory.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        // The free function is a template argument, so the deleter has no state and the smart
        // pointer needs no function pointer passed at construction.
        Free(object);
    }
};
using CertificatePtr = std::unique_ptr<X509, FreeWith<X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, FreeWith<EVP_PKEY_free>>;
using StorePtr = std::unique_ptr<X509_STORE, FreeWith<X509_STORE_free>>;
using StoreContextPtr = std::unique_ptr<X509_STORE_CTX, FreeWith<X509_STORE_CTX_free>>;
using BioPtr = std::unique_ptr<BIO, FreeWith<BIO_free_all>>;

BioPtr ReadOnly(const std::string& pem) {
    // The BIO reads the string's own bytes without copying them, so `pem` must outlive it.
    return BioPtr(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

CertificatePtr ParseCertificate(const std::string& pem) {
    // The temporary BIO lives until the end of this full expression, long enough for the parse.
    // The result is null when no certificate can be read, which callers check before use.
    return CertificatePtr(PEM_read_bio_X509(ReadOnly(pem).get(), nullptr, nullptr, nullptr));
}

// The verification error of `leaf` against a store holding only `root`, for the TLS server purpose.
int VerifyAgainst(const std::string& root, X509* leaf) {
    const CertificatePtr rootCertificate = ParseCertificate(root);
    const StorePtr store(X509_STORE_new());
    // Declared after the store it refers to, so it is destroyed first.
    const StoreContextPtr context(X509_STORE_CTX_new());
    if (!rootCertificate || !store || !context ||
        X509_STORE_add_cert(store.get(), rootCertificate.get()) != 1 ||
        X509_STORE_CTX_init(context.get(), store.get(), leaf, nullptr) != 1 ||
        X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER) != 1) {
        // No verification result has this value, so a failed setup matches neither X509_V_OK nor
        // the issuer error the test expects.
        return -1;
    }
    // The return value is dropped because the context keeps the precise reason, and that is what
    // the callers compare.
    X509_verify_cert(context.get());
    return X509_STORE_CTX_get_error(context.get());
}

class TestCertificatesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one works on its own set.
    TestCertificates certificates_;
};

TEST_F(TestCertificatesTest, ServerCertificateChainsOnlyToTheTestCa) {
    const CertificatePtr server = ParseCertificate(certificates_.ServerCertificatePem());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(VerifyAgainst(certificates_.CaCertificatePem(), server.get()), X509_V_OK);
    // The exact code matters: it says no issuer was found in the store. A mere "not OK" would also
    // accept an expired certificate.
    EXPECT_EQ(VerifyAgainst(certificates_.UntrustedCaCertificatePem(), server.get()),
              X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY);

    // The CA itself is no server certificate.
    const CertificatePtr ca = ParseCertificate(certificates_.CaCertificatePem());
    ASSERT_NE(ca, nullptr);
    // 1 means a version 3 certificate whose basic constraints mark it as a CA; other non-zero
    // results stand for weaker evidence, so the value is compared exactly.
    EXPECT_EQ(X509_check_ca(ca.get()), 1);
    EXPECT_EQ(X509_check_ca(server.get()), 0);
}

TEST_F(TestCertificatesTest, ServerCertificateNamesLoopbackOnly) {
    const CertificatePtr server = ParseCertificate(certificates_.ServerCertificatePem());
    ASSERT_NE(server, nullptr);
    const struct {
        const char* name;
        bool isAddress;
        bool matches;
    } cases[] = {
        {"localhost", false, true},    {"127.0.0.1", true, true},  {"localhost.localdomain", false, false},
        {"example.com", false, false}, {"127.0.0.2", true, false}, {"::1", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Host names and IP addresses are matched against different name entries, hence the two
        // calls. "::1" is loopback too, yet must not match, since the certificate does not list
        // it.
        const int result = c.isAddress ? X509_check_ip_asc(server.get(), c.name, 0)
                                       : X509_check_host(server.get(), c.name, 0, 0, nullptr);
        // These checks return negative values on errors, so comparing with 1 keeps an error from
        // counting as a match.
        EXPECT_EQ(result == 1, c.matches);
    }
}

TEST_F(TestCertificatesTest, EveryCertificateIsValidAroundNowAndShortLived) {
    const std::time_t now = std::time(nullptr);
    // 172800 seconds ahead: a certificate valid for one day passes the last check below, one valid
    // for thirty days fails it.
    const std::time_t inTwoDays = now + 2 * 24 * 60 * 60;
    for (const std::string* pem : {&certificates_.CaCertificatePem(), &certificates_.ServerCertificatePem(),
                                   &certificates_.UntrustedCaCertificatePem()}) {
        const CertificatePtr certificate = ParseCertificate(*pem);
        ASSERT_NE(certificate, nullptr);
        std::time_t at = now;
        // X509_cmp_time returns 0 on error, so the strict comparisons also fail for a time that
        // cannot be read. A start equal to `at` counts as earlier.
        EXPECT_LT(X509_cmp_time(X509_get0_notBefore(certificate.get()), &at), 0);
        EXPECT_GT(X509_cmp_time(X509_get0_notAfter(certificate.get()), &at), 0);
        at = inTwoDays;
        EXPECT_LT(X509_cmp_time(X509_get0_notAfter(certificate.get()), &at), 0);
    }
}

TEST_F(TestCertificatesTest, ServerKeyBelongsToTheServerCertificate) {
    const CertificatePtr server = ParseCertificate(certificates_.ServerCertificatePem());
    const KeyPtr key(
        PEM_read_bio_PrivateKey(ReadOnly(certificates_.ServerKeyPem()).get(), nullptr, nullptr, nullptr));
    ASSERT_NE(server, nullptr);
    ASSERT_NE(key, nullptr);
    // Compares the public half of the key with the one in the certificate, so a key from another
    // set would fail.
    EXPECT_EQ(X509_check_private_key(server.get(), key.get()), 1);

    // Each set is made afresh, never a stored one.
    EXPECT_NE(TestCertificates().ServerKeyPem(), certificates_.ServerKeyPem());
}

TEST(TemporaryDirectoryTest, HoldsWrittenFilesUntilItGoes) {
    const TestCertificates certificates;
    std::filesystem::path directory;
    {
        const TemporaryDirectory temporary;
        // Copied out of the inner scope, because the path is needed after the directory object is
        // gone.
        directory = temporary.Path();
        const std::filesystem::path file = temporary.Write("ca.pem", certificates.CaCertificatePem());
        EXPECT_EQ(file, directory / "ca.pem");
        // Binary mode keeps line endings as written. The stream is declared after `temporary`, so
        // it closes before the directory is removed.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), certificates.CaCertificatePem());
    }
    EXPECT_FALSE(std::filesystem::exists(directory));
}

}  // namespace
