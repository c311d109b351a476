/*
 * Builds two self-signed authorities and one server certificate with OpenSSL and keeps the results
 * as PEM text. The constructor drives it all: MakeKey, then MakeCertificate, which names, dates,
 * extends and signs, then the PEM writers, which go through a memory BIO. The root has to exist
 * before the server certificate, whose issuer name and authority identifier are read from it.
 * Objects made on the way sit in unique_ptrs, so an exception from Fail at a later step still
 * frees them.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace test_support {
namespace {

// The free function is part of the type, so the deleter holds no state and the pointers below are
// made without passing one.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, FreeWith<EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, FreeWith<X509_free>>;
using NamePtr = std::unique_ptr<X509_NAME, FreeWith<X509_NAME_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, FreeWith<X509_EXTENSION_free>>;
using BignumPtr = std::unique_ptr<BIGNUM, FreeWith<BN_free>>;
using BioPtr = std::unique_ptr<BIO, FreeWith<BIO_free_all>>;

constexpr long kValidBeforeNowSeconds = 60L * 60L;
constexpr long kValidAfterNowSeconds = 24L * 60L * 60L;

// Drains this thread's OpenSSL error queue, oldest entry first, joining the reasons with "; ", so
// none is left over to be blamed on a later failure.
[[noreturn]] void Fail(const std::string& step) {
    std::string reason;
    for (unsigned long code = ERR_get_error(); code != 0; code = ERR_get_error()) {
        std::array<char, 256> text{};
        ERR_error_string_n(code, text.data(), text.size());
        reason += reason.empty() ? "" : "; ";
        reason += text.data();
    }
    throw std::runtime_error("test certificates: " + step + " failed" +
                             (reason.empty() ? std::string() : ": " + reason));
}

// Fits OpenSSL calls that return exactly 1 on success. X509_sign returns the signature's length
// instead, so it is tested separately.
void Check(int result, const std::string& step) {
    if (result != 1) {
        Fail(step);
    }
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key) {
        Fail("generating an EC key");
    }
    return key;
}

NamePtr MakeName(const std::string& commonName) {
    NamePtr name(X509_NAME_new());
    if (!name) {
        Fail("allocating a name");
    }
    // The first -1 lets OpenSSL measure the string, the second appends the entry; hence O comes
    // before CN.
    const auto add = [&](const char* field, const std::string& value) {
        Check(X509_NAME_add_entry_by_txt(name.get(), field, MBSTRING_UTF8,
                                         reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1, 0),
              std::string("setting the name's ") + field);
    };
    add("O", "Test Support");
    add("CN", commonName);
    return name;
}

void AddExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value) {
    ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, context, nid, value));
    if (!extension) {
        Fail(std::string("making the extension ") + OBJ_nid2sn(nid) + "=" + value);
    }
    // X509_add_ext stores a copy, so the local extension is still freed here.
    Check(X509_add_ext(certificate, extension.get(), -1), std::string("adding ") + OBJ_nid2sn(nid));
}

// Both pointers are borrowed. When the certificate is null, the key must be the subject's own, or
// the signature would not verify against the certificate's public key.
struct Issuer {
    X509* certificate;  // null for a self-signed certificate
    EVP_PKEY* key;
};

enum class Role { CertificateAuthority, Server };

// One certificate for `subjectKey`, signed by `issuer` (or by itself when issuer.certificate is null).
CertificatePtr MakeCertificate(const std::string& commonName, Role role, EVP_PKEY* subjectKey,
                               Issuer issuer) {
    CertificatePtr certificate(X509_new());
    if (!certificate) {
        Fail("allocating a certificate");
    }
    X509* const cert = certificate.get();
    Check(X509_set_version(cert, X509_VERSION_3), "setting the version");

    // Random positive serials, so that two runs never present the same issuer and serial.
    BignumPtr serial(BN_new());
    // 63 bits with the top one set gives a value from 2^62 to 2^63 - 1: never zero, and eight
    // bytes in DER without a padding byte for the sign.
    if (!serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1 ||
        BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert)) == nullptr) {
        Fail("setting the serial number");
    }

    if (X509_gmtime_adj(X509_getm_notBefore(cert), -kValidBeforeNowSeconds) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(cert), kValidAfterNowSeconds) == nullptr) {
        Fail("setting the validity");
    }

    const NamePtr subject = MakeName(commonName);
    Check(X509_set_subject_name(cert, subject.get()), "setting the subject");
    // A self-signed certificate is its own issuer, so its subject must already be set when the
    // name is read back on the next line.
    X509* const issuerCertificate = issuer.certificate != nullptr ? issuer.certificate : cert;
    Check(X509_set_issuer_name(cert, X509_get_subject_name(issuerCertificate)), "setting the issuer");
    Check(X509_set_pubkey(cert, subjectKey), "setting the public key");

    // The context tells the extension code which certificates to derive key identifiers from, so
    // the public key has to be in place by now.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuerCertificate, cert, nullptr, nullptr, 0);
    if (role == Role::CertificateAuthority) {
        // A path length of 0 lets this authority sign end certificates but no further authority
        // beneath it.
        AddExtension(cert, &context, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(cert, &context, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, &context, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, &context, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, &context, NID_ext_key_usage, "serverAuth");
        // Clients match the host they dialled against these entries, and a name does not match an
        // IP entry, so both forms are listed.
        AddExtension(cert, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    }
    // The key identifier first: a self-signed certificate's authority identifier is read from it.
    AddExtension(cert, &context, NID_subject_key_identifier, "hash");
    AddExtension(cert, &context, NID_authority_key_identifier, "keyid:always");

    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(cert, issuer.key, EVP_sha256()) <= 0) {
        Fail("signing " + commonName);
    }
    return certificate;
}

// BIO_CTRL_INFO yields a pointer into the BIO's own buffer, so the text is copied out before the
// caller's BIO is freed.
std::string ReadAll(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_ctrl(bio, BIO_CTRL_INFO, 0, &data);
    if (size <= 0 || data == nullptr) {
        Fail("reading PEM text");
    }
    return std::string(data, static_cast<std::size_t>(size));
}

BioPtr MakeMemoryBio() {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio) {
        Fail("allocating a memory buffer");
    }
    return bio;
}

std::string CertificatePem(X509* certificate) {
    const BioPtr bio = MakeMemoryBio();
    Check(PEM_write_bio_X509(bio.get(), certificate), "writing a certificate as PEM");
    return ReadAll(bio.get());
}

std::string PrivateKeyPem(EVP_PKEY* key) {
    const BioPtr bio = MakeMemoryBio();
    // With no cipher and no password callback the key is written unencrypted, so it can be loaded
    // without a prompt.
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr),
          "writing a private key as PEM");
    return ReadAll(bio.get());
}

}  // namespace

TestCertificates::TestCertificates() {
    // Errors left on this thread by earlier OpenSSL use would otherwise turn up in Fail's message.
    ERR_clear_error();

    const KeyPtr caKey = MakeKey();
    const CertificatePtr ca = MakeCertificate("Test Support Root CA", Role::CertificateAuthority, caKey.get(),
                                              {nullptr, caKey.get()});

    const KeyPtr serverKey = MakeKey();
    // The certificate holds the server's public key but is signed with the root's private key,
    // which is why the issuer pair names the root.
    const CertificatePtr server =
        MakeCertificate("localhost", Role::Server, serverKey.get(), {ca.get(), caKey.get()});

    const KeyPtr untrustedKey = MakeKey();
    const CertificatePtr untrusted = MakeCertificate("Test Support Untrusted CA", Role::CertificateAuthority,
                                                     untrustedKey.get(), {nullptr, untrustedKey.get()});

    // Of the three private keys, just the server's is exported; both authorities' keys are freed
    // when the constructor ends, so neither can sign anything afterwards.
    caCertificatePem_ = CertificatePem(ca.get());
    serverCertificatePem_ = CertificatePem(server.get());
    serverKeyPem_ = PrivateKeyPem(serverKey.get());
    untrustedCaCertificatePem_ = CertificatePem(untrusted.get());
}

}  // namespace test_support
