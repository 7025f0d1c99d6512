// The garage's daily bonus, prompts, mute and hint through the kickstand binary: a new day counted from
// an old save, the choices kept across runs, and the pages handed to the desktop's URL opener.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"
#include "tests/support/fake_opener.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using test::DumpedRun;
using test::freshDir;

// Runs the program on dir/data and reads back its dump. Calls with the same dir share one save,
// which is how a test plays a second run. The exit code is left for the caller to check.
DumpedRun garageRun(const fs::path& dir, std::vector<std::string> extra, std::string seconds = "2") {
    std::vector<std::string> args = {
        "--headless", "--fast", "--seconds", seconds, "--data-dir", (dir / "data").string(), "--dump"};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::readRun(test::runKickstand(args, dir));
}

TEST(PromptsEndToEnd, ANewDayFromAnOldSaveAndTheChoicesKeptForTheNextRun) {
    fs::path dir = freshDir("prompts_days");
    // Each line is a time in seconds and an action; all four fall inside the default run of two
    // seconds.
    std::ofstream(dir / "first.txt")
        << "0.4 click socialclose\n0.6 click settingsbutton\n0.8 click mutebutton\n1.0 click hintok\n";
    // A save of an older version: its day is a bare day of the month.
    DumpedRun first = garageRun(dir, {"--set", "string:lastday=9", "--set", "int:howmanyday=3", "--set",
                                      "int:coins=4500", "--script", (dir / "first.txt").string()});
    ASSERT_EQ(first.code, 0) << first.err;
    std::string today = first.saved("lastday");
    // Only the form is checked, since the date depends on the day the test runs.
    EXPECT_TRUE(std::regex_match(today, std::regex(R"(\d{4}-\d{2}-\d{2})"))) << today;
    // The old save's bare 9 does not match today's full date, so a new day is counted: 3 becomes
    // 4.
    EXPECT_EQ(first.savedInt("howmanyday", -1), 4);
    EXPECT_EQ(first.savedInt("socialyet5", 0), 1);
    EXPECT_EQ(first.count("socialmainos"), 0) << "closed";
    // The 4500 coins from the command line are shown with a space between the thousands.
    EXPECT_EQ(first.text("coins"), "4 500");
    EXPECT_EQ(first.savedInt("ismuted", 0), 1);
    EXPECT_EQ(first.field("mutebutton", "mutesound", "muteison"), 1);
    EXPECT_EQ(first.savedInt("showed", 0), 1);
    EXPECT_EQ(first.savedInt("musa", 0), 2) << "the first music start";

    // Nothing is set this time, so whatever the second run shows comes from the save the first one
    // wrote.
    DumpedRun second = garageRun(dir, {});
    ASSERT_EQ(second.code, 0) << second.err;
    // A run that crosses midnight between the two counts one more day.
    int newDays = second.saved("lastday") == today ? 0 : 1;
    EXPECT_EQ(second.savedInt("howmanyday", -1), 4 + newDays);
    EXPECT_EQ(second.count("socialmainos"), 0) << "shown once in the game's life";
    EXPECT_EQ(second.field("mutebutton", "mutesound", "muteison"), 1) << "muted again at start";
    EXPECT_EQ(second.savedInt("musa", 0), 3);
    const auto* hint = second.object("hintpanel");
    ASSERT_NE(hint, nullptr);
    // The hint dismissed by the first run's hintok click starts off screen, at x 9999.
    EXPECT_EQ((*hint)["position"][0], 9999.0);
}

TEST(PromptsEndToEnd, TheBackKeyQuitsFromTheGarage) {
    fs::path dir = freshDir("prompts_back");
    std::ofstream(dir / "back.txt") << "0.5 key Escape\n";
    DumpedRun run = garageRun(dir, {"--script", (dir / "back.txt").string()}, "30");
    ASSERT_EQ(run.code, 0) << run.err;
    // The run was allowed 30 seconds and the key comes at 0.5, so an end before 1.0 must come from
    // the key and not from the time limit.
    EXPECT_LT(run.document["time"].get<double>(), 1.0);
}

/// Pages of our own in settings.toml for the test's length, with quotes and ';' in them.
struct OwnPages {
    // These must equal the values in the settings text below once TOML has read it: there \"
    // inside the quotes stands for a plain quote.
    static constexpr const char* kStore = "https://store.test/kickstand;rate='5'";
    static constexpr const char* kSocial = "https://social.test/k\"q\"&a=1|b";
    explicit OwnPages(const fs::path& dir) {
        // Copied into a string at once, because the pointer from getenv may no longer hold after
        // setenv.
        if (const char* was = std::getenv("XDG_CONFIG_HOME"))
            old = was;
        fs::create_directories(dir / "config" / "kickstand");
        std::ofstream(dir / "config" / "kickstand" / "settings.toml") << R"([web]
store_page = "https://store.test/kickstand;rate='5'"
social_page = "https://social.test/k\"q\"&a=1|b"
)";
        // The program is started as a child process and inherits this variable, so it must be set
        // before the run.
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    ~OwnPages() {
        // A variable that was not set before is removed again, not left empty, so later tests see
        // the environment they would have had.
        if (old)
            setenv("XDG_CONFIG_HOME", old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::optional<std::string> old;
};

TEST(PromptsEndToEnd, TheSocialAndRatingButtonsOpenTheSetPagesThroughTheOpener) {
    fs::path dir = freshDir("prompts_pages");
    test::FakeOpener opener;
    OwnPages pages(dir);
    std::ofstream(dir / "pages.txt")
        << "0.5 click socialbutton\n0.8 click socialclose\n1.1 click ratebutton\n";
    DumpedRun run = garageRun(dir, {"--set", "string:lastday=2000-01-01", "--set",
                                    "float:totalwheelies=50001", "--script", (dir / "pages.txt").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err.find("warn"), std::string::npos) << run.err;
    using Runs = std::vector<std::vector<std::string>>;
    // One inner list per call of the opener, holding its arguments. A single whole address in each
    // shows that the quotes, ';', '&' and '|' were not split or interpreted on the way, and the
    // order follows the clicks.
    EXPECT_EQ(opener.runs(2), (Runs{{OwnPages::kSocial}, {OwnPages::kStore}}));
    // Pressing the rating button marks the game as rated, and both prompts are gone from the final
    // scene.
    EXPECT_EQ(run.savedInt("israted", 0), 1);
    EXPECT_EQ(run.count("ratemenu"), 0);
    EXPECT_EQ(run.count("socialmainos"), 0);
}

} // namespace
} // namespace ks
