#include "engine/prefs/save_game.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/memory_preferences.h"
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
    for (int n = 2; present(name) || present(sibling(name, "-wal")); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void tell(const std::string& line, std::string* notice) {
    log::error("{}", line);
    std::fprintf(stderr, "kickstand: %s\n", line.c_str());
    if (notice)
        *notice = line;
}

std::unique_ptr<PreferenceStore> inMemory(const std::string& line, std::string* notice) {
    tell(line + " This run's progress will not be saved.", notice);
    return std::make_unique<MemoryPreferences>();
}

} // namespace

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
        std::filesystem::rename(sibling(file, suffix), sibling(target, suffix), ec);
        if (ec)
            log::error("cannot move '{}' aside: {}", sibling(file, suffix).string(), ec.message());
    }
    return target;
}

std::unique_ptr<PreferenceStore> openSaveGame(const std::filesystem::path& dataDir, std::string* notice) {
    if (notice)
        notice->clear();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        return inMemory("Cannot create the data folder '" + dataDir.string() + "': " + ec.message() + ".",
                        notice);
    std::filesystem::path file = dataDir / kSaveFileName;
    SqlitePreferences::Opened first = SqlitePreferences::open(file);
    if (first.store)
        return std::move(first.store);
    if (first.inUse)
        return inMemory("The saved game '" + file.string() + "' is in use by another program (" +
                            first.reason + ").",
                        notice);
    std::filesystem::path aside = moveAside(file);
    if (aside.empty())
        return inMemory("The saved game '" + file.string() + "' cannot be used (" + first.reason +
                            ") and cannot be moved aside.",
                        notice);
    SqlitePreferences::Opened fresh = SqlitePreferences::open(file);
    if (!fresh.store)
        return inMemory("The saved game '" + file.string() + "' cannot be used (" + first.reason +
                            "); it was kept as '" + aside.string() + "', and no new one can be made (" +
                            fresh.reason + ").",
                        notice);
    tell("The saved game '" + file.string() + "' cannot be used (" + first.reason + "); it was kept as '" +
             aside.string() + "' and a new saved game was started.",
         notice);
    return std::move(fresh.store);
}

} // namespace ks
