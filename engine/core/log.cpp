/*
 * Turns a format and its type-erased arguments into one line for spdlog's default logger, checking
 * the level before any formatting is done.
 */
#include "engine/core/log.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace ks::log {

namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
    case Level::Debug:
        return spdlog::level::debug;
    case Level::Info:
        return spdlog::level::info;
    case Level::Warn:
        return spdlog::level::warn;
    case Level::Error:
        // Leaves the switch so that the final return also covers a value outside the enum.
        break;
    }
    return spdlog::level::err;
}

} // namespace

bool enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(toSpdlog(level));
}

void write(Level level, std::string_view format, std::initializer_list<Arg> args) {
    spdlog::logger* logger = spdlog::default_logger_raw();
    if (!logger->should_log(toSpdlog(level)))
        return;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const Arg& a : args)
        std::visit([&](auto v) { store.push_back(v); }, a.held());
    std::string line;
    try {
        line = fmt::vformat(fmt::string_view(format.data(), format.size()), store);
    } catch (const fmt::format_error& e) {
        // A line that does not match its arguments still says what it was about.
        line = std::string(format) + " (unformatted: " + e.what() + ")";
    }
    // The line goes in as finished text, so braces that came from an argument are not parsed as
    // placeholders again.
    logger->log(toSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}

void setLevel(const std::string& level) {
    // from_str answers off for a name it does not know, which silences the log.
    spdlog::set_level(spdlog::level::from_str(level));
}

} // namespace ks::log
