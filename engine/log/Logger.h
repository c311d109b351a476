#pragma once
// The engine's log: one process-wide sink behind a lock, so any thread may write.
//
//   LogType              the four kinds of line
//   Logger::Log ...      write one line of a kind (Log, Warning, Error, Exception)
//   Logger::SetSink      replace where lines go; the default sink prints to standard error
//   ScopedLogCapture     for tests: collects every line while it lives, then restores the previous sink
//
// Example:
//   engine::ScopedLogCapture capture;
//   engine::Logger::Error("disk full");
//   EXPECT_TRUE(capture.Contains(engine::LogType::Error, "disk full"));

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// "Log", "Warning", "Error" or "Exception".
std::string_view LogTypeName(LogType type);

struct LogLine {
    LogType type = LogType::Log;
    std::string message;
};

// Receives every line; called under the logger's lock, so it must not log itself.
using LogSink = std::function<void(LogType, std::string_view message)>;

class Logger {
public:
    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Writes the exception's what() as an Exception line.
    static void Exception(const std::exception& exception);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Installs `sink` (an empty one means the default) and returns the one it replaces.
    static LogSink SetSink(LogSink sink);
    // The default sink: "[Warning] message" and so on, one line per call, on standard error.
    static void WriteToStandardError(LogType type, std::string_view message);
};

// Captures every line written while it lives (from any thread); the previous sink gets nothing meanwhile.
// Scopes nest: the inner one restores the outer one.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // The messages of one kind, in order.
    std::vector<std::string> Messages(LogType type) const;
    // True when a line of that kind contains `fragment`.
    bool Contains(LogType type, std::string_view fragment) const;
    void Clear();

private:
    struct Buffer;
    std::shared_ptr<Buffer> buffer_;
    LogSink previous_;
};

}  // namespace engine
