/*
 * Turns argv into Options in two stages. CLI11 writes flags and plain texts straight into Options,
 * while values that need converting are checked but kept as text in RawOptions; finishOptions
 * converts them once the whole parse has succeeded. Check and conversion share one parser for each
 * kind of value, so a text that passed the first passes the second. The default data folder and
 * the settings path are worked out here too, from the XDG variables first and the home folder
 * after that.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <pwd.h>
#include <span>
#include <sstream>
#include <string_view>
#include <unistd.h>

#include "engine/core/printable.h"

namespace ks::app {

namespace {

// CLI11 validators answer with an error text, empty when the value is fine.
std::optional<float> readSeconds(const std::string& text) {
    // The whole text must be used up: "5s" reads as 5 but stops at the s and is refused.
    // from_chars also accepts "inf" and "nan", which is why isfinite is tested as well.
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

std::optional<std::uint32_t> readSeed(const std::string& text) {
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than wrapped
    // round, and 4294967296 fails as out of range.
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::string checkSeed(const std::string& text) {
    return readSeed(text) ? std::string() : "'" + text + "' is not a whole number from 0 to 4294967295";
}

// An empty text stands for "not given" in the fields behind these options, so "--script=" would
// otherwise be ignored silently and "--data-dir=" would pick the default folder.
std::string checkNotEmpty(const std::string& text) {
    return text.empty() ? "an empty value is not allowed" : std::string();
}

// Options that take no value: CLI11 would read "--headless=no" as a switch set to false.
constexpr const char* kFlags[] = {"--headless", "--fast", "--dump", "--help", "--version"};
// Options that take one value: a following "--name" is a forgotten value, not the value.
constexpr const char* kValueOptions[] = {"--scene", "--seconds",  "--script", "--set",
                                         "--seed",  "--data-dir", "--watch",  "--screenshot"};

bool listed(std::string_view name, std::span<const char* const> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The mistakes CLI11 lets through or reports without the option's name; empty when there are none.
std::string misuse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A bare "--" ends the options, so nothing after it is looked at.
        if (arg == "--")
            break;
        // For "--headless=no" the equals sign is at 10, the part before it is a listed flag, and
        // the message quotes "no".
        size_t equals = arg.find('=');
        if (arg.starts_with("--") && equals != std::string_view::npos &&
            listed(arg.substr(0, equals), kFlags))
            return std::string(arg.substr(0, equals)) + ": takes no value, got '" +
                   std::string(arg.substr(equals + 1)) + "'";
        // An argument such as "--scene=ride" matches no listed name as a whole; it carries its own
        // value and is passed over here.
        if (!listed(arg, kValueOptions))
            continue;
        // Only a double dash counts as a forgotten value, so "--seconds -1" is left for the parser
        // and its validator to judge.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
            return std::string(arg) + ": a value is required";
        ++i;
    }
    return {};
}

// Takes HOME when it is set and not empty, then the user's password entry, then the working
// directory, so there is a base to build on even when the first two fail.
std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return ".";
}

// Option texts waiting for conversion. An empty string or list means that the option was not
// given.
struct RawOptions {
    std::string seconds;
    std::string seed;
    std::vector<std::string> sets;
    std::vector<std::string> watches;
    std::string dataDir;
};

// CLI11 keeps references to the fields of `o` and `raw` and fills them during the parse, so both
// must live until app.parse has returned.
void addOptions(CLI::App& app, Options& o, RawOptions& raw) {
    app.add_flag("--headless", o.headless, "Run without a window or audio device");
    CLI::Validator notEmpty(checkNotEmpty, "");
    app.add_option("--scene", o.scene, "The first scene: garage, ride or another registered scene name")
        ->type_name("NAME")
        ->check(notEmpty);
    app.add_option("--seconds", raw.seconds,
                   "End once the frame clock reaches N seconds: frame times, unscaled, so a pause runs on "
                   "(0: one frame)")
        ->type_name("N")
        ->check(CLI::Validator(checkSeconds, ""));
    app.add_flag("--fast", o.fast, "Frames of exactly 1/60 s back to back, in a window too (deterministic)");
    app.add_option("--script", o.script, "Timed input events, one a line")
        ->type_name("FILE")
        ->check(notEmpty);
    // A vector as the target lets the option be given repeatedly, and each value is checked on its
    // own.
    app.add_option("--set", raw.sets, "Write a saved-game value before the run (KIND: int, float, string)")
        ->type_name("KIND:KEY=VALUE")
        ->check(CLI::Validator(checkSaveEntry, ""));
    app.add_option("--seed", raw.seed, "Seed of the random generator")
        ->type_name("N")
        ->check(CLI::Validator(checkSeed, ""));
    app.add_option("--data-dir", raw.dataDir, "Folder of the save and the service files")
        ->type_name("DIR")
        ->check(notEmpty);
    app.add_flag("--dump", o.dump, "Print every live object and the saved game as JSON at exit");
    app.add_option("--watch", raw.watches, "Print a field as a JSON line after every fixed step")
        ->type_name("OBJECT.COMPONENT.FIELD")
        ->check(CLI::Validator(checkWatch, ""));
    app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG")
        ->type_name("FILE")
        ->check(notEmpty);
    app.set_version_flag("--version", "kickstand " KS_VERSION);
    // The footer is built on each start, so the help shows the path that this environment really
    // leads to.
    app.footer("Settings are read at start from " + settingsFile().string() +
               " ($XDG_CONFIG_HOME/kickstand/settings.toml, else ~/.config/kickstand/settings.toml).\n"
               "Every key is optional; these are the defaults:\n" +
               describeSettings());
}

void finishOptions(Options& o, const RawOptions& raw) {
    // The validators refuse an empty text, so an empty one here can only mean that the option is
    // absent, and the optional stays unset.
    if (!raw.seconds.empty())
        o.seconds = readSeconds(raw.seconds);
    if (!raw.seed.empty())
        o.seed = readSeed(raw.seed);
    std::string error;
    // Dereferenced without a test because checkSaveEntry and checkWatch have already accepted
    // these same texts. An option added here without such a check could dereference an empty
    // optional.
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
    // Runs ahead of the parse, so "--scene --help" reports the missing value and returns 2 instead
    // of showing the help.
    if (std::string problem = misuse(argc, argv); !problem.empty()) {
        err << printable(problem) << "\nRun with --help for more information.\n";
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The message repeats what was typed, which may hold anything.
        std::ostringstream message;
        // CLI11 reports --help and --version as exceptions too, with code 0 and their text on
        // `out`. Its various error codes are folded into 2.
        int code = app.exit(e, out, message);
        err << printable(message.str(), true);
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

std::filesystem::path settingsFile() {
    // A relative value is ignored here as well: XDG_CONFIG_HOME=conf falls through to the .config
    // folder under home.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "kickstand" / "settings.toml";
    return homeDir() / ".config" / "kickstand" / "settings.toml";
}

} // namespace ks::app
