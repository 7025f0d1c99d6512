#pragma once
// One saved-game value given on the command line as KIND:KEY=VALUE (--set).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/preferences.h"

namespace ks::app {

/// A key and the typed value to write under it.
struct SaveEntry {
    std::string key;
    PrefValue value;
};

/// Reads "int:coins=500", "float:besttime8=12.5" or "string:myname=Gamer 1"; nullopt with `error` set when
/// the kind is unknown, the key empty or the value not a number of that kind.
std::optional<SaveEntry> parseSaveEntry(std::string_view text, std::string& error);

/// Writes the entry into the store under its own kind.
void writeSaveEntry(PreferenceStore& store, const SaveEntry& entry);

} // namespace ks::app
