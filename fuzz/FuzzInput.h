#pragma once
// What every harness needs of its input, and the one property every harness checks of the log.
//
//   AsText(data, size)         the input as text (bytes as they are, not necessarily UTF-8)
//   Lines(text)                the text split at '\n'; the last line may be empty
//   CheckLogLines(capture)     aborts when a line is longer than kMaxLogLine: an error line quotes a
//                              bounded part of a bad value, never a whole outside input

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/log/Logger.h"

namespace fuzz {

inline constexpr std::size_t kMaxLogLine = 16 * 1024;

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view{} : std::string_view(reinterpret_cast<const char*>(data), size);
}

inline std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

inline void CheckLogLines(const engine::ScopedLogCapture& capture) {
    for (const engine::LogLine& line : capture.Lines()) {
        if (line.message.size() > kMaxLogLine) {
            std::fprintf(stderr, "log line of %zu bytes: %.200s...\n", line.message.size(), line.message.c_str());
            std::abort();
        }
    }
}

}  // namespace fuzz
