#pragma once
// UTF-8 helpers for texts shown and typed in the UI: code points, counts and edits.
#include <cstddef>
#include <string>
#include <string_view>

namespace ks::utf8 {

/// Replacement for a byte sequence that is not UTF-8.
inline constexpr char32_t kInvalid = 0xFFFD;

/// The code point starting at `pos`; moves `pos` past it (one byte on a bad sequence).
char32_t next(std::string_view text, std::size_t& pos);
/// Number of code points.
std::size_t length(std::string_view text);
/// The first `count` code points of `text`.
std::string prefix(std::string_view text, std::size_t count);
/// Removes the last code point (nothing when empty).
void popBack(std::string& text);
/// Appends one code point.
void append(std::string& text, char32_t c);

} // namespace ks::utf8
