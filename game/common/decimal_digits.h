#pragma once
// DecimalDigits: a number as exact decimal digits, so texts round on the value itself and never
// on a binary approximation of it.
#include <string>

namespace ks {

/// value = (negative ? -1 : 1) x 0.d1 d2 d3 ... x 10^point; no leading or trailing zero digits;
/// empty digits mean zero.
struct DecimalDigits {
    std::string digits;
    int point = 0;
    bool negative = false;

    /// The exact decimal value of a finite double.
    static DecimalDigits exact(double value);
    bool isZero() const { return digits.empty(); }
    /// Rounds to `count` significant digits, halves away from zero.
    void roundToSignificant(int count);
    /// Rounds to `count` digits after the point, halves away from zero.
    void roundToDecimals(int count) { roundToSignificant(point + count); }
    /// The digits before the point ("" when there are none).
    std::string wholePart() const;
    /// The digits after the point, without trailing zeros.
    std::string fraction() const;
};

} // namespace ks
