/*
 * Turns coin amounts into display text, grouping digits only inside a fixed range.
 */
#include "game/common/coin_format.h"

namespace ks {

namespace {

constexpr int kFirstGrouped = 1'000;
constexpr int kLastGrouped = 99'999'999;

} // namespace

std::string formatCoins(int value, ZeroForm zero) {
    if (value == 0)
        return zero == ZeroForm::Digit ? "0" : "";
    std::string digits = std::to_string(value);
    if (value < kFirstGrouped || value > kLastGrouped)
        return digits;
    // Working from the right keeps the remaining positions valid: "1234567" gets a space at 4,
    // then at 1. Stopping at 0 avoids a leading space.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ' ');
    return digits;
}

std::string formatUpgradePrice(int price) {
    return price == 0 ? "0 " : formatCoins(price, ZeroForm::Digit);
}

} // namespace ks
