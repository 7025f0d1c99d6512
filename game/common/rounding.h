#pragma once
// Rounding of game arithmetic: where a float becomes an int (coins, prices, records, statistics).
namespace ks {

/// `value` widened to double and rounded to the nearest int, an exact half going to the even one
/// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). NaN gives 0; values beyond the int range give its nearest end.
int roundHalfEven(float value);

/// Short name of roundHalfEven for the price and statistics formulas.
inline int R(float value) {
    return roundHalfEven(value);
}

} // namespace ks
