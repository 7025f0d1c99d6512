#pragma once
// What the player may change in settings.toml. Every member is one key of the table in settings_table.cpp,
// which gives its section, name, type, default and meaning; a default-constructed Settings holds the
// defaults.
#include <filesystem>
#include <string>

namespace ks::app {

struct Settings {
    /// Fills every member with its default from the table.
    Settings();

    int windowWidth{};
    int windowHeight{};
    float audioVolume{};
    std::string analyticsFile;
    std::string storePage;
    std::string socialPage;
    std::string backendTitleId;
    /// Empty: backend.db in the data folder.
    std::string backendFile;
    bool videoReady{};
    bool videoFail{};
    bool videoSkip{};
    float videoSeconds{};
    int videoAnswerFrames{};
};

/// Reads `file` over the defaults. A missing file is no fault; a file that does not parse, an unknown
/// section or key, a value of the wrong type or out of range is logged as a warning and the default stands.
Settings readSettings(const std::filesystem::path& file);

/// The keys as a settings.toml would hold them, each with its default and meaning (for --help).
std::string describeSettings();

} // namespace ks::app
