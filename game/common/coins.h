#pragma once
// Adding to the coin balance: a payout never wraps the int balance round to a negative one.

namespace ks {

/// `balance` + `amount`, held at the largest int (and the smallest) instead of overflowing.
int addCoins(int balance, int amount);

} // namespace ks
