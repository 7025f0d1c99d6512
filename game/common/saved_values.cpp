/*
 * Guards arithmetic on saved numbers: a divisor is made positive, and a sum stops at the end of
 * the int range instead of overflowing.
 */
#include "game/common/saved_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace ks {

float savedDivisor(const PreferenceStore& prefs, const std::string& key) {
    float value = prefs.getFloat(key);
    // Written as a negation so that NaN, which fails every ordered comparison, is caught too.
    if (!(value > 0.0f)) {
        log::warn("saved '{}' is {}; counting it as 1.0", key, value);
        return 1.0f;
    }
    return value;
}

int addClamped(int value, long long amount) {
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    // The amount is cut to the room left before it is added: 2147483000 plus 1000 has room for 647
    // and ends at 2147483647.
    long long room = amount > 0 ? kMax - value : kMin - value;
    long long step = amount > 0 ? std::min(amount, room) : std::max(amount, room);
    return static_cast<int>(value + step);
}

int addToSaved(PreferenceStore& prefs, const std::string& key, long long amount) {
    int value = addClamped(prefs.getInt(key), amount);
    prefs.setInt(key, value);
    return value;
}

} // namespace ks
