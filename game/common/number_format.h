#pragma once
// Number texts of the game: the custom patterns ("#", "#.#", "#.##", "#.###", "0.0", "0.") and the
// plain text of a float. '.' is the decimal separator.
#include <string>
#include <string_view>

namespace ks {

/// `value` written with `pattern`: '0' digits are always written, '#' digits only when not zero, and
/// the '#'/'0' digits after '.' say how many decimals at most / at least. Rounds halves away from zero,
/// drops trailing zero decimals beyond the '0's and then a bare point, writes no whole digit for a value
/// below 1 unless the pattern asks for one ("#.##": 0.456 gives ".46", 0 gives ""; "0.0": 0 gives
/// "0.0"); a value that rounds to zero has no sign. A float is first taken to 7 significant digits.
/// An unknown pattern is logged and the plain text is returned.
std::string formatNumber(float value, std::string_view pattern);
/// As above for an int, whose digits are all exact.
std::string formatNumber(int value, std::string_view pattern);

/// A float written without a pattern: at most 7 significant digits, rounded halves away from zero,
/// no trailing zeros ("0.1", "1", "666"), and "1E+07" / "1E-05" style below 0.0001 and from 10 000 000
/// up; "NaN", "Infinity", "-Infinity".
std::string floatText(float value);

} // namespace ks
