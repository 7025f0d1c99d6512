#pragma once
// Coin texts: the balance and bike prices with a space before each group of three digits, and the
// price text of an upgrade level.
#include <string>

namespace ks {

/// How a display shows a balance of zero.
enum class ZeroForm {
    Digit, ///< "0"
    Empty  ///< ""
};

/// Plain digits with a single space before each full group of three from the right for 1 000 to
/// 99 999 999 ("1 000", "12 345 678"); below 1 000 (negatives included) and from 100 000 000 up the
/// plain digits; zero as `zero` says.
std::string formatCoins(int value, ZeroForm zero);

/// The price text of an upgrade level: "0 " when the level is free, otherwise grouped as formatCoins.
std::string formatUpgradePrice(int price);

} // namespace ks
