#include "game/common/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ks {

namespace {

void trimZeros(DecimalDigits& d) {
    std::size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d.point = 0;
}

// A finite double is m x 2^k with m odd: its exact decimal form has about log10(m) + 1 significant
// digits, plus |k| log10(5) more when k < 0. The result is the precision for "%.*e" (digits after the
// first), with a margin; the digits past the exact ones print as zeros and are trimmed.
int exactDigits(double magnitude) {
    if (!std::isfinite(magnitude) || magnitude == 0.0)
        return 1;
    int exponent = 0;
    double mantissa = std::frexp(magnitude, &exponent); // magnitude = mantissa x 2^exponent
    auto m = static_cast<unsigned long long>(std::ldexp(mantissa, 53));
    int k = exponent - 53;
    while (m != 0 && (m & 1u) == 0) {
        m >>= 1;
        ++k;
    }
    double digits = k >= 0 ? std::log10(magnitude) : std::log10(static_cast<double>(m)) - k * std::log10(5.0);
    int precision = static_cast<int>(std::ceil(digits)) + 2;
    return precision < 1 ? 1 : (precision > 800 ? 800 : precision);
}

} // namespace

DecimalDigits DecimalDigits::exact(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;
    // glibc prints the exact binary value when asked for enough digits; ask for just enough.
    char text[840];
    std::snprintf(text, sizeof text, "%.*e", exactDigits(std::fabs(value)), std::fabs(value));
    char* e = text;
    while (*e && *e != 'e')
        ++e;
    d.digits.push_back(text[0]);
    d.digits.append(text + 2, e);
    d.point = std::atoi(e + 1) + 1;
    trimZeros(d);
    return d;
}

void DecimalDigits::roundToSignificant(int count) {
    if (count >= static_cast<int>(digits.size()))
        return;
    if (count < 0) {
        digits.clear();
        point = 0;
        return;
    }
    bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    trimZeros(*this);
}

std::string DecimalDigits::wholePart() const {
    if (point <= 0 || digits.empty())
        return {};
    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    whole.append(static_cast<std::size_t>(point) - whole.size(), '0');
    return whole;
}

std::string DecimalDigits::fraction() const {
    if (static_cast<int>(digits.size()) <= point)
        return {};
    if (point >= 0)
        return digits.substr(static_cast<std::size_t>(point));
    return std::string(static_cast<std::size_t>(-point), '0') + digits;
}

} // namespace ks
