// The rewarded videos through the kickstand binary and its real local video service: a player rides,
// pauses and watches the double-coins video, which pays the rider's bonus and returns to the garage;
// there the coin video is offered after that ride, and watching it pays the day's amount.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using test::DumpedRun;

DumpedRun run(const fs::path& dir, const std::string& script, const std::string& seconds,
              std::vector<std::string> sets = {}) {
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args = {"--headless", "--fast",
                                     "--seed",     "3",
                                     "--seconds",  seconds,
                                     "--data-dir", (dir / "data").string(),
                                     "--script",   (dir / "script.txt").string(),
                                     "--dump"};
    for (const std::string& s : sets) {
        args.push_back("--set");
        args.push_back(s);
    }
    test::Finished f = test::runKickstand(args, dir);
    EXPECT_EQ(f.code, 0) << f.err;
    return test::readRun(f);
}

TEST(VideoOffersEndToEnd, DoubleCoinsAfterARideThenTheGarageCoinVideo) {
    const std::string ride =
        "1.0 click gotoplay\n4.0 keydown Right\n7.0 keyup Right\n7.5 click pausebutton\n";
    const std::vector<std::string> save = {"int:coins=1000", "int:howmanyday=2"};

    // The same ride without the video: what the ride itself earned by the pause.
    fs::path plain = test::freshDir("video_ride_only");
    DumpedRun paused = run(plain, ride, "9", save);
    ASSERT_TRUE(paused.dumped);
    EXPECT_EQ(paused.document["scene"], 1);
    int rideBalance = paused.savedInt("coins", -1);
    EXPECT_GE(rideBalance, 1000);

    fs::path dir = test::freshDir("video_offers");
    DumpedRun doubled =
        run(dir, ride + "8.0 click doublecoinsbutton\n10.0 click doublecoinsbutton\n", "15", save);
    ASSERT_TRUE(doubled.dumped);
    EXPECT_EQ(doubled.document["scene"], 0) << "back in the garage";
    EXPECT_EQ(doubled.savedInt("coins", -1), rideBalance + 20000)
        << "paid once, the tap under the video ignored";
    EXPECT_EQ(doubled.savedInt("doublecoinswatched", -1), 1);
    EXPECT_EQ(doubled.savedInt("videorecord", -1), 1);
    EXPECT_EQ(doubled.savedInt("playedthegame", -1), 1) << "the ride counts for the garage offer";
    EXPECT_EQ(doubled.savedInt("playerisin", -1), 0);

    // The next garage visit offers the coin video at its place; watching it pays two days' amount.
    DumpedRun offered = run(dir, "", "1");
    const auto* button = offered.object("garagevideobutton");
    const auto* place = offered.object("garagevideoplace");
    ASSERT_TRUE(button && place);
    EXPECT_EQ((*button)["position"], (*place)["position"]);
    DumpedRun paid = run(dir, "1.0 click garagevideobutton\n", "8");
    EXPECT_EQ(paid.savedInt("coins", -1), rideBalance + 20000 + 60000);
    EXPECT_EQ(paid.text("coins"), std::to_string(rideBalance + 80000));
    EXPECT_EQ(paid.savedInt("doublecoinswatched", -1), 2);
    EXPECT_EQ(paid.savedInt("videorecord", -1), 2);
    EXPECT_EQ(paid.savedInt("playedthegame", -1), 0);
    EXPECT_EQ((*paid.object("garagevideobutton"))["position"][0], 9990.0);
    fs::remove_all(plain);
    fs::remove_all(dir);
}

/// settings.toml with `text` for the test's length.
struct Settings {
    Settings(const fs::path& dir, const std::string& text) {
        if (const char* was = std::getenv("XDG_CONFIG_HOME"))
            old = was;
        fs::create_directories(dir / "config" / "kickstand");
        std::ofstream(dir / "config" / "kickstand" / "settings.toml") << text;
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    ~Settings() {
        if (old)
            setenv("XDG_CONFIG_HOME", old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::optional<std::string> old;
};

// The service's settings: a failing or skipping service pays nothing and leaves the offer standing; a
// longer video pays only at its end; a bad value keeps the default.
TEST(VideoOffersEndToEnd, TheSettingsInjectFailuresSkipsAndLength) {
    struct Case {
        const char* settings;
        const char* seconds;
        int paid;
    };
    const Case cases[] = {
        {"[rewarded_video]\nfail = true\n", "8", 0},
        {"[rewarded_video]\nskip = true\n", "8", 0},
        {"[rewarded_video]\nready = false\n", "8", 0},
        {"[rewarded_video]\nseconds = 20.0\n", "8", 0},
        {"[rewarded_video]\nseconds = 20.0\n", "24", 30000},
        {"[rewarded_video]\nseconds = 'long'\n", "8", 30000},
    };
    for (const Case& c : cases) {
        fs::path dir = test::freshDir("video_settings");
        Settings settings(dir, c.settings);
        DumpedRun r = run(dir, "1.0 click garagevideobutton\n", c.seconds, {"int:playedthegame=1"});
        ASSERT_TRUE(r.dumped) << c.settings;
        EXPECT_EQ(r.savedInt("coins", 0), c.paid) << c.settings << " after " << c.seconds << " s";
        EXPECT_EQ(r.savedInt("playedthegame", -1), c.paid ? 0 : 1) << c.settings;
        fs::remove_all(dir);
    }
}

} // namespace
} // namespace ks
