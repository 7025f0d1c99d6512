#pragma once
// The kickstand command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/save_entry.h"
#include "app/settings.h"
#include "app/watch.h"

namespace ks::app {

/// What the command line asks for.
struct Options {
    /// No window, no audio device.
    bool headless = false;
    /// The first scene, by name.
    std::string scene = "garage";
    /// End after this many seconds of run time; 0 runs one frame. Absent: run until stopped.
    std::optional<float> seconds;
    /// Frames of exactly 1/60 s back to back instead of real time.
    bool fast = false;
    /// Timed input file; empty for none.
    std::string script;
    /// Saved-game values written before the run.
    std::vector<SaveEntry> sets;
    /// Seed of the world's random generator; absent: a fresh one each run.
    std::optional<std::uint32_t> seed;
    /// Folder of the save and the service files.
    std::filesystem::path dataDir;
    /// Print the world and the saved game as JSON at exit.
    bool dump = false;
    /// Fields printed after every fixed step.
    std::vector<WatchPath> watches;
    /// PNG written from the last frame; empty for none.
    std::string screenshot;
    /// What settings.toml holds (the defaults until main reads it).
    Settings settings;
};

/// Reads the command line into `options`. Returns an exit code when the program should end at once:
/// 0 after --help or --version (printed on `out`), 2 after a bad option (the reason printed on `err`).
std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err);

/// $XDG_DATA_HOME/kickstand, else ~/.local/share/kickstand.
std::filesystem::path defaultDataDir();

/// $XDG_CONFIG_HOME/kickstand/settings.toml, else ~/.config/kickstand/settings.toml.
std::filesystem::path settingsFile();

} // namespace ks::app
