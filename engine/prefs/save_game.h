#pragma once
// The saved game of a data folder: locks the folder, opens save.db, and keeps a damaged save aside
// instead of losing it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/preferences.h"
#include "engine/prefs/folder_lock.h"

namespace ks {

/// Name of the saved game inside the data folder.
inline constexpr const char* kSaveFileName = "save.db";

/// What openSaveGame made of a data folder.
struct SaveGame {
    /// The data folder's lock: keep it while the store is in use (declared first, so it is let go last).
    std::optional<FolderLock> lock;
    /// The saved game, or nullptr when the run must not start (`problem` says why).
    std::unique_ptr<PreferenceStore> store;
    /// Why the folder or its save cannot be used; empty when `store` is set.
    std::string problem;
    /// What happened to a save that was not simply opened (moved aside, started afresh); else empty.
    std::string notice;
};

/// Locks `dataDir` (creating it when absent) and opens its save.db (creating that too). A file that
/// cannot be opened or is damaged is renamed to save.db.damaged-<UTC time> with its -wal and -shm
/// files and a fresh saved game starts; the notice says so. A folder that cannot be made, locked or
/// written, a save held by another program, and a damaged save that cannot be moved aside leave no
/// store: the run would lose everything the player does, so it must not start. Notices also go to the
/// log and to stderr; problems are for the caller to report.
SaveGame openSaveGame(const std::filesystem::path& dataDir);

/// Renames `file` and its -wal, -shm and -journal siblings to `file`.damaged-<UTC time>[-n]...;
/// returns the new path of `file`, or an empty path when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file);

} // namespace ks
