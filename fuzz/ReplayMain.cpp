// Runs files through a fuzz harness without a fuzzing engine, so every compiler can replay the corpus:
//   replay_<harness> FILE_OR_FOLDER...
// Each file is one input; a folder stands for the files in it. A fault ends the process as it would
// under the fuzzer (a sanitizer report, an uncaught exception, an abort), and so does an input that takes
// longer than kSecondsPerInput (the fuzzer's -timeout), since a hang is a fault too.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr unsigned kSecondsPerInput = 10;

extern "C" void OnTimeout(int /*signal*/) {
    constexpr char kLine[] = "the input ran longer than its time limit\n";
    [[maybe_unused]] const auto written = ::write(2, kLine, sizeof kLine - 1);
    std::abort();
}

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path))
        return {path};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::signal(SIGALRM, OnTimeout);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::filesystem::path& file : InputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 2;
            }
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Named first, so the line before a crash report says which input it was.
            std::fprintf(stderr, "replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
            // A copy of exactly the input's size, so reading past its end is caught as under the fuzzer.
            std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
            ::alarm(kSecondsPerInput);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ::alarm(0);
            ++replayed;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return 0;
}
