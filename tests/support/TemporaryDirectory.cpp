/*
 * Makes a uniquely named directory and writes files into it, throwing when either fails, while
 * removal swallows its errors because it runs in a destructor.
 */
#include "tests/support/TemporaryDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

namespace test_support {

TemporaryDirectory::TemporaryDirectory() {
    // mkdtemp fills in the six X's in place, so it needs a writable buffer, which then holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "test-support-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary directory");
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryDirectory::Write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes buffered bytes, so a late write error shows in the check below.
    out.close();
    if (!out) {
        throw std::system_error(EIO, std::generic_category(), "cannot write " + file.string());
    }
    return file;
}

}  // namespace test_support
