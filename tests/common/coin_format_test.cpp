/*
 * Pins the texts shown for coin amounts and upgrade prices, as tables of a number and its expected
 * string. Only amounts of four to eight digits are grouped, by spaces in threes; longer and
 * negative ones stay plain.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/common/coin_format.h"

using namespace ks;

TEST(CoinFormat, GroupsFourToEightDigits) {
    struct Case {
        int value;
        const char* text;
    };
    // The edges sit side by side: 99999999 is the last grouped value, and 100000000 comes out
    // unbroken.
    const Case cases[] = {
        {1, "1"},
        {999, "999"},
        {1000, "1 000"},
        {9999, "9 999"},
        {10000, "10 000"},
        {99999, "99 999"},
        {123456, "123 456"},
        {999999, "999 999"},
        {1000000, "1 000 000"},
        {1234567, "1 234 567"},
        {9999999, "9 999 999"},
        {10000000, "10 000 000"},
        {12345678, "12 345 678"},
        {99999999, "99 999 999"},
        {100000000, "100000000"},
        {123456789, "123456789"},
        {std::numeric_limits<int>::max(), "2147483647"},
        {-1, "-1"},
        {-1000, "-1000"},
        {-12345678, "-12345678"},
        {std::numeric_limits<int>::min(), "-2147483648"},
    };
    for (const Case& c : cases) {
        // The zero form must change nothing but zero, so both forms have to give the same text
        // here.
        EXPECT_EQ(formatCoins(c.value, ZeroForm::Digit), c.text) << c.value;
        EXPECT_EQ(formatCoins(c.value, ZeroForm::Empty), c.text) << c.value;
    }
}

TEST(CoinFormat, ZeroFollowsTheDisplaysZeroForm) {
    EXPECT_EQ(formatCoins(0, ZeroForm::Digit), "0");
    EXPECT_EQ(formatCoins(0, ZeroForm::Empty), "");
}

TEST(CoinFormat, UpgradePriceText) {
    struct Case {
        int price;
        const char* text;
    };
    // Zero keeps a trailing space, "0 ", unlike formatCoins, while 78 has none.
    const Case cases[] = {
        {0, "0 "},           {3200, "3 200"},        {8000, "8 000"}, {16000, "16 000"},
        {120000, "120 000"}, {1234567, "1 234 567"}, {78, "78"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatUpgradePrice(c.price), c.text) << c.price;
}
