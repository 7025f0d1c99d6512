/*
 * Writes numbers as text from their exact decimal digits. Both formatNumber overloads end in
 * format, which parses the pattern and lets apply round and lay out the digits; an unknown pattern
 * falls back to floatText. floatText itself reuses apply for its plain range and builds the
 * exponent form by hand.
 */
#include "game/common/number_format.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "game/common/decimal_digits.h"

namespace ks {

namespace {

constexpr int kFloatDigits = 7;

// What a pattern of '#', '0' and one '.' asks for.
struct Pattern {
    bool wholeDigit = false; // a '0' before the point: "0" when the whole part is zero
    int minDecimals = 0;
    int maxDecimals = 0;
};

std::optional<Pattern> parse(std::string_view text) {
    Pattern p;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                p.wholeDigit = p.wholeDigit || c == '0';
            } else {
                ++p.maxDecimals;
                // The last '0' sets the minimum, counting any '#' before it: "0.0#" asks for one
                // to two decimals, "#.#0" for exactly two.
                if (c == '0')
                    p.minDecimals = p.maxDecimals;
            }
        } else {
            return std::nullopt;
        }
    }
    if (text.empty())
        return std::nullopt;
    return p;
}

std::optional<std::string> special(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::string apply(DecimalDigits d, const Pattern& p) {
    // Rounding comes before the split so that a carry reaches the whole part: 9.96 with "#.#"
    // becomes 10 and prints "10".
    d.roundToDecimals(p.maxDecimals);
    std::string whole = d.wholePart();
    if (whole.empty() && p.wholeDigit)
        whole = "0";
    std::string fraction = d.fraction();
    if (static_cast<int>(fraction.size()) < p.minDecimals)
        fraction.append(static_cast<std::size_t>(p.minDecimals) - fraction.size(), '0');
    std::string text = whole;
    if (!fraction.empty())
        text += "." + fraction;
    // Tested after rounding, so -0.04 with "0.0" gives "0.0" and not "-0.0".
    if (d.negative && !d.isZero())
        text.insert(text.begin(), '-');
    return text;
}

std::string format(DecimalDigits d, std::string_view pattern, float plain) {
    std::optional<Pattern> p = parse(pattern);
    if (!p) {
        log::warn("unknown number pattern \"{}\"", pattern);
        return floatText(plain);
    }
    return apply(std::move(d), *p);
}

} // namespace

std::string formatNumber(float value, std::string_view pattern) {
    if (auto s = special(value))
        return *s;
    DecimalDigits d = DecimalDigits::exact(value);
    // Removes the binary tail first: 0.1f is really 0.10000000149..., and seven digits bring it
    // back to 0.1.
    d.roundToSignificant(kFloatDigits);
    return format(std::move(d), pattern, value);
}

std::string formatNumber(int value, std::string_view pattern) {
    // The float copy serves only the fallback text; the digits come from the int itself.
    return format(DecimalDigits::exact(value), pattern, static_cast<float>(value));
}

std::string floatText(float value) {
    if (auto s = special(value))
        return *s;
    DecimalDigits d = DecimalDigits::exact(value);
    d.roundToSignificant(kFloatDigits);
    if (d.isZero())
        return "0";
    std::string sign = d.negative ? "-" : "";
    // The digits start right after the point, so 1500 is 0.15 x 10^4 and its exponent is 3.
    int exponent = d.point - 1;
    // One decimal more than seven significant digits need, so apply cuts nothing off: exponent 0
    // allows 7 where 6 would do.
    if (exponent > -5 && exponent < kFloatDigits)
        return apply(d, Pattern{true, 0, kFloatDigits - exponent});
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        mantissa += "." + d.digits.substr(1);
    std::string power = std::to_string(std::abs(exponent));
    // The power has at least two digits: 12345678 gives "1.234568E+07".
    if (power.size() < 2)
        power.insert(power.begin(), '0');
    return sign + mantissa + (exponent < 0 ? "E-" : "E+") + power;
}

} // namespace ks
