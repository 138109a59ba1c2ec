/*
 * Formats messages that reach the threshold, flattens each into one bounded line and hands it to
 * the sink. The standard sink passes the line on to an spdlog logger that its closure keeps alive.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>

#include "platform/utf8.h"

namespace clicker {
namespace {

constexpr size_t MAX_LINE_BYTES = 2000;

std::string AsOneLine(std::string_view message) {
    std::string line;
    // The limit is tested before each character, so a line may run slightly past it, but no
    // character or escape is cut in half.
    while (!message.empty() && line.size() < MAX_LINE_BYTES) {
        const char32_t character = utf8::TakeFirst(message);
        if (utf8::IsControl(character)) {
            line += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            utf8::Append(line, character);
        }
    }
    return message.empty() ? line : line + "...";
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) {
        return spdlog::level::info;
    }
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

Log::Sink Log::StandardError() {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("[%l] %v");
    return [logger](LogLevel level, const std::string& line) {
        // Passed as a plain string view, the line is not formatted again, so braces in it stay as
        // they are.
        logger->log(ToSpdlog(level), spdlog::string_view_t(line));
    };
}

Log::Log(LogLevel threshold, Sink sink) : threshold(threshold), sink(std::move(sink)) {}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    // Relies on LogLevel being declared in rising order of severity.
    if (level >= threshold) {
        sink(level, AsOneLine(fmt::vformat(format, args)));
    }
}

}  // namespace clicker
