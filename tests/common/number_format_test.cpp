/*
 * Pins how floats and ints turn into text, under a small set of patterns and in the plain form. A
 * patterned float is first cut to seven significant digits and then rounded to the pattern's
 * decimals, halves away from zero; ints skip the first step. Patterns outside the set fall back to
 * the plain text. The tables hold the borders where these rules meet: halves, values that round to
 * zero, limits and non-numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/common/number_format.h"

using namespace ks;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
}

TEST(NumberFormat, FloatPatterns) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // The two roundings run in order: 1.005f is really 1.00499999..., becomes 1.005000 at seven
    // digits and then "1.01" under "#.##". Rounding the exact value once would give "1". A value
    // that rounds to zero also loses its sign, so -0.04f under "0.0" is "0.0" and under "#"
    // nothing is left of -0.4f.
    const Case cases[] = {
        // "#": whole number, halves away from zero, nothing for zero.
        {0.0f, "#", ""},
        {-0.0f, "#", ""},
        {0.4f, "#", ""},
        {-0.4f, "#", ""},
        {0.5f, "#", "1"},
        {2.5f, "#", "3"},
        {-2.5f, "#", "-3"},
        {0.9996f, "#", "1"},
        {999.5f, "#", "1000"},
        {52.5000038f, "#", "53"},
        {12345678.0f, "#", "12345680"}, // seven significant digits first
        {1.0e20f, "#", "100000000000000000000"},
        // "#.#"
        {33.333f, "#.#", "33.3"},
        {50.0f, "#.#", "50"},
        {12.0f, "#.#", "12"},
        {0.5f, "#.#", ".5"},
        {0.05f, "#.#", ".1"},
        {0.04f, "#.#", ""},
        {0.95f, "#.#", "1"},
        {-0.52f, "#.#", "-.5"},
        // "#.##"
        {0.456f, "#.##", ".46"},
        {12.5f, "#.##", "12.5"},
        {1.0f, "#.##", "1"},
        {666.0f, "#.##", "666"},
        {2.675f, "#.##", "2.68"}, // 2.67499995... is 2.675000 at seven digits
        {1.005f, "#.##", "1.01"},
        {-0.52f, "#.##", "-.52"},
        {0.004f, "#.##", ""},
        {-0.004f, "#.##", ""},
        // "#.###"
        {0.52f, "#.###", ".52"},
        {0.523f, "#.###", ".523"},
        {12.3456f, "#.###", "12.346"},
        {0.9996f, "#.###", "1"},
        {0.0005f, "#.###", ".001"},
        {0.0004f, "#.###", ""},
        {-7.0005f, "#.###", "-7.001"},
        // "0.0": always a whole digit and one decimal.
        {16.666666f, "0.0", "16.7"},
        {0.0f, "0.0", "0.0"},
        {0.04f, "0.0", "0.0"},
        {-0.04f, "0.0", "0.0"},
        {2.25f, "0.0", "2.3"},
        {-1.25f, "0.0", "-1.3"},
        {100.0f, "0.0", "100.0"},
        {0.96f, "0.0", "1.0"},
        // "0.": whole number with at least one digit, no point.
        {60.0f, "0.", "60"},
        {59.5f, "0.", "60"},
        {0.0f, "0.", "0"},
        {0.4f, "0.", "0"},
        {-0.4f, "0.", "0"},
        {-59.5f, "0.", "-60"},
        {1234567.0f, "0.", "1234567"},
        // Not numbers.
        {std::nanf(""), "#.##", "NaN"},
        {kInf, "#", "Infinity"},
        {-kInf, "0.0", "-Infinity"},
    };
    // The message carries value and pattern, since many rows share one or the other.
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << "\"";
}

TEST(NumberFormat, IntPatternsUseEveryDigit) {
    struct Case {
        int value;
        const char* pattern;
        const char* text;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so a detour through float would print
    // 16777216. The lowest int has no positive counterpart in int, which makes negating it first
    // unusable.
    const Case cases[] = {
        {0, "#", ""},
        {7, "#", "7"},
        {-12, "#", "-12"},
        {16777217, "#", "16777217"},
        {std::numeric_limits<int>::max(), "#", "2147483647"},
        {std::numeric_limits<int>::min(), "#", "-2147483648"},
        {0, "0.0", "0.0"},
        {5, "#.##", "5"},
        {0, "0.", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << "\"";
}

TEST(NumberFormat, AnUnknownPatternGivesThePlainText) {
    // The fallback applies to the empty pattern as well, and to ints as to floats.
    EXPECT_EQ(formatNumber(1.5f, "N2"), "1.5");
    EXPECT_EQ(formatNumber(1.5f, ""), "1.5");
    EXPECT_EQ(formatNumber(3, "#,##"), "3");
}

TEST(NumberFormat, PlainFloatTextHasAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The exponent form starts where the number needs more than seven whole digits: 9999999 stays
    // plain and 1.0e7f becomes "1E+07". On the small side 0.0001 is still plain and 0.00001 is
    // "1E-05". The exponent has at least two digits and a sign, and minus zero prints as "0".
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {666.0f, "666"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {16.7f, "16.7"},
        {-2.5f, "-2.5"},
        {100.5f, "100.5"},
        {3.14159265f, "3.141593"},
        {2.675f, "2.675"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {1.0e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00012345678f, "0.0001234568"},
        {0.00001f, "1E-05"},
        {-1.5e-6f, "-1.5E-06"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::nanf(""), "NaN"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatText(c.value), c.text) << c.value;
}
