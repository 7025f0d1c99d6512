#pragma once
// The saved values the game does arithmetic with, read through one checked reader (savedIndex) so an
// edited or damaged save cannot overflow an int, divide by zero or pick a bike that is not there.
#include <string>

#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"

namespace ks {

class PreferenceStore;

/// The saved "mopo"; outside 0 ... 17 it is logged and counts as bike 0, the first bike, which is
/// what a save without "mopo" rides.
int savedBikeIndex(const PreferenceStore& prefs);

/// The variant fitted in `slot` of `bike`, 0 ... kVariantCount (0: never bought, the stock part);
/// anything else is logged and counts as 0.
int savedVariant(const PreferenceStore& prefs, int bike, int slot);

/// The upgrade level of `bike`, 0 ... kUpgradeLevels; anything else is logged and counts as 0.
int savedUpgrade(const PreferenceStore& prefs, int bike, keys::Upgrade kind);

/// A saved tuning value that divides: 0, below 0 or not a number is logged and counts as 1.0.
float savedDivisor(const PreferenceStore& prefs, const std::string& key);

/// `value` + `amount`, kept within the int range (saved balances and counters may hold anything).
int addClamped(int value, long long amount);

/// Adds `amount` to the saved int under `key` (kept within the int range), writes it back and
/// returns the new value: coins paid, counters raised.
int addToSaved(PreferenceStore& prefs, const std::string& key, long long amount);

} // namespace ks
