#pragma once
// Values the bike reads from the saved game that must be checked before the arithmetic uses them.
#include <string>

namespace ks {

class PreferenceStore;

/// A saved tuning value that divides: 0, below 0 or not a number is logged and counts as 1.0.
float savedDivisor(const PreferenceStore& prefs, const std::string& key);

/// `value` + `amount`, kept within the int range (saved balances and statistics may hold anything).
int addClamped(int value, long long amount);

/// Adds `amount` to the saved int under `key` (kept within the int range), writes it back and returns
/// the new value: coins paid, counters raised.
int addToSaved(PreferenceStore& prefs, const std::string& key, long long amount);

} // namespace ks
