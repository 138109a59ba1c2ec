// The log: one line a message, at one of three levels.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace clicker {

enum class LogLevel { Info, Warning, Error };

// Format strings are checked at compile time, so outside text can only ever be an argument.
class Log {
public:
    // Receives each message as one line of valid UTF-8, free of control characters and of bounded length.
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Writes "[level] message" to standard error. Safe to use from several threads.
    static Sink StandardError();

    explicit Log(LogLevel threshold, Sink sink = StandardError());

    template <typename... Args>
    void Info(fmt::format_string<Args...> format, const Args&... args) const {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Warning(fmt::format_string<Args...> format, const Args&... args) const {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Error(fmt::format_string<Args...> format, const Args&... args) const {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args) const;

    LogLevel threshold;
    Sink sink;
};

// A flag, or the presence of something, as log lines write it.
template <typename Testable>
constexpr std::string_view TrueOrFalse(const Testable& flag) {
    return flag ? "True" : "False";
}

}  // namespace clicker
