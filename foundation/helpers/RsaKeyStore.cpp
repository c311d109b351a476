/*
 * Keeps RSA key pairs as PEM files and encrypts or decrypts short byte strings with them. Both
 * operations take the same path: the container name is hashed to a file path, the file is read, or
 * made when absent, and an OAEP context on that key does the work. No key is cached, so each
 * operation reads the file again. No lock is taken: processes that create the same key at once are
 * settled by a move that cannot replace an existing file.
 */
#include "foundation/helpers/RsaKeyStore.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/device/DataPaths.h"
#include "engine/device/Device.h"

namespace HolmGames::Security {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_PKEY_CTX, ContextFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// The reason of OpenSSL's latest error, which names the failing step and never the data.
[[noreturn]] void ThrowOpenSsl(const std::string& what) {
    const unsigned long code = ERR_get_error();
    // Emptying the queue keeps leftover entries from being reported with a later, unrelated
    // failure.
    ERR_clear_error();
    std::string message = what;
    if (code != 0) {
        std::array<char, 256> reason{};
        ERR_error_string_n(code, reason.data(), reason.size());
        message += ": ";
        message += reason.data();
    }
    throw CryptoError(message);
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path, int error) {
    throw CryptoError(what + " " + path.string() + ": " + std::generic_category().message(error));
}

// Closes the descriptor it holds, whatever happens.
class FileDescriptor {
public:
    // Accepts the -1 of a failed open, so callers check Get() afterwards; the constructor leaves
    // errno as open set it.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A buffer that is wiped before it is freed: it holds a private key's PEM text.
class SecretBuffer {
public:
    ~SecretBuffer() {
        // OPENSSL_cleanse instead of memset, which an optimiser may drop right before the memory
        // is freed.
        if (!bytes_.empty())
            OPENSSL_cleanse(bytes_.data(), bytes_.size());
    }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

void EnsureDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    // An error here is not checked, as the mkdir below then fails and reports it.
    if (directory.has_parent_path())
        std::filesystem::create_directories(directory.parent_path(), error);
    // Only this user may list the key files, when the store makes its own directory.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowErrno("cannot create the key store directory", directory, errno);
}

void WriteAll(int fd, const std::string& bytes, const std::filesystem::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("cannot write", path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

// Moves `from` to `to` unless `to` exists; false when it does.
bool MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step; a separate existence test would leave a gap in
    // which another process could store its key.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        ThrowErrno("cannot move the key file into place", to, errno);
    // A file system without no-replace renames: a hard link fails the same way when the name exists.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    ThrowErrno("cannot move the key file into place", to, errno);
}

void SyncDirectory(const std::filesystem::path& directory) {
    // Flushes the directory entry, so that the new name survives a crash. Failure is ignored,
    // since the key file itself is already synced and in place.
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

// The key pair in `path`, or null when there is no such file.
Key ReadKey(const std::filesystem::path& path) {
    // O_NOFOLLOW makes open fail on a symbolic link in the last path component, which ends in a
    // CryptoError.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Only a missing file gives null. Null leads OpenOrCreate to make a new pair, so other
        // errors must throw instead.
        if (errno == ENOENT)
            return nullptr;
        ThrowErrno("cannot open the key file", path, errno);
    }
    struct stat info {};
    // Checked on the open descriptor rather than the path, so the file tested is the file read.
    if (::fstat(fd.Get(), &info) != 0)
        ThrowErrno("cannot read the key file", path, errno);
    if (!S_ISREG(info.st_mode))
        throw CryptoError("the key file " + path.string() + " is not a regular file");

    SecretBuffer pem;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("cannot read the key file", path, errno);
        }
        if (n == 0)
            break;
        pem.Bytes().append(chunk.data(), static_cast<std::size_t>(n));
    }
    OPENSSL_cleanse(chunk.data(), chunk.size());

    // The BIO reads straight from pem without copying, so pem is declared first and outlives it.
    const Bio bio(BIO_new_mem_buf(pem.Bytes().data(), static_cast<int>(pem.Bytes().size())));
    if (!bio)
        ThrowOpenSsl("cannot read the key file " + path.string());
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        ThrowOpenSsl("the key file " + path.string() + " holds no usable key");
    return key;
}

// Makes a key pair and stores it in `path`, unless another process stored one there first: then that one.
Key CreateKey(const std::filesystem::path& path) {
    // The bit count is a variadic argument that OpenSSL reads as size_t, hence the cast from int.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(RsaKeyStore::kKeyBits)));
    if (!key)
        ThrowOpenSsl("cannot make an RSA key pair");

    SecretBuffer pem;
    {
        // The block frees the BIO before the file work starts; its own copy of the PEM text is
        // wiped by hand once pem has taken the bytes.
        const Bio bio(BIO_new(BIO_s_mem()));
        if (!bio ||
            PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
            ThrowOpenSsl("cannot encode the key pair");
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        pem.Bytes().assign(data, static_cast<std::size_t>(size));
        OPENSSL_cleanse(data, static_cast<std::size_t>(size));
    }

    std::array<unsigned char, 8> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1)
        ThrowOpenSsl("cannot draw a temporary file name");
    // Eight random bytes give 16 hex digits, so concurrent creators use different names. The file
    // lies beside its target because a rename cannot cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + Hex(nonce.data(), nonce.size());

    try {
        // The mode is set at creation, so the file is never readable by others, not even while empty.
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Get() < 0)
            ThrowErrno("cannot create", temporary, errno);
        if (::fchmod(fd.Get(), 0600) != 0)  // a umask can only have taken bits away; make it exact
            ThrowErrno("cannot set the mode of", temporary, errno);
        WriteAll(fd.Get(), pem.Bytes(), temporary);
        // Synced before the move, so that the final name does not point to a half-written key
        // after a crash.
        if (::fsync(fd.Get()) != 0)
            ThrowErrno("cannot sync", temporary, errno);
        // Closed by hand because the destructor drops the result; Release comes first, or the
        // descriptor would be closed twice.
        if (::close(fd.Release()) != 0)
            ThrowErrno("cannot close", temporary, errno);
        // Another process was first. Its key is returned and this one is dropped, as data
        // encrypted under a key that is not stored could never be decrypted.
        if (!MoveIntoPlace(temporary, path)) {
            ::unlink(temporary.c_str());
            Key existing = ReadKey(path);
            if (!existing)
                throw CryptoError("the key file " + path.string() + " vanished while it was being made");
            return existing;
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        // The temporary file with the private key is unlinked before the exception goes on.
        throw;
    }
    SyncDirectory(path.parent_path());
    return key;
}

// Encrypt and Decrypt both come here, so padding and digests match in both directions. Init must
// precede the settings, and OAEP padding must be chosen before its digests. A different OAEP
// digest size also changes the limit behind kMaxPlainBytes.
Context OaepContext(EVP_PKEY* key, bool encrypt) {
    Context context(EVP_PKEY_CTX_new(key, nullptr));
    if (!context)
        ThrowOpenSsl("cannot use the key pair");
    const int init = encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
    if (init != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) != 1)
        ThrowOpenSsl("cannot set up RSA-OAEP");
    return context;
}

}  // namespace

RsaKeyStore::RsaKeyStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

RsaKeyStore RsaKeyStore::ForCurrentDevice() {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    const std::filesystem::path data = facts.persistentDataPath.empty()
                                           ? engine::ProductDataDirectory(facts.productName)
                                           : facts.persistentDataPath;
    return RsaKeyStore(data / "keystore");
}

std::filesystem::path RsaKeyStore::PathOf(std::string_view container) const {
    std::array<unsigned char, 32> digest{};
    unsigned int size = 0;
    // EVP_Digest sets size to 32, so a file name is 64 hex digits and ".pem". The name is hashed
    // byte by byte: "Save" and "save" have different keys.
    if (EVP_Digest(container.data(), container.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        ThrowOpenSsl("cannot name the key file");
    return directory_ / (Hex(digest.data(), size) + ".pem");
}

bool RsaKeyStore::Contains(std::string_view container) const {
    std::error_code error;
    // symlink_status does not follow links, in line with ReadKey. The error code overload turns a
    // failed lookup into false. The content is not read, so true does not promise a usable key.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(PathOf(container), error));
}

namespace {

Key OpenOrCreate(const RsaKeyStore& store, std::string_view container) {
    const std::filesystem::path path = store.PathOf(container);
    // Reading comes first, so an existing key needs no write access to the directory.
    if (Key key = ReadKey(path))
        return key;
    EnsureDirectory(store.Directory());
    return CreateKey(path);
}

}  // namespace

std::vector<std::uint8_t> RsaKeyStore::Encrypt(std::string_view container,
                                               std::span<const std::uint8_t> plain) const {
    // 256 - 64 - 2 = 190 bytes fit; 191 throw here, before a key file is read or made.
    if (plain.size() > kMaxPlainBytes)
        throw CryptoError("the text is too long for RSA-OAEP: " + std::to_string(plain.size()) +
                          " bytes, at most " + std::to_string(kMaxPlainBytes));
    const Key key = OpenOrCreate(*this, container);
    const Context context = OaepContext(key.get(), true);
    std::size_t size = 0;
    // With a null output the call only reports the space needed: 256 bytes for a 2048-bit key.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, plain.data(), plain.size()) != 1)
        ThrowOpenSsl("RSA encryption failed");
    std::vector<std::uint8_t> cipher(size);
    if (EVP_PKEY_encrypt(context.get(), cipher.data(), &size, plain.data(), plain.size()) != 1)
        ThrowOpenSsl("RSA encryption failed");
    cipher.resize(size);
    return cipher;
}

std::vector<std::uint8_t> RsaKeyStore::Decrypt(std::string_view container,
                                               std::span<const std::uint8_t> cipher) const {
    const Key key = OpenOrCreate(*this, container);
    const Context context = OaepContext(key.get(), false);
    std::size_t size = 0;
    // Reports an upper bound; the second call sets the real length, to which the buffer is then
    // cut.
    if (EVP_PKEY_decrypt(context.get(), nullptr, &size, cipher.data(), cipher.size()) != 1)
        ThrowOpenSsl("RSA decryption failed");
    std::vector<std::uint8_t> plain(size);
    if (EVP_PKEY_decrypt(context.get(), plain.data(), &size, cipher.data(), cipher.size()) != 1) {
        // A failed call may have left part of the result in the buffer.
        OPENSSL_cleanse(plain.data(), plain.size());
        ThrowOpenSsl("RSA decryption failed");
    }
    plain.resize(size);
    return plain;
}

}  // namespace HolmGames::Security
