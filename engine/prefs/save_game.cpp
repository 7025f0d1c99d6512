/*
 * Opens the saved game in a fixed order: lock the folder, check that it is writable, open the
 * save, and only if that fails for a reason other than use by another program move the file aside
 * and open a new one. Each step that fails ends in a SaveGame with only `problem` set. On success
 * the lock travels with the store in the result.
 */
#include "engine/prefs/save_game.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/prefs/sqlite_preferences.h"

namespace ks {

namespace {

constexpr std::array<const char*, 3> kSiblings{"-wal", "-shm", "-journal"};

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Looks at the link itself, so a dangling symlink counts as present and its name is not reused. A
// query that fails counts as absent.
bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

std::filesystem::path sibling(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// A free name for the damaged copy: never replaces an earlier one.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".damaged-" + utcStamp();
    std::filesystem::path name = base;
    // The first try has no number, then come -2, -3 and so on. A leftover -wal also makes a name
    // taken, since the rename in moveAside would replace it.
    for (int n = 2; present(name) || present(sibling(name, "-wal")); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void tell(const std::string& line) {
    log::error("{}", line);
    std::fprintf(stderr, "kickstand: %s\n", printable(line).c_str());
}

// The caller stops the start and tells the player why.
SaveGame refuse(const std::string& line) {
    SaveGame out;
    out.problem = line;
    return out;
}

} // namespace

// The main file goes first: if it cannot be moved, nothing has changed and the empty path says so.
// A sibling that fails to move is only logged, and the new path is still returned.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::filesystem::path target = asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        log::error("cannot move '{}' aside: {}", file.string(), ec.message());
        return {};
    }
    for (const char* suffix : kSiblings) {
        if (!present(sibling(file, suffix)))
            continue;
        // Siblings take the new name plus their suffix, because SQLite looks for a database's log
        // under the database's own name.
        std::filesystem::rename(sibling(file, suffix), sibling(target, suffix), ec);
        if (ec)
            log::error("cannot move '{}' aside: {}", sibling(file, suffix).string(), ec.message());
    }
    return target;
}

SaveGame openSaveGame(const std::filesystem::path& dataDir) {
    std::string why;
    std::optional<FolderLock> lock = FolderLock::acquire(dataDir, why);
    if (!lock)
        return refuse(why + ".");
    // Making files in a folder, as SQLite does for its log, needs both write and search permission
    // on it.
    if (::access(dataDir.c_str(), W_OK | X_OK) != 0)
        return refuse("The data folder '" + dataDir.string() + "' is not writable: " + std::strerror(errno) +
                      ".");
    std::filesystem::path file = dataDir / kSaveFileName;
    SaveGame out;
    // From here on a refusal returns a separate SaveGame, so `out` is destroyed and the folder is
    // unlocked.
    out.lock = std::move(lock);
    SqlitePreferences::Opened first = SqlitePreferences::open(file);
    if (first.store) {
        out.store = std::move(first.store);
        return out;
    }
    // Tested before anything is renamed: a save that another program has open must stay where it
    // is.
    if (first.inUse)
        return refuse("The saved game '" + file.string() + "' is in use by another program (" + first.reason +
                      ").");
    // With no file there, opening failed to create one, so there is nothing to keep aside.
    if (!present(file))
        return refuse("Cannot make the saved game '" + file.string() + "' (" + first.reason + ").");
    std::filesystem::path aside = moveAside(file);
    if (aside.empty())
        return refuse("The saved game '" + file.string() + "' cannot be used (" + first.reason +
                      ") and cannot be moved aside.");
    // The old name is free now, so this open creates an empty save.
    SqlitePreferences::Opened fresh = SqlitePreferences::open(file);
    if (!fresh.store)
        return refuse("The saved game '" + file.string() + "' cannot be used (" + first.reason +
                      "); it was kept as '" + aside.string() + "', and no new one can be made (" +
                      fresh.reason + ").");
    out.notice = "The saved game '" + file.string() + "' cannot be used (" + first.reason +
                 "); it was kept as '" + aside.string() + "' and a new saved game was started.";
    tell(out.notice);
    out.store = std::move(fresh.store);
    return out;
}

} // namespace ks
