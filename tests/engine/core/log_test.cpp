/*
 * Captures what the logger writes and counts the expected lines, for matching and mismatching
 * placeholder counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

using namespace ks;

namespace {

enum class Colour { Red = 3 };

TEST(Log, FillsEachKindOfArgumentAsWritten) {
    test::LogCapture capture;
    std::string name = "mopo";
    std::uint64_t big = 18446744073709551615u;
    // The float must print as 0.1, not as its widened double 0.10000000149, and 2.0 / 3.0 rounds
    // to 0.67 under {:.2f}.
    log::warn("{} {} {} {} {} {} {} {:.2f}", name, std::string_view("view"), "text", -7, big, 0.1f, true,
              2.0 / 3.0);
    EXPECT_EQ(capture.count("mopo view text -7 18446744073709551615 0.1 true 0.67"), 1);
    log::error("'{}' is {} ({})", 'x', Colour::Red, static_cast<short>(-2));
    EXPECT_EQ(capture.count("'x' is 3 (-2)"), 1);
}

TEST(Log, ALineThatDoesNotMatchItsArgumentsIsStillWritten) {
    test::LogCapture capture;
    // Two placeholders, one argument: the braces stay unfilled and 40 is not shown.
    log::warn("saved bike {} of {}", 40);
    log::warn("no placeholders", 1, 2);
    EXPECT_EQ(capture.count("saved bike {} of {}"), 1);
    EXPECT_EQ(capture.count("no placeholders"), 1);
}

} // namespace
