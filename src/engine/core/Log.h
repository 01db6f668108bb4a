#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel { Message, Warning, Error, Exception };

/// The log: standard error, unless a `ScopedLogSink` is listening. Any thread may write to it.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Exception(const std::exception& error);
    /// Logs `message` as an exception of its own that wraps `cause`.
    static void Exception(std::string_view message, const std::exception& cause);

    /// The class and the message of an exception, as the log prints them.
    static std::string TextOf(const std::exception& error);
    /// Writes one line to standard error, whoever is listening.
    static void Print(LogLevel level, std::string_view text);
};

/// Takes over the log for as long as it lives. It belongs to no run, so it can listen across restarts.
class ScopedLogSink {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit ScopedLogSink(Sink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Sink m_Previous;
};

}  // namespace Engine
