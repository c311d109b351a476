/*
 * Collects a description of the running Linux machine from small system files and libc calls.
 * Desktop starts from the struct's default values and overwrites the machine-dependent ones, using
 * the file readers above it. Those readers report a missing file or field as an empty string, and
 * Desktop or its helpers then choose the next source or a fixed fallback, so a restricted system
 * yields plainer facts instead of an error.
 */
#include "engine/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/device/DataPaths.h"
#include "engine/device/MachineReachability.h"

namespace engine {

namespace {

// Text made only of whitespace becomes empty, which lets callers test for a missing value with
// empty() alone.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A file that can't be opened makes getline fail and leaves line empty, so absence needs no
// separate check.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The value of the first "name : value" line of a /proc style file, or empty.
std::string ReadField(const char* path, std::string_view name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        // Splitting at the first colon keeps later colons in the value. Names are padded with tabs
        // in /proc/cpuinfo, so the name is trimmed before the exact comparison.
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == name) {
            return Trim(line.substr(colon + 1));
        }
    }
    return {};
}

// The value of NAME="value" in /etc/os-release, or empty.
std::string OsReleaseField(std::string_view name) {
    std::ifstream in("/etc/os-release");
    std::string line;
    // The equals sign is part of the prefix so that asking for VERSION doesn't match VERSION_ID.
    const std::string prefix = std::string(name) + "=";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) {
            std::string value = line.substr(prefix.size());
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

// Joins distribution and kernel as "distribution, Linux release", or gives the kernel part alone
// when os-release has no PRETTY_NAME.
std::string OperatingSystemText() {
    utsname names{};
    std::string kernel = "Linux";
    if (uname(&names) == 0) {
        kernel = std::string(names.sysname) + " " + names.release;
    }
    const std::string distribution = OsReleaseField("PRETTY_NAME");
    return distribution.empty() ? kernel : distribution + ", " + kernel;
}

// Prefers the maximum frequency, given in kHz (3600000 becomes 3600), over the cpuinfo figure,
// which can vary with load. Text that doesn't parse throws and is swallowed, so control moves on
// to the next source; 0 means unknown.
int ProcessorFrequencyMHz() {
    const std::string maxKHz = ReadFirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (!maxKHz.empty()) {
        try {
            return static_cast<int>(std::stol(maxKHz) / 1000);
        } catch (const std::exception&) {
        }
    }
    const std::string mhz = ReadField("/proc/cpuinfo", "cpu MHz");
    if (!mhz.empty()) {
        try {
            return static_cast<int>(std::stod(mhz));
        } catch (const std::exception&) {
        }
    }
    return 0;
}

int SystemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // The product is taken in 64 bits before dividing: 4194304 pages of 4096 bytes are 16384 MB,
    // whose byte count wouldn't fit in 32 bits.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

// The caller passes the starting hash, so the same text can give two different results. The cast
// to unsigned char keeps bytes above 127 from being sign-extended into the upper bits.
std::uint64_t Fnv1a64(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// A stable id for this machine. The raw machine id is not handed out (it identifies the machine to every
// program); a hash of it salted with the bundle id is stable for the game and says nothing more.
std::string DeviceIdentifier(std::string_view bundleId) {
    std::string source = ReadFirstLine("/etc/machine-id");
    if (source.empty()) {
        source = ReadFirstLine("/var/lib/dbus/machine-id");
    }
    if (source.empty()) {
        char host[256] = {};
        // Passing one byte less than the zeroed array leaves a terminator even if the name is cut
        // short.
        if (gethostname(host, sizeof host - 1) == 0) {
            source = host;
        }
    }
    // The id changes if the bundle id, this format or the source chosen above changes.
    const std::string salted = std::string(bundleId) + ":" + source;
    const std::uint64_t high = Fnv1a64(salted, 0xcbf29ce484222325ULL);
    // Seeding the second pass from the first result makes the two halves differ; together they
    // fill 32 hex digits plus the terminator.
    const std::uint64_t low = Fnv1a64(salted, high ^ 0x9e3779b97f4a7c15ULL);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    // Reached only by a value cast from outside the enumerators.
    return "LinuxPlayer";
}

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

DeviceFacts DeviceFacts::Desktop() {
    DeviceFacts facts;
    // The path and the identifier are computed from the default product name and bundle id;
    // changing those fields on the returned value later does not update them.
    facts.persistentDataPath = ProductDataDirectory(facts.productName);

    std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    facts.deviceModel = model.empty() ? "Linux PC" : model;
    facts.deviceUniqueIdentifier = DeviceIdentifier(facts.bundleId);
    facts.operatingSystem = OperatingSystemText();

    std::string processor = ReadField("/proc/cpuinfo", "model name");
    // Some processors' cpuinfo has no "model name" line; the machine architecture stands in for
    // it.
    if (processor.empty()) {
        utsname names{};
        processor = uname(&names) == 0 ? names.machine : "unknown";
    }
    facts.processorType = processor;
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count can't be found.
    facts.processorCount = cores > 0 ? static_cast<int>(cores) : 1;
    facts.processorFrequencyMHz = ProcessorFrequencyMHz();
    facts.systemMemoryMB = SystemMemoryMB();
    facts.reachability = MachineReachability::Read();
    return facts;
}

}  // namespace engine
