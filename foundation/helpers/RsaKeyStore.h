#pragma once
// HolmGames::Security::RsaKeyStore: named RSA key pairs of this user, kept across runs, for
// StringExtensionMethods::Encrypt and Decrypt.
//
//   RsaKeyStore(directory)         a store in `directory` (made with mode 0700 when missing)
//   ForCurrentDevice()             the store in the device's data directory:
//                                  Device::Facts().persistentDataPath / "keystore", or the product's XDG data
//                                  directory when the facts name none
//   PathOf(container)              the file of a container: the SHA-256 of its name in hex + ".pem", so no
//                                  name can reach outside the directory
//   Contains(container)            whether its key pair exists
//   Encrypt(container, plain)      RSA-OAEP (SHA-256, MGF1 with SHA-256) under the container's key pair,
//                                  which is made (2048 bits) and stored when it does not exist yet;
//                                  at most kMaxPlainBytes bytes
//   Decrypt(container, cipher)     the plain bytes back; the key pair is made first when missing, so
//                                  decryption then fails like it does under a wrong key
//
// Each key pair is one PEM file of mode 0600, written whole to a temporary file created with that mode
// (O_CREAT | O_EXCL), synced, then moved into place without replacing a file that another process put
// there first (that one wins and is used). A key file that is not a regular file is refused.
// Failures throw CryptoError; its message never holds key material or data.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace HolmGames::Security {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RsaKeyStore {
public:
    static constexpr int kKeyBits = 2048;
    // 2048-bit modulus less OAEP's two SHA-256 digests and two bytes.
    static constexpr std::size_t kMaxPlainBytes = kKeyBits / 8 - 2 * 32 - 2;

    explicit RsaKeyStore(std::filesystem::path directory);
    static RsaKeyStore ForCurrentDevice();

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path PathOf(std::string_view container) const;
    bool Contains(std::string_view container) const;

    std::vector<std::uint8_t> Encrypt(std::string_view container, std::span<const std::uint8_t> plain) const;
    std::vector<std::uint8_t> Decrypt(std::string_view container, std::span<const std::uint8_t> cipher) const;

private:
    std::filesystem::path directory_;
};

}  // namespace HolmGames::Security
