// A whole league day through the kickstand binary: the scripted player opens the league window,
// joins Noob, the table fills, the race day rides its three heats, and the garage replays the
// results; the league keys are read from --dump before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::DumpedRun;

/// What the league's whole-number keys read as when they are not saved.
constexpr int kUnsaved = -1;

/// One heat from the click of the start button at `at` on the first-run scooter: brake on, gas
/// revved before the green light, brake off just after it, and the gas held to the finish.
std::string heat(float at) {
    std::ostringstream s;
    s << at << " click nextroundbutton\n"
      << at + 2.0f << " keydown Left\n"
      << at + 8.5f << " keydown Right\n"
      << at + 10.05f << " keyup Left\n"
      << at + 40.0f << " keyup Right\n";
    return s.str();
}

DumpedRun play(const fs::path& dir, const std::string& script, float seconds) {
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    DumpedRun r = test::readRun(
        test::runKickstand({"--headless", "--fast", "--seed", "1", "--dump", "--seconds",
                            std::to_string(seconds), "--data-dir", (dir / "data").string(), "--set",
                            "int:newplayergarages=1", "--script", (dir / "script.txt").string()},
                           dir));
    EXPECT_EQ(r.code, 0) << r.err;
    if (!r.dumped)
        ADD_FAILURE() << "no dump in the output";
    return r;
}

} // namespace

TEST(LeagueDayEndToEnd, JoinFillRideThreeHeatsAndTheGarageReplaysTheNewStandings) {
    fs::path dir = test::freshDir("league_day");
    const std::string join = "0.5 click shopbutton\n1.5 click seriesbutton1\n";

    DumpedRun before = play(dir / "before", join, 2.0f);
    EXPECT_EQ(before.savedInt("day", kUnsaved), 1);
    EXPECT_LE(before.savedInt("playerisin", kUnsaved), 0) << "stored only when the race day starts";
    EXPECT_EQ(before.savedInt("enemypoints30", kUnsaved), 0);
    EXPECT_EQ(before.save.contains("enemylist0"), false);
    EXPECT_NE(before.text("namelist1").find("\n"), std::string::npos) << "the player's line in Noob";

    DumpedRun after =
        play(dir / "after", join + heat(8) + heat(53) + heat(98) + "145 click backtogarage\n", 150.0f);
    EXPECT_EQ(after.savedInt("day", kUnsaved), 2);
    EXPECT_EQ(after.savedInt("run", kUnsaved), 3) << "three heats ridden";
    EXPECT_EQ(after.savedInt("playedwell", kUnsaved), 0) << "the garage took the replay";
    EXPECT_EQ(after.savedInt("playerisin", kUnsaved), 0) << "back in the garage";
    std::vector<int> noob;
    for (int k = 0; k < 4; ++k)
        noob.push_back(after.savedInt("gamers1" + std::to_string(k), kUnsaved));
    EXPECT_EQ(std::count(noob.begin(), noob.end(), 30), 1) << "the ride wrote Noob's finishing order";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(
            std::count(noob.begin(), noob.end(), after.savedInt("enemylist" + std::to_string(k), kUnsaved)),
            1);
    int paidToOthers = 0;
    for (int id = 1; id <= 29; ++id)
        paidToOthers += after.savedInt("enemypoints" + std::to_string(id), kUnsaved);
    EXPECT_GT(paidToOthers, 4960) << "the first table's points plus the race day's";
    // The replay: thirty new rows, the player's place stored, the result pages under way.
    EXPECT_EQ(after.childrenOf("Contentlevels").size(), 30u);
    EXPECT_GE(after.savedInt("myposition", kUnsaved), 1);
    EXPECT_LE(after.savedInt("myposition", kUnsaved), 30);
    EXPECT_EQ(after.text("dailystatstext"), "Hard results");
}

} // namespace ks
