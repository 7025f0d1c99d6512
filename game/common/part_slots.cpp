/*
 * Reads and writes the fitted variant and the paid marks of a bike's slots. The fitted readers all
 * pass through fittedVariant, which holds the range check and the stock default; the paid marks
 * are read and written without such a check.
 */
#include "game/common/part_slots.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/common/keys.h"
#include "game/common/saved_index.h"

namespace ks {

namespace {

bool inRange(int bike, int slot) {
    // Bikes count from 0, slots from 1.
    if (bike >= 0 && bike < kBikeCount && slot >= 1 && slot <= kSlotCount)
        return true;
    log::warn("part slot {} of bike {} does not exist; read as stock", slot, bike);
    return false;
}

} // namespace

int fittedVariant(const PreferenceStore& prefs, int bike, int slot) {
    if (!inRange(bike, slot))
        return 1;
    // value_or covers a result without a value, and max lifts a stored 0 to stock.
    return std::max(savedVariant(prefs, bike, slot).value_or(1), 1);
}

SlotVariants fittedVariants(const PreferenceStore& prefs, int bike) {
    SlotVariants v = stockVariants();
    for (int s = 1; s <= kSlotCount; ++s)
        v[static_cast<std::size_t>(s - 1)] = fittedVariant(prefs, bike, s);
    return v;
}

bool carbonFitted(const PreferenceStore& prefs, int bike, int slot) {
    return hasCarbonVariant(slot) && fittedVariant(prefs, bike, slot) == kCarbonVariant;
}

bool variantPaid(const PreferenceStore& prefs, int bike, int slot, int variant) {
    return prefs.getInt(keys::partsPaid(bike, slot, variant)) == 1;
}

int highestPaidVariant(const PreferenceStore& prefs, int bike, int slot) {
    // Stops at 2 because variant 1 is stock. Gaps do not matter: with 2 and 4 paid the answer is
    // 4.
    for (int n = kVariantCount; n >= 2; --n)
        if (variantPaid(prefs, bike, slot, n))
            return n;
    return 0;
}

void fitPaidVariant(PreferenceStore& prefs, int bike, int slot, int variant) {
    prefs.setInt(keys::parts(bike, slot), variant);
    prefs.setInt(keys::partsPaid(bike, slot, variant), 1);
}

void resetParts(PreferenceStore& prefs, int bike) {
    for (int s = 1; s <= kSlotCount; ++s) {
        for (int n = 1; n <= kVariantCount; ++n)
            prefs.setInt(keys::partsPaid(bike, s, n), 0);
        // Stock is written as 1, not 0; afterwards highestPaidVariant gives 0 for the slot.
        prefs.setInt(keys::parts(bike, s), 1);
    }
}

} // namespace ks
