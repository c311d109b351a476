#pragma once
// The SDK's levelled logger. Every SDK line goes through it, tagged with the calling operation's name.
//
//   Log::Debug(message, tag = "Log")   prints when the level is at least Debug (3)    plain output
//   Log::Info                          at least Info (2)                               plain output
//   Log::Warn                          at least Warning (1)                            warning output
//   Log::Error                         at least Error (0)                              error output
//   Log::Editor                        always, whatever the level                      plain output
//   Log::Exception(message, tag)       at least Error (0): an exception object goes to the exception output
//                                      as it is (cut after 1000 bytes); any other message prints exactly as
//                                      Log::Error would
//   Log::Format(tag, levelWord, message)   "[DEBUG]Veko/Init: message"
//   Log::SetLogLevel / GetLogLevel     the level (force has no effect); also Log::Instance().SetLevel / Level
//   Log::AddSecret(text)               a text no line may show (keys, tokens): it prints as "***"
//
// A message prints by its text form: texts as they are, booleans "True" / "False", numbers in the invariant
// form (engine/text/NumberText.h), enums by number, exceptions by what(), other types through operator<<.
// An empty message (empty text, null pointer) prints nothing after the colon.
//
// Any thread: the level is one atomic word, the secrets are behind a lock, and the engine's log output
// (engine/log/Logger.h) takes its own lock.

#include <atomic>
#include <cstdint>
#include <exception>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberText.h"
#include "sdk/core/AutoSingleton.h"
#include "sdk/core/LogLevel.h"

namespace veko {

namespace detail {

template <typename T>
concept Streamable = requires(std::ostream& out, const T& value) {
    out << value;
};

template <typename T>
std::string TextOf(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return engine::NumberText::ToString(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return engine::NumberText::ToString(static_cast<double>(value));
    } else if constexpr (std::is_base_of_v<std::exception, V>) {
        return value.what();
    } else {
        static_assert(Streamable<V>, "Log messages need a text form (operator<<)");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace detail

class Log : public AutoSingleton<Log> {
public:
    template <typename M>
    static void Debug(const M& message, std::string_view tag = "Log") {
        if (AtLeast(LogLevel::Debug))
            Print(Output::Plain, "DEBUG", tag, detail::TextOf(message));
    }
    template <typename M>
    static void Info(const M& message, std::string_view tag = "Log") {
        if (AtLeast(LogLevel::Info))
            Print(Output::Plain, "INFO", tag, detail::TextOf(message));
    }
    template <typename M>
    static void Warn(const M& message, std::string_view tag = "Log") {
        if (AtLeast(LogLevel::Warning))
            Print(Output::Warning, "WARN", tag, detail::TextOf(message));
    }
    template <typename M>
    static void Error(const M& message, std::string_view tag = "Log") {
        if (AtLeast(LogLevel::Error))
            Print(Output::Error, "ERROR", tag, detail::TextOf(message));
    }
    template <typename M>
    static void Editor(const M& message, std::string_view tag = "Log") {
        Print(Output::Plain, "EDITOR", tag, detail::TextOf(message));
    }
    template <typename M>
    static void Exception(const M& message, std::string_view tag = "Log") {
        if (!AtLeast(LogLevel::Error))
            return;
        if constexpr (std::is_base_of_v<std::exception, std::remove_cvref_t<M>>) {
            PrintException(message.what());
        } else {
            Print(Output::Error, "ERROR", tag, detail::TextOf(message));
        }
    }
    // A caught exception of any kind: a std::exception goes to the exception output, anything else prints
    // an "ERROR" line saying so.
    static void Exception(const std::exception_ptr& error, std::string_view tag = "Log");

    static std::string Format(std::string_view tag, std::string_view levelWord, std::string_view message);

    static void SetLogLevel(LogLevel level, bool force = false);
    static LogLevel GetLogLevel();
    // The level field itself, Error from construction.
    LogLevel Level() const { return static_cast<LogLevel>(level_.load(std::memory_order_relaxed)); }
    void SetLevel(LogLevel level) {
        level_.store(static_cast<std::int32_t>(level), std::memory_order_relaxed);
    }

    // Registers a text that must never reach the log: every line shows "***" in its place from now on.
    // Empty texts are ignored. Lines already printed are not touched.
    static void AddSecret(std::string_view secret);

private:
    friend class AutoSingleton<Log>;
    Log() = default;

    enum class Output { Plain, Warning, Error };

    static bool AtLeast(LogLevel needed) {
        return static_cast<std::int32_t>(Instance().Level()) >= static_cast<std::int32_t>(needed);
    }
    static void Print(Output output, std::string_view levelWord, std::string_view tag,
                      const std::string& text);
    static void PrintException(std::string_view what);

    std::atomic<std::int32_t> level_{static_cast<std::int32_t>(LogLevel::Error)};
};

}  // namespace veko
