#pragma once
// The one reader of an int index from the saved game: a value outside its range, or a key that holds
// a value of another kind, is logged and replaced by the caller's default.
#include <string>

namespace ks {

class PreferenceStore;

/// The saved int under `key` when it lies in [lo, hi]; otherwise a warning and `fallback`. An absent
/// key reads 0 (and then counts when 0 is in range).
int savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi, int fallback);

} // namespace ks
