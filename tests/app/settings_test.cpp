// settings.toml: what a player's file changes, and that every kind of mistake in it is a warning that leaves
// the default standing while the rest of the file still counts.
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings.h"
#include "process.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_leak_check.h"

namespace ks::app {
namespace {

// Gives a test its own folder and one settings file in it, which read() overwrites on each call.
struct SettingsFile : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir / "settings.toml";
    Settings read(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // readSettings opens the file. Opening it also empties it, which lets the loops below
        // reuse one path.
        std::ofstream(file) << text;
        return readSettings(file);
    }
};

TEST_F(SettingsFile, EveryKeyIsTakenFromTheFile) {
    test::LogCapture log;
    Settings s = read(R"(
# the player's own file
[window]
width = 800
height = 600
[audio]
volume = 0   # a whole number is a number too
[analytics]
file = "events.jsonl"
[web]
store_page = "https://example.org/store?id=7"
social_page = "http://example.org/social"
[backend]
title_id = "K5T"
file = "/srv/shared/backend.db"
)");
    EXPECT_EQ(s.windowWidth, 800);
    EXPECT_EQ(s.windowHeight, 600);
    EXPECT_EQ(s.audioVolume, 0.0f);
    EXPECT_EQ(s.analyticsFile, "events.jsonl");
    EXPECT_EQ(s.storePage, "https://example.org/store?id=7");
    EXPECT_EQ(s.socialPage, "http://example.org/social");
    EXPECT_EQ(s.backendTitleId, "K5T");
    EXPECT_EQ(s.backendFile, "/srv/shared/backend.db");
    EXPECT_EQ(log.count("settings:"), 1) << "only the line saying the file was read";
}

// A missing file is an ordinary start: the defaults come back and not even the line about a file
// being read is logged.
TEST_F(SettingsFile, NoFileMeansDefaultsWithoutAWarning) {
    test::LogCapture log;
    Settings s = readSettings(dir / "absent.toml");
    Settings defaults;
    EXPECT_EQ(s.windowWidth, defaults.windowWidth);
    EXPECT_EQ(s.storePage, defaults.storePage);
    EXPECT_EQ(log.count("settings:"), 0);
}

TEST_F(SettingsFile, AMistakeIsAWarningAndOnlyThatKeyKeepsItsDefault) {
    const Settings defaults;
    struct Case {
        std::string line;
        std::string warning;
        // Tells whether the field that the row is about still has its default. The rows use
        // lambdas without captures, which convert to this plain function pointer, so both settings
        // have to come in as arguments.
        bool (*kept)(const Settings& read, const Settings& defaults);
    } cases[] = {
        {"[window]\nwidth = \"wide\"", "window.width must be a whole number; the default 1280 stands",
         [](const Settings& s, const Settings& d) { return s.windowWidth == d.windowWidth; }},
        {"[window]\nwidth = 800.5", "window.width must be a whole number",
         [](const Settings& s, const Settings& d) { return s.windowWidth == d.windowWidth; }},
        {"[window]\nheight = 10", "window.height must be from 240 to 16384",
         [](const Settings& s, const Settings& d) { return s.windowHeight == d.windowHeight; }},
        {"[window]\nheight = 99999999999", "window.height must be from 240 to 16384",
         [](const Settings& s, const Settings& d) { return s.windowHeight == d.windowHeight; }},
        {"[audio]\nvolume = 2.5", "audio.volume must be from 0 to 1",
         [](const Settings& s, const Settings& d) { return s.audioVolume == d.audioVolume; }},
        {"[audio]\nvolume = nan", "audio.volume must be from 0 to 1",
         [](const Settings& s, const Settings& d) { return s.audioVolume == d.audioVolume; }},
        {"[audio]\nvolume = true", "audio.volume must be a number",
         [](const Settings& s, const Settings& d) { return s.audioVolume == d.audioVolume; }},
        {"[analytics]\nfile = \"../../.bashrc\"", "analytics.file is not a plain file name",
         [](const Settings& s, const Settings& d) { return s.analyticsFile == d.analyticsFile; }},
        {"[analytics]\nfile = 7", "analytics.file must be a text in quotes",
         [](const Settings& s, const Settings& d) { return s.analyticsFile == d.analyticsFile; }},
        {"[web]\nstore_page = \"file:///etc/passwd\"", "web.store_page is not a web address",
         [](const Settings& s, const Settings& d) { return s.storePage == d.storePage; }},
        {"[web]\nsocial_page = \"https://a b\"", "web.social_page holds a space or a control character",
         [](const Settings& s, const Settings& d) { return s.socialPage == d.socialPage; }},
        {"[backend]\ntitle_id = \"\"", "backend.title_id must be 1 to 64 characters",
         [](const Settings& s, const Settings& d) { return s.backendTitleId == d.backendTitleId; }},
        {"[backend]\nfile = \"backend.db\"", "backend.file is not an absolute path",
         [](const Settings& s, const Settings& d) { return s.backendFile == d.backendFile; }},
        {"[window]\ndepth = 3", "unknown key window.depth is ignored",
         [](const Settings&, const Settings&) { return true; }},
        {"[moon]\nwidth = 3", "unknown section [moon] is ignored",
         [](const Settings& s, const Settings& d) { return s.windowWidth == d.windowWidth; }},
        {"window = 5", "window must be a section [window]",
         [](const Settings& s, const Settings& d) { return s.windowWidth == d.windowWidth; }},
    };
    for (const Case& c : cases) {
        // A new capture for each row starts the count at zero, so the check for 1 below means the
        // warning came exactly once for this text.
        test::LogCapture log;
        // The same file sets one good key of another section, which must still be taken.
        bool backend = c.line.find("[backend]") != std::string::npos;
        // TOML refuses a table that is defined twice, so the good key must go in a section the row
        // does not use. Rows about [backend] get a volume, and the others get a title_id. The
        // volume 0.25 is exact in binary, so it can be compared with ==.
        Settings s =
            read(c.line + (backend ? "\n[audio]\nvolume = 0.25\n" : "\n[backend]\ntitle_id = \"ok\"\n"));
        EXPECT_TRUE(backend ? s.audioVolume == 0.25f : s.backendTitleId == "ok") << c.line;
        EXPECT_TRUE(c.kept(s, defaults)) << c.line;
        EXPECT_EQ(log.count(c.warning), 1) << c.line;
    }
}

// Unlike a wrong value, a syntax error costs the whole file. A width of 800 that stands before the
// error must not come through either. The third text fails because TOML forbids repeating a key,
// and the fourth because its first two bytes are not valid UTF-8.
TEST_F(SettingsFile, AFileThatIsNotTomlOrCannotBeReadStartsWithDefaults) {
    struct Case {
        std::string text;
        std::string warning;
    } cases[] = {
        {"[window]\nwidth = 800\nheight = \n", "is not valid TOML, so every setting keeps its default"},
        {"[window\nwidth = 800\n", "is not valid TOML"},
        {"[window]\nwidth = 800\nwidth = 900\n", "is not valid TOML"},
        {std::string("\xff\xfe[window]\nwidth = 800\n"), "is not valid TOML"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        Settings s = read(c.text);
        EXPECT_EQ(s.windowWidth, Settings().windowWidth) << c.text;
        EXPECT_EQ(log.count(c.warning), 1) << c.text;
    }
    test::LogCapture log;
    // A folder in the file's place exists but cannot be read, so it gets a warning of its own,
    // where an absent file gets none.
    std::filesystem::create_directory(dir / "folder.toml");
    EXPECT_EQ(readSettings(dir / "folder.toml").windowWidth, Settings().windowWidth);
    EXPECT_EQ(log.count("cannot be read; every setting keeps its default"), 1);
}

// Through the binary: --help names the file and its keys, and a broken file does not stop the game.
TEST(SettingsEndToEnd, HelpListsTheKeysAndABrokenFileOnlyWarns) {
    test::TempDir dir;
    auto help = test::runKickstand({"--help"}, dir.path());
    ASSERT_EQ(help.code, 0);
    for (const char* text :
         {"settings.toml", "[window]", "width = 1280", "[web]", "store_page", "title_id", "[analytics]"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    std::filesystem::create_directories(dir / "config" / "kickstand");
    // The warning expected on stderr comes from this file, so its folder must be the one where the
    // started program looks for its settings.
    std::ofstream(dir / "config" / "kickstand" / "settings.toml") << "[window\nwidth = \n";
    auto run = test::runKickstand(
        {"--headless", "--fast", "--seconds", "0.1", "--data-dir", (dir / "data").string()}, dir.path());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("is not valid TOML, so every setting keeps its default"), std::string::npos)
        << run.err;
}

// The window takes its size from the settings: a hidden window's screenshot has exactly that size.
TEST(SettingsEndToEnd, WindowSizeComesFromTheSettings) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "config" / "kickstand");
    std::ofstream(dir / "config" / "kickstand" / "settings.toml") << "[window]\nwidth = 640\nheight = 360\n";
    // The child gets the caller's environment with any XDG_CONFIG_HOME left out. Two entries of
    // that name would leave it open which one the program reads, and the player's own settings
    // could then decide the size.
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + (dir / "config").string()};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("XDG_CONFIG_HOME="))
            env.emplace_back(*e);
    auto shot = dir / "shot.png";
    pid_t pid = -1;
    {
        test::WithoutLeakCheck noLeakCheck;
        auto ev = test::pointers(env);
        // The -a option lets xvfb-run pick a free display number, so runs side by side do not
        // collide. The child's stderr goes to a file that the checks below print when they fail.
        pid = test::startProcess({"xvfb-run", "-a", KS_KICKSTAND, "--headless", "--fast", "--seconds", "0.1",
                                  "--data-dir", (dir / "data").string(), "--screenshot", shot.string()},
                                 {.err = dir / "stderr"}, ev.data());
    }
    // Where the process cannot be started, the test is skipped instead of failed.
    if (pid < 0)
        GTEST_SKIP() << "no xvfb-run";
    ASSERT_EQ(test::waitForExit(pid), 0) << test::readText(dir / "stderr");
    // A PNG's size: the first chunk's width and height, big-endian, at bytes 16 and 20.
    std::string png = test::readText(shot);
    // The bytes read below end at 23: 8 of signature, 4 of chunk length, 4 of chunk type, then 4
    // each for width and height. A shorter file must stop here, before it is indexed.
    ASSERT_GE(png.size(), 24u) << test::readText(dir / "stderr");
    // Reads four bytes as one number, highest byte first. A width of 640 is stored as 0, 0, 2,
    // 128, and 2 * 256 + 128 gives 640. Without the cast, a byte of 128 or more would turn
    // negative where char is signed and spoil the upper bits.
    auto at = [&](size_t i) {
        unsigned value = 0;
        for (size_t b = i; b < i + 4; ++b)
            value = value << 8 | static_cast<unsigned char>(png[b]);
        return value;
    };
    // The type name confirms that this is the header chunk, so the next two numbers really are the
    // width and the height.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(at(16), 640u);
    EXPECT_EQ(at(20), 360u);
}

} // namespace
} // namespace ks::app
