/*
 * Reads indexes from the saved game through one check, so the range is enforced before a caller
 * uses the number. The general reader first refuses a key of another kind, then a value outside
 * the limits; the named readers only supply a key and a range. Those for paint and sticker turn a
 * refusal into 0, while those for bike and variant hand it on to the caller.
 */
#include "game/common/saved_index.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"

namespace ks {

namespace {

// An int read of a float or string key gives 0; those kinds are told apart by their own reads.
bool holdsOtherKind(const PreferenceStore& prefs, const std::string& key) {
    // A nonzero int settles the question at once; only a 0 needs the further reads, to tell a real
    // 0 or an absent key from another kind.
    return prefs.getInt(key) == 0 && prefs.hasKey(key) &&
           (prefs.getFloat(key) != 0.0f || !prefs.getString(key).empty());
}

} // namespace

std::optional<int> savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi) {
    if (holdsOtherKind(prefs, key)) {
        log::warn("saved '{}' is not a whole number; ignored", key);
        return std::nullopt;
    }
    int value = prefs.getInt(key);
    if (value < lo || value > hi) {
        log::warn("saved '{}' is {}, outside {} to {}; ignored", key, value, lo, hi);
        return std::nullopt;
    }
    return value;
}

int savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi, int fallback) {
    return savedIndex(prefs, key, lo, hi).value_or(fallback);
}

std::optional<int> savedBike(const PreferenceStore& prefs) {
    return savedIndex(prefs, "mopo", 0, kBikeCount - 1);
}

std::optional<int> savedVariant(const PreferenceStore& prefs, int bike, int slot) {
    return savedIndex(prefs, keys::parts(bike, slot), 0, kVariantCount);
}

int savedSpecialPaint(const PreferenceStore& prefs, int bike) {
    return savedIndex(prefs, keys::paintMopo(bike), 0, kSpecialPaintCount, 0);
}

int savedSticker(const PreferenceStore& prefs, int bike) {
    return savedIndex(prefs, keys::stickerMopo(bike), 0, kStickerCount, 0);
}

} // namespace ks
