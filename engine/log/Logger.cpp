/*
 * Sends each line to one replaceable sink, or to standard error when none is set. Write and
 * SetSink take the same mutex, so sinks run one at a time and a sink is never swapped while Write
 * is calling it. ScopedLogCapture builds on SetSink: it installs a sink that fills a buffer and
 * puts the earlier sink back when it ends.
 */
#include "engine/log/Logger.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Created on first use, so logging also works while other static objects are still being
// constructed.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink() {
    static LogSink sink;  // empty: the default
    return sink;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Logger::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Logger::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Logger::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Logger::Exception(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}
void Logger::Exception(std::string_view message) {
    Write(LogType::Exception, message);
}

void Logger::Write(LogType type, std::string_view message) {
    const std::lock_guard lock(SinkMutex());
    const LogSink& sink = CurrentSink();
    if (sink) {
        // Runs with the mutex held, and std::mutex is not recursive: a sink that calls Write or
        // SetSink would block on itself.
        sink(type, message);
    } else {
        WriteToStandardError(type, message);
    }
}

LogSink Logger::SetSink(LogSink sink) {
    const std::lock_guard lock(SinkMutex());
    // Moved out and overwritten under one lock, so no writer sees the state in between.
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

// Takes no lock itself; Write calls it with the sink mutex held.
void Logger::WriteToStandardError(LogType type, std::string_view message) {
    // One formatted string and one write, so lines of different threads do not interleave.
    std::string line;
    // The longest prefix, "[Exception] ", takes 12 characters and the newline one more, so 16
    // spare ones avoid a second allocation.
    line.reserve(message.size() + 16);
    line += '[';
    line += LogTypeName(type);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

struct ScopedLogCapture::Buffer {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

ScopedLogCapture::ScopedLogCapture() : buffer_(std::make_shared<Buffer>()) {
    // The sink holds the buffer by shared pointer, so a line racing with destruction still has somewhere to
    // go.
    previous_ = Logger::SetSink([buffer = buffer_](LogType type, std::string_view message) {
        const std::lock_guard lock(buffer->mutex);
        // The view is copied into a string because the line outlives this call.
        buffer->lines.push_back({type, std::string(message)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // Puts back whatever was installed at construction, so nested captures must end in reverse
    // order.
    Logger::SetSink(std::move(previous_));
}

std::vector<LogLine> ScopedLogCapture::Lines() const {
    const std::lock_guard lock(buffer_->mutex);
    // The copy is made before the lock is released, so the caller's list is unaffected by later
    // lines.
    return buffer_->lines;
}

std::vector<std::string> ScopedLogCapture::Messages(LogType type) const {
    const std::lock_guard lock(buffer_->mutex);
    std::vector<std::string> messages;
    for (const LogLine& line : buffer_->lines) {
        if (line.type == type) {
            messages.push_back(line.message);
        }
    }
    return messages;
}

// The search is case-sensitive, and an empty fragment matches any line of that kind.
bool ScopedLogCapture::Contains(LogType type, std::string_view fragment) const {
    const std::lock_guard lock(buffer_->mutex);
    for (const LogLine& line : buffer_->lines) {
        if (line.type == type && line.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void ScopedLogCapture::Clear() {
    const std::lock_guard lock(buffer_->mutex);
    buffer_->lines.clear();
}

}  // namespace engine
