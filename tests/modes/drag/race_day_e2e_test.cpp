// Whole race days through the kickstand binary: a scripted player on the real bike against the AI
// rider, read back from the --dump document at the end of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/process.h"
#include "tests/modes/ride_run.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::DumpedRun;

/// One heat from the click of `start` at `at`: the brake goes on, the gas is revved 1.5 s before the
/// green light and the brake let go just after the green light (10 s after the click); the gas is let go
/// 30 s after the click.
std::string heat(float at, const char* start = "nextroundbutton") {
    // Left is the brake and Right the gas. For a click at 0.5 the brake goes on at 2.5, the gas at
    // 9 and the brake comes off at 10.55, which is 0.05 s after the green light at 10.5.
    std::ostringstream s;
    s << at << " click " << start << "\n"
      << at + 2.0f << " keydown Left\n"
      << at + 8.5f << " keydown Right\n"
      << at + 10.05f << " keyup Left\n"
      << at + 30.0f << " keyup Right\n";
    return s.str();
}

/// What the league leaves for a Rookie race day: a mid bike, riders 19 to 21, the player in slot 3.
std::vector<std::string> raceDay(const fs::path& dir, float seconds, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = test::rideArgs(dir, seconds);
    // The eka keys are set to 1 so that the countdown is the normal 10 s to green, which the
    // timings in heat() count on; a first heat ever would take 2 s longer.
    for (const char* set : {"int:playerisin=2",
                            "int:run=0",
                            "int:enemylist0=19",
                            "int:enemylist1=20",
                            "int:enemylist2=21",
                            "int:enemylist3=30",
                            "int:saais=0",
                            "int:pituusis=0",
                            "int:day=2",
                            "string:enemyname19=Henri",
                            "string:enemyname20=Olga",
                            "string:enemyname21=Luca",
                            "string:enemyname30=Me",
                            "string:myname=Me",
                            "int:arvospeed=120",
                            "int:arvoacc=60",
                            "int:arvogrip=50",
                            "int:arvodura=100",
                            "float:reaction=1",
                            "float:besttime8=666",
                            "float:besttime4=666",
                            "float:besttime1=666",
                            "int:eka=1",
                            "int:ekavastuss=1",
                            "int:ekavastuss2=1",
                            "int:ekavastuss3=1",
                            "int:ekavastuss4=1",
                            "int:ekavastuss4a=1",
                            "int:ekavastuss4b=1"}) {
        args.push_back("--set");
        args.push_back(set);
    }
    // Extras go last so that a test can set a key again, as the restart test does with arvodura=20
    // after the 100 above.
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

DumpedRun play(const std::string& name, const std::string& script, float seconds,
               std::vector<std::string> extra = {}) {
    fs::path dir = test::freshDir("drag_" + name);
    // The temporary stream closes the file at the end of this statement, so the script is complete
    // on disk before the game starts.
    std::ofstream(dir / "script.txt") << script;
    DumpedRun r = test::readRun(test::runKickstand(raceDay(dir, seconds, std::move(extra)), dir));
    // Non-fatal checks, since GoogleTest's fatal ones cannot be used in a function that returns a
    // value. The result goes back to the caller even after a failure.
    EXPECT_EQ(r.code, 0) << r.err;
    if (!r.dumped)
        ADD_FAILURE() << "no dump in the output";
    return r;
}

// Adds up a score column with one number per line. Empty lines are skipped because std::stoi
// throws on them. Four riders race in two pairs, so each scored heat adds two wins.
int wins(const std::string& column) {
    int total = 0;
    std::istringstream lines(column);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            total += std::stoi(line);
    return total;
}

} // namespace

TEST(RaceDayEndToEnd, AGoodLaunchOnAMidBikeBeatsARookieAndSetsTheBestTime) {
    DumpedRun r = play("heat", heat(0.5f), 34.0f);
    EXPECT_EQ(r.saved("totalwins"), 1);
    EXPECT_EQ(r.saved("totalplays"), 1);
    float best = r.saved("besttime8").get<float>();
    EXPECT_GT(best, 10.0f);
    EXPECT_LT(best, 30.0f);
    // The script lets go of the brake 0.05 s after green, which leaves some room for step timing.
    EXPECT_LT(r.saved("reaction").get<float>(), 0.2f) << "a launch just after the green light";
    EXPECT_EQ(r.saved("run"), 1);
    EXPECT_EQ(r.text("menurestarttext"), "Next round");
    EXPECT_EQ(r.text("scoreinfoa").substr(0, 5), "1. Me");
    EXPECT_EQ(wins(r.text("scoreinfoa2")), 2);
    EXPECT_EQ(r.field("gamelogic", "gamelogic", "vihollinenmaalissa"), 1) << "the opponent came in later";
}

TEST(RaceDayEndToEnd, ThreeHeatsEndWithTheTablePrizeAndTrophy) {
    // The clicks are 33 s apart and each heat's last key release comes 30 s after its click, so
    // one heat's input is over before the next begins. The third ends at 96.5, inside the 100 s
    // run.
    DumpedRun r = play("day", heat(0.5f) + heat(33.5f) + heat(66.5f), 100.0f);
    EXPECT_EQ(r.saved("run"), 3);
    EXPECT_EQ(r.saved("totalwins"), 3);
    EXPECT_EQ(r.saved("coins"), 10000) << "first place in the Rookie series";
    // The number in the key is the player's rider id, placed in slot 3 by enemylist3=30.
    EXPECT_EQ(r.saved("enemypoints30"), 7);
    EXPECT_EQ(r.saved("gamers20"), 30);
    EXPECT_EQ(r.saved("playedwell"), 1);
    EXPECT_EQ(r.text("scoreinfoa3"), "Congratulations!\n+10000 coins\n+7 points");
    EXPECT_EQ(r.text("menuinfoa3"), "3/3");
    EXPECT_EQ(wins(r.text("scoreinfoa2")), 6);
    EXPECT_TRUE(r.active("trophies"));
    EXPECT_TRUE(r.active("trophy1"));
    EXPECT_FALSE(r.active("trophy2"));
    EXPECT_EQ(r.object("Idle")->at("active"), false);
}

TEST(RaceDayEndToEnd, ACrashInHeatTwoAndARestartRaceHeatTwoAgain) {
    // A weak engine: revving it at the line through heat 2's countdown blows it.
    std::string script = heat(0.5f) + "33.5 click nextroundbutton\n35.5 keydown Left\n36 keydown Right\n" +
                         "45 keyup Right\n45 keyup Left\n" + heat(46.0f, "restartbutton");
    // Heat 2 is clicked at 33.5, so green would come at 43.5, yet the gas is held from 36: 7.5 s
    // of revving instead of the usual 1.5. The restart at 46 then plays a normal heat that ends at
    // 76, before the run stops at 80.
    DumpedRun r = play("restart", script, 80.0f, {"--set", "int:arvodura=20"});
    EXPECT_EQ(r.saved("run"), 2) << "the restart rides heat 2 again";
    EXPECT_EQ(r.saved("totalwins"), 2);
    // Heat 1, the abandoned heat 2 and its rerun make three plays, of which the first and last are
    // wins.
    EXPECT_EQ(r.saved("totalplays"), 3) << "heat 2 left unfinished counts once";
    EXPECT_EQ(r.text("menuinfoa3"), "2/3");
    EXPECT_EQ(wins(r.text("scoreinfoa2")), 4) << "two heats, each scored once";
}

TEST(RaceDayEndToEnd, WithoutASeriesTheRideIsAFreeRide) {
    // No start button is clicked: in a free ride the bike is released without a countdown, so gas
    // from second 2 is enough to have it moving by second 4.
    DumpedRun r = play("free", "2 keydown Right\n", 4.0f, {"--set", "int:playerisin=0"});
    // These belong to a league race, so with series 0 they must be absent and not merely hidden.
    for (const char* gone :
         {"enemy", "enemyspawn", "maali", "scoremenu", "tulostaulu", "track", "loadingscreen"})
        EXPECT_EQ(r.object(gone), nullptr) << gone;
    EXPECT_NE(r.object("endless"), nullptr);
    EXPECT_EQ(r.field("mopo", "BikeControl", "alko"), 1);
    EXPECT_GT(r.field("mopo", "BikeControl", "speed").get<float>(), 5.0f) << "released and riding";
}

} // namespace ks
