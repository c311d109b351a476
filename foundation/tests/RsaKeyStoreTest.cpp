/*
 * Exercises RSA encryption of strings under named containers, whose key pairs are kept as files in
 * a store directory. Most tests go through the string helpers, which find the store through the
 * device facts; others open a store directly to check paths, file modes and refusals. The fixture
 * redirects the device's data path to a temporary directory, so keys made by one test are not seen
 * by another.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/text/NumberText.h"
#include "foundation/helpers/RsaKeyStore.h"
#include "foundation/helpers/StringExtensionMethods.h"

using HolmGames::Extensions::StringExtensionMethods;
using HolmGames::Security::CryptoError;
using HolmGames::Security::RsaKeyStore;

namespace {

// A data directory of its own for each test, named by the device facts, removed afterwards.
class RsaKeyStoreTest : public ::testing::Test {
protected:
    // The process id keeps parallel test processes apart and the test name keeps tests apart.
    // Clearing the directory first removes what an earlier run with the same id may have left.
    RsaKeyStoreTest()
        : data_(std::filesystem::path(::testing::TempDir()) /
                ("keystore-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          facts_(WithData(data_)) {
        std::filesystem::remove_all(data_);
    }
    ~RsaKeyStoreTest() override { std::filesystem::remove_all(data_); }

    // Copies the current facts and replaces just the data path. Being static, it can be called
    // while the fixture's members are still being initialised.
    static engine::DeviceFacts WithData(const std::filesystem::path& data) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.persistentDataPath = data;
        return facts;
    }
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits, so a
    // stray special bit also fails the comparison. If stat fails, the failure is recorded and the
    // zeroed struct yields 0.
    static unsigned Mode(const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    // Must stay declared before facts_, whose initialiser reads it.
    std::filesystem::path data_;
    engine::ScopedDeviceFacts facts_;
    engine::ScopedLogCapture log_;
};

TEST_F(RsaKeyStoreTest, EncryptThenDecryptWithTheSameContainerGivesTheTextBack) {
    const std::string text = "Grüße, 世界! level=42";
    const std::string cipher = StringExtensionMethods::Encrypt(text, "player-save");
    EXPECT_EQ(StringExtensionMethods::Decrypt(cipher, "player-save"), text);

    // 2048-bit RSA: 256 bytes as upper-case hex pairs joined by "-".
    ASSERT_EQ(cipher.size(), 256u * 3 - 1);
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        const char c = cipher[i];
        // Each byte takes three places, two digits and a dash, so dashes fall at 2, 5, 8 and so
        // on. The last byte has none after it, hence 256 * 3 - 1 = 767 characters.
        if (i % 3 == 2)
            EXPECT_EQ(c, '-');
        else
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
    }
    // OAEP is randomised: the same text never encrypts the same way twice.
    EXPECT_NE(StringExtensionMethods::Encrypt(text, "player-save"), cipher);
}

TEST_F(RsaKeyStoreTest, TheKeyPairStaysInTheStoreForLaterRunsInAFileOnlyTheUserCanRead) {
    // No key exists yet in this test's directory, so this call must also create and save the pair.
    const std::string cipher = StringExtensionMethods::Encrypt("kept", "container");
    const RsaKeyStore store = RsaKeyStore::ForCurrentDevice();
    EXPECT_EQ(store.Directory(), data_ / "keystore");
    ASSERT_TRUE(store.Contains("container"));
    EXPECT_EQ(Mode(store.PathOf("container")), 0600u);
    EXPECT_EQ(Mode(store.Directory()), 0700u);
    // Nothing but the key file is left behind: the temporary one was moved into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.Directory()),
                            std::filesystem::directory_iterator()),
              1);

    const RsaKeyStore later(store.Directory());  // a fresh store object, as after a restart
    // The store works on raw bytes, so the hex text is parsed by hand. Steps of three skip the
    // dashes: "0A-FF" gives 10 from offset 0 and 255 from offset 3.
    const std::vector<std::uint8_t> bytes = [&] {
        std::vector<std::uint8_t> out;
        std::size_t begin = 0;
        while (begin < cipher.size()) {
            out.push_back(static_cast<std::uint8_t>(std::stoi(cipher.substr(begin, 2), nullptr, 16)));
            begin += 3;
        }
        return out;
    }();
    // Succeeds only if the second store object reads the saved key from disk instead of relying on
    // state held by the first.
    const std::vector<std::uint8_t> plain = later.Decrypt("container", bytes);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "kept");
}

TEST_F(RsaKeyStoreTest, TheKeyFileIsPrivateWhateverTheUmask) {
    // With a umask of 0 nothing is masked off, so the private modes must come from the store
    // itself. The umask belongs to the whole process and is put back before the checks.
    const mode_t previous = ::umask(0);
    // A directory that does not exist yet, so its creation happens under the open umask as well.
    const RsaKeyStore store(data_ / "open-umask");
    store.Encrypt("c", std::vector<std::uint8_t>{1, 2, 3});
    ::umask(previous);
    EXPECT_EQ(Mode(store.PathOf("c")), 0600u);
    EXPECT_EQ(Mode(store.Directory()), 0700u);
}

TEST_F(RsaKeyStoreTest, ContainerNamesCannotReachOutsideTheStore) {
    const RsaKeyStore store(data_ / "keystore");
    // Parent steps, an absolute path, a nested name and a bare "..": each must become a single
    // file name directly inside the store.
    for (const char* name : {"../../escape", "/etc/passwd", "a/b", ".."}) {
        const std::filesystem::path path = store.PathOf(name);
        EXPECT_EQ(path.parent_path(), store.Directory()) << name;
        EXPECT_EQ(path.extension(), ".pem");
    }
    // The mapping to file names must keep different names apart, or two containers would share one
    // key.
    EXPECT_NE(store.PathOf("a"), store.PathOf("b"));
}

TEST_F(RsaKeyStoreTest, AnotherContainersKeyCannotDecrypt) {
    const std::string cipher = StringExtensionMethods::Encrypt("secret", "one");
    EXPECT_THROW(StringExtensionMethods::Decrypt(cipher, "two"), CryptoError);
}

TEST_F(RsaKeyStoreTest, BadInputsRaiseTheirErrors) {
    // Returns the exception's text for comparison, or "no error" if nothing was thrown. Other
    // exception types are not caught here and fail the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { StringExtensionMethods::Encrypt("", "k"); }),
              "An empty string value cannot be encrypted.");
    EXPECT_EQ(message([] { StringExtensionMethods::Encrypt("text", ""); }),
              "Cannot encrypt using an empty key. Please supply an encryption key.");
    EXPECT_EQ(message([] { StringExtensionMethods::Decrypt("text", ""); }),
              "Cannot decrypt using an empty key. Please supply a decryption key.");
    EXPECT_THROW(StringExtensionMethods::Decrypt("", "k"), std::invalid_argument);

    // Each piece between dashes must be one hex byte; white space around it is allowed.
    EXPECT_THROW(StringExtensionMethods::Decrypt("0A-ZZ", "k"), engine::NumberFormatError);
    // Two dashes in a row leave an empty piece between them, which is not a byte.
    EXPECT_THROW(StringExtensionMethods::Decrypt("0A--0B", "k"), engine::NumberFormatError);
    // Hex 100 is 256, one more than a byte can hold.
    EXPECT_THROW(StringExtensionMethods::Decrypt("100", "k"), engine::NumberFormatError);
    EXPECT_THROW(StringExtensionMethods::Decrypt(" 0A - 0B ", "k"), CryptoError);  // parses; not a cipher

    // One byte over the limit is refused, while the next check shows that exactly the limit is
    // accepted.
    EXPECT_THROW(StringExtensionMethods::Encrypt(std::string(RsaKeyStore::kMaxPlainBytes + 1, 'x'), "k"),
                 CryptoError);
    EXPECT_NO_THROW(StringExtensionMethods::Encrypt(std::string(RsaKeyStore::kMaxPlainBytes, 'x'), "k"));
}

TEST_F(RsaKeyStoreTest, NoKeyMaterialOrTextReachesTheLog) {
    const std::string cipher = StringExtensionMethods::Encrypt("hush", "quiet");
    // The failing path is included on purpose, as error handling must not log the text or the key
    // either.
    EXPECT_THROW(StringExtensionMethods::Decrypt(cipher, "other"), CryptoError);
    std::ifstream file(RsaKeyStore::ForCurrentDevice().PathOf("quiet"));
    std::stringstream pemText;
    pemText << file.rdbuf();
    const std::string pem = pemText.str();
    // Confirms that a private key really was written, so the empty log below is not just the
    // result of nothing having happened.
    ASSERT_NE(pem.find("PRIVATE KEY"), std::string::npos);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(RsaKeyStoreTest, AKeyFileThatIsNotARegularFileIsRefused) {
    const RsaKeyStore store(data_ / "keystore");
    // Puts a directory where the key file would go. The store must raise its own error, not treat
    // the path as a missing key.
    std::filesystem::create_directories(store.PathOf("odd"));
    EXPECT_THROW(store.Encrypt("odd", std::vector<std::uint8_t>{1}), CryptoError);
}

}  // namespace
