#include "game/common/saved_index.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace ks {

namespace {

// An int read of a float or string key gives 0; those kinds are told apart by their own reads.
bool holdsOtherKind(const PreferenceStore& prefs, const std::string& key) {
    return prefs.getInt(key) == 0 && prefs.hasKey(key) &&
           (prefs.getFloat(key) != 0.0f || !prefs.getString(key).empty());
}

} // namespace

int savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi, int fallback) {
    if (holdsOtherKind(prefs, key)) {
        log::warn("saved '{}' is not a whole number; using {}", key, fallback);
        return fallback;
    }
    int value = prefs.getInt(key);
    if (value < lo || value > hi) {
        log::warn("saved '{}' is {}, outside {} to {}; using {}", key, value, lo, hi, fallback);
        return fallback;
    }
    return value;
}

} // namespace ks
