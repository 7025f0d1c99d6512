#pragma once
// The engine's log: levelled lines on stderr and (when set) a file. A line is "{}" placeholders
// filled from its arguments; the writing library stays inside log.cpp.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ks::log {

enum class Level { Debug, Info, Warn, Error };

/// One argument of a log line, held only until the line is written.
class Arg {
public:
    using Held =
        std::variant<bool, char, std::int64_t, std::uint64_t, float, double, std::string_view, const void*>;

    Arg(bool v) : held_(v) {}
    Arg(char v) : held_(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) Arg(T v) {
        if constexpr (std::is_signed_v<T>)
            held_ = static_cast<std::int64_t>(v);
        else
            held_ = static_cast<std::uint64_t>(v);
    }
    template <class T>
    requires std::is_enum_v<T> Arg(T v) : Arg(static_cast<std::underlying_type_t<T>>(v)) {}
    Arg(float v) : held_(v) {}
    Arg(double v) : held_(v) {}
    Arg(std::string_view v) : held_(v) {}
    Arg(const std::string& v) : held_(std::string_view(v)) {}
    Arg(const char* v) : held_(std::string_view(v ? v : "(null)")) {}
    Arg(const void* v) : held_(v) {}

    const Held& held() const { return held_; }

private:
    Held held_;
};

/// Whether lines of `level` are written at all.
bool enabled(Level level);
/// Fills the placeholders of `format` and writes the line.
void write(Level level, std::string_view format, std::initializer_list<Arg> args);

/// Diagnostic detail, hidden unless the level is debug.
template <class... A> void debug(std::string_view f, const A&... a) {
    if (enabled(Level::Debug))
        write(Level::Debug, f, {Arg(a)...});
}
/// Normal progress lines.
template <class... A> void info(std::string_view f, const A&... a) {
    write(Level::Info, f, {Arg(a)...});
}
/// Something was wrong and was handled (a bad value skipped, a missing object ignored).
template <class... A> void warn(std::string_view f, const A&... a) {
    write(Level::Warn, f, {Arg(a)...});
}
/// Something failed; the game goes on.
template <class... A> void error(std::string_view f, const A&... a) {
    write(Level::Error, f, {Arg(a)...});
}

/// Sets the lowest level written: "debug", "info", "warn" or "error".
void setLevel(const std::string& level);

} // namespace ks::log
