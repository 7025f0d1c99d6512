#pragma once
// The saved game of a data folder: opens save.db, and keeps a damaged one aside instead of losing it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/preferences.h"

namespace ks {

/// Name of the saved game inside the data folder.
inline constexpr const char* kSaveFileName = "save.db";

/// Opens `dataDir`/save.db (creating the folder and the file when absent). A file that cannot be
/// opened or is damaged is renamed to save.db.damaged-<UTC time> with its -wal and -shm files and a
/// fresh saved game starts; when no file can be used at all the game runs on a store in memory.
/// Whenever the player's save was not simply opened, `notice` (when given) receives a line saying
/// what happened, which has also gone to the log and to stderr; otherwise it is cleared.
std::unique_ptr<PreferenceStore> openSaveGame(const std::filesystem::path& dataDir, std::string* notice);

/// Renames `file` and its -wal, -shm and -journal siblings to `file`.damaged-<UTC time>[-n]...;
/// returns the new path of `file`, or an empty path when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file);

} // namespace ks
