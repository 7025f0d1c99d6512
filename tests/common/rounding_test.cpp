/*
 * Pins R, the rounding of a float to an int, and the upgrade prices built on it. Halves go to the
 * even neighbour, values beyond the int range stop at its ends, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/common/rounding.h"

using namespace ks;

TEST(Rounding, HalvesGoToEvenOnTheExactValue) {
    struct Case {
        float value;
        int rounded;
    };
    // 0.49999997f and 8388609 would both come out one too high if 0.5 were added in float before
    // cutting.
    const Case cases[] = {
        {0.0f, 0},
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {2.675f, 3},
        {-2.6f, -3},
        {8388609.0f, 8388609},
        {2147483520.0f, 2147483520},
        {1.0e10f, std::numeric_limits<int>::max()},
        {-1.0e10f, std::numeric_limits<int>::min()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R(c.value), c.rounded) << c.value;
}

TEST(Rounding, SinglePrecisionProductsJustAboveAHalfRoundUp) {
    // Upgrade prices: P + R(float(P x (L + 1)) x 0.3f); 0.3f lies a little above 0.3.
    auto price = [](int base, int level) { return base + R(static_cast<float>(base * (level + 1)) * 0.3f); };
    // 25 x 7 x 0.3f is 52.5000038 as a float, just above the half, so it rounds to 53 and the
    // price is 78; an exact 52.5 would go to 52.
    EXPECT_EQ(price(25, 6), 78);
    EXPECT_EQ(price(19, 4), 48);
    const int expected[] = {3200, 3800, 4400, 5000, 5600, 6200, 6800, 7400, 8000};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(price(2000, level), expected[level - 1]) << "level " << level;
}
