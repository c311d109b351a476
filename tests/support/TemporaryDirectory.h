#pragma once

// A fresh directory under the system's temporary directory, removed with everything in it when the
// object goes. Tests put files there that the code under test reads by path (root certificates, ...).
//
//   TemporaryDirectory dir;                         // e.g. /tmp/test-support-Ab12Cd
//   auto file = dir.Write("ca.pem", pemText);       // dir.Path() / "ca.pem"

#include <filesystem>
#include <string_view>

namespace test_support {

class TemporaryDirectory {
public:
    // Creates the directory; throws std::system_error when it cannot.
    TemporaryDirectory();
    // Removes the directory and its contents; errors are ignored.
    ~TemporaryDirectory();

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `contents` to the file `name` inside the directory, replacing it; returns its path.
    // Throws std::system_error when the file cannot be written.
    std::filesystem::path Write(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
