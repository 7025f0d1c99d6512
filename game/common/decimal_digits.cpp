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

} // namespace

DecimalDigits DecimalDigits::exact(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;
    // glibc prints the exact binary value; 800 digits cover every double.
    char text[840];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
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
