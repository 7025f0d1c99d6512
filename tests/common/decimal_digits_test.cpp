/*
 * Checks the exact decimal expansion of floating-point values against a slow reference made from
 * the C library's own printing. The reference yields the digits without trailing zeros and the
 * place of the decimal point, and one helper compares both, plus the sign, with
 * DecimalDigits::exact. Chosen limits and a fixed run of random bit patterns pass through that
 * helper.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "game/common/decimal_digits.h"

using namespace ks;

namespace {

// The whole exact expansion, the slow way: 800 digits cover every double.
std::string slowDigits(double value, int& point) {
    // The longest text is a digit, a point, 800 decimals, an exponent such as e-324 and the final
    // null: 808 characters.
    char text[840];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
    char* e = text;
    while (*e && *e != 'e')
        ++e;
    std::string digits(1, text[0]);
    // Starting at text + 2 skips the leading digit, already taken, and the point.
    digits.append(text + 2, e);
    // The point counts digits before it: 125 prints as 1.25e+02 and gives "125" with point 3,
    // while 0.125 gives point 0.
    point = std::atoi(e + 1) + 1;
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

void expectExact(double value) {
    int point = 0;
    std::string digits = slowDigits(value, point);
    DecimalDigits d = DecimalDigits::exact(value);
    EXPECT_EQ(d.digits, digits) << "value " << value;
    EXPECT_EQ(d.point, point) << "value " << value;
    // The reference drops the sign through fabs, so it is checked apart.
    EXPECT_EQ(d.negative, std::signbit(value));
}

} // namespace

TEST(DecimalDigits, ExactExpansionOfEveryKindOfValue) {
    // The float entries widen to double unchanged, so 0.1f and 0.1 have different expansions.
    const double cases[] = {1.0,
                            0.1,
                            0.1f,
                            2.675f,
                            -87.3f,
                            666.0f,
                            1e22,
                            123456789.0,
                            static_cast<double>(std::numeric_limits<float>::max()),
                            static_cast<double>(std::numeric_limits<float>::denorm_min()),
                            static_cast<double>(std::numeric_limits<float>::min()),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            DBL_EPSILON,
                            0.5,
                            1.0 / 3.0};
    for (double v : cases)
        expectExact(v);
}

TEST(DecimalDigits, ExactExpansionOfRandomFloatsAndDoubles) {
    // The fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Infinities and NaN have no decimal expansion to compare.
        if (std::isfinite(d))
            expectExact(d);
        // Bits 17 to 48 of the same draw serve as a float's bit pattern.
        auto fbits = static_cast<std::uint32_t>(bits >> 17);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f))
            expectExact(f);
    }
}
