#pragma once
// The engine's log: levelled lines through spdlog, on stderr and (when set) a file.
#include <spdlog/spdlog.h>

namespace ks::log {

/// Diagnostic detail, hidden unless the level is debug.
template <class... A> void debug(spdlog::format_string_t<A...> f, A&&... a) {
    spdlog::debug(f, std::forward<A>(a)...);
}
/// Normal progress lines.
template <class... A> void info(spdlog::format_string_t<A...> f, A&&... a) {
    spdlog::info(f, std::forward<A>(a)...);
}
/// Something was wrong and was handled (a bad value skipped, a missing object ignored).
template <class... A> void warn(spdlog::format_string_t<A...> f, A&&... a) {
    spdlog::warn(f, std::forward<A>(a)...);
}
/// Something failed; the game goes on.
template <class... A> void error(spdlog::format_string_t<A...> f, A&&... a) {
    spdlog::error(f, std::forward<A>(a)...);
}

/// Sets the lowest level written: "debug", "info", "warn" or "error".
void setLevel(const std::string& level);

} // namespace ks::log
