#pragma once
// The engine's log: levelled lines on stderr and (when set) a file. A line is "{}" placeholders
// filled from its arguments; the writing library stays inside log.cpp.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace ks::log {

enum class Level { Debug, Info, Warn, Error };

/// One argument of a log line, held only until the line is written.
class Arg {
public:
    enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, Text, Pointer };

    Arg(bool v) : kind_(Kind::Bool), signed_(v) {}
    Arg(char v) : kind_(Kind::Char), signed_(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) Arg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }
    template <class T>
    requires std::is_enum_v<T> Arg(T v) : Arg(static_cast<std::underlying_type_t<T>>(v)) {}
    Arg(float v) : kind_(Kind::Float), float_(v) {}
    Arg(double v) : kind_(Kind::Double), double_(v) {}
    Arg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    Arg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    Arg(const char* v) : kind_(Kind::Text), text_(v ? v : "(null)") {}
    Arg(const void* v) : kind_(Kind::Pointer), pointer_(v) {}

    Kind kind() const { return kind_; }
    std::int64_t asSigned() const { return signed_; }
    std::uint64_t asUnsigned() const { return unsigned_; }
    float asFloat() const { return float_; }
    double asDouble() const { return double_; }
    std::string_view asText() const { return text_; }
    const void* asPointer() const { return pointer_; }

private:
    Kind kind_ = Kind::Signed;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    float float_ = 0.0f;
    double double_ = 0.0;
    std::string_view text_;
    const void* pointer_ = nullptr;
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
