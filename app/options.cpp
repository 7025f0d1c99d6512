#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace ks::app {

namespace {

// CLI11 validators answer with an error text, empty when the value is fine.
std::optional<float> readSeconds(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || !std::isfinite(value) || value < 0.0f)
        return std::nullopt;
    return value;
}

std::string checkSeconds(const std::string& text) {
    return readSeconds(text) ? std::string() : "'" + text + "' is not a number of seconds, 0 or more";
}

std::string checkSaveEntry(const std::string& text) {
    std::string error;
    return parseSaveEntry(text, error) ? std::string() : error;
}

std::string checkWatch(const std::string& text) {
    return parseWatchPath(text) ? std::string() : "'" + text + "' is not OBJECT.COMPONENT.FIELD";
}

std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return ".";
}

struct RawOptions {
    std::string seconds;
    std::vector<std::string> sets;
    std::vector<std::string> watches;
    std::string dataDir;
};

void addOptions(CLI::App& app, Options& o, RawOptions& raw) {
    app.add_flag("--headless", o.headless, "Run without a window or audio device");
    app.add_option("--scene", o.scene, "The first scene: garage, ride or another registered scene name")
        ->type_name("NAME");
    app.add_option("--seconds", raw.seconds,
                   "End once the frame clock reaches N seconds: frame times, unscaled, so a pause runs on "
                   "(0: one frame)")
        ->type_name("N")
        ->check(CLI::Validator(checkSeconds, ""));
    app.add_flag("--fast", o.fast, "Frames of exactly 1/60 s back to back, in a window too (deterministic)");
    app.add_option("--script", o.script, "Timed input events, one a line")->type_name("FILE");
    app.add_option("--set", raw.sets, "Write a saved-game value before the run (KIND: int, float, string)")
        ->type_name("KIND:KEY=VALUE")
        ->check(CLI::Validator(checkSaveEntry, ""));
    app.add_option("--seed", o.seed, "Seed of the random generator")->type_name("N");
    app.add_option("--data-dir", raw.dataDir, "Folder of the save and the service files")->type_name("DIR");
    app.add_flag("--dump", o.dump, "Print every live object and the saved game as JSON at exit");
    app.add_option("--watch", raw.watches, "Print a field as a JSON line after every fixed step")
        ->type_name("OBJECT.COMPONENT.FIELD")
        ->check(CLI::Validator(checkWatch, ""));
    app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG")->type_name("FILE");
    app.set_version_flag("--version", "kickstand " KS_VERSION);
}

void finishOptions(Options& o, const RawOptions& raw) {
    if (!raw.seconds.empty())
        o.seconds = readSeconds(raw.seconds);
    std::string error;
    for (const std::string& s : raw.sets)
        o.sets.push_back(*parseSaveEntry(s, error));
    for (const std::string& w : raw.watches)
        o.watches.push_back(*parseWatchPath(w));
    o.dataDir = raw.dataDir.empty() ? defaultDataDir() : std::filesystem::path(raw.dataDir);
}

} // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app("Kickstand, a side-on motorbike game", "kickstand");
    RawOptions raw;
    addOptions(app, options, raw);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e, out, err);
        return code == 0 ? 0 : 2;
    }
    finishOptions(options, raw);
    return std::nullopt;
}

std::filesystem::path defaultDataDir() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "kickstand";
    return homeDir() / ".local" / "share" / "kickstand";
}

} // namespace ks::app
