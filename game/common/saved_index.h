#pragma once
// The one reader of an int index from the saved game: a value outside its range, or a key that holds
// a value of another kind, is logged once and reads as no value; the caller says what no value means.
#include <optional>
#include <string>

namespace ks {

class PreferenceStore;

/// The saved int under `key` when it lies in [lo, hi]; otherwise a warning and nullopt. An absent key
/// reads 0 (and then counts when 0 is in range).
std::optional<int> savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi);
/// As above, with `fallback` in place of no value.
int savedIndex(const PreferenceStore& prefs, const std::string& key, int lo, int hi, int fallback);

/// The selected bike "mopo", 0 to kBikeCount - 1.
std::optional<int> savedBike(const PreferenceStore& prefs);
/// The variant fitted in part slot `slot` of bike `bike`, 0 (never stored: the stock part) to kVariantCount.
std::optional<int> savedVariant(const PreferenceStore& prefs, int bike, int slot);
/// The special paint of bike `bike`, 1 to kSpecialPaintCount; 0 or out of range: none.
int savedSpecialPaint(const PreferenceStore& prefs, int bike);
/// The sticker of bike `bike`, 1 to kStickerCount; 0 or out of range: none.
int savedSticker(const PreferenceStore& prefs, int bike);

} // namespace ks
