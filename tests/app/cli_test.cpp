// End-to-end: the kickstand binary as players, CI and the benchmarks run it.
#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <sqlite3.h>
#include <thread>

#include "app/json_value.h"
#include "engine/prefs/save_game.h"
#include "engine/prefs/sqlite_preferences.h"
#include "fixture.h"
#include "process.h"

namespace ks::app {
namespace {

using test::runKickstand;

// Each test gets a fresh folder for its data and the binary's output.
struct Cli : ::testing::Test {
    test::TempDir dir;
    std::string data() const { return (dir / "data").string(); }
    // Puts the fixed options in front of the test's own, and keeps all headless() runs of one test
    // on the same data folder, so a later call sees what an earlier one saved.
    test::Finished headless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--fast", "--data-dir", data()});
        return runKickstand(args, dir.path());
    }
};

TEST_F(Cli, HelpAndVersionPrintAndExitZero) {
    auto help = runKickstand({"--help"}, dir.path());
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--headless", "--scene", "--seconds", "--fast", "--script", "--set", "--seed",
                               "--data-dir", "--dump", "--watch", "--screenshot", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    auto version = runKickstand({"--version"}, dir.path());
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.substr(0, 10), "kickstand ");
}

// Options are checked for form and for range: 4294967296 is 2^32, one more than an unsigned 32-bit
// seed can hold, and a value that looks like an option counts as missing, so --scene --headless is
// refused rather than looked up as a scene of that name.
TEST_F(Cli, BadOptionsAreRefusedWithAReasonAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds", "soon"}, "'soon' is not a number of seconds"},
        {{"--seconds", "-1"}, "'-1' is not a number of seconds"},
        {{"--seconds"}, "--seconds"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "seven"}, "--seed"},
        {{"--set", "int:coins=lots"}, "'lots' is not a whole number"},
        {{"--set", "coins"}, "'coins' is not KIND:KEY=VALUE"},
        {{"--watch", "gamelogic"}, "'gamelogic' is not OBJECT.COMPONENT.FIELD"},
        {{"--headless", "--scene", "moon", "--seconds", "0"}, "there is no scene called 'moon'"},
        {{"--headless", "--seconds", "0", "--screenshot", (dir / "x.png").string()},
         "screenshots need the renderer"},
        {{"--seed", ""}, "--seed: '' is not a whole number"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is not a whole number"},
        {{"--headless=no"}, "--headless: takes no value, got 'no'"},
        {{"--fast=1"}, "--fast: takes no value"},
        {{"--scene", "--headless"}, "--scene: a value is required"},
        {{"--scene", "--data-dir", "D"}, "--scene: a value is required"},
        {{"--scene", ""}, "--scene: an empty value is not allowed"},
        {{"--script", ""}, "--script: an empty value is not allowed"},
        {{"--screenshot", ""}, "--screenshot: an empty value is not allowed"},
        {{"--data-dir", ""}, "--data-dir: an empty value is not allowed"},
        {{"--headless", "--seconds", "0", "--script", "/dev/zero"}, "/dev/zero: cannot read the script"},
    };
    for (const Case& c : cases) {
        auto args = c.args;
        // Appended last, so a case that ends in a bare --seconds is followed by --data-dir and not
        // by the end of the arguments.
        args.insert(args.end(), {"--data-dir", data()});
        auto r = runKickstand(args, dir.path());
        EXPECT_EQ(r.code, 2) << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // Checked once after all the cases: had any refused run made its data folder first, it would
    // still be here.
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

// The four folders fail at different points: two exist but are not directories, one would have to
// lie below a plain file, and /proc is a directory in which the save file cannot be made.
TEST_F(Cli, ADataFolderThatCannotHoldTheSaveIsRefused) {
    test::writeFile(dir / "file", "not a folder");
    struct Case {
        std::string folder;
        std::string reason;
    } cases[] = {
        {(dir / "file").string(), "is not a folder"},
        {"/dev/null", "is not a folder"},
        {(dir / "file" / "sub").string(), "cannot create the data folder"},
        {"/proc", "Cannot make the saved game"},
    };
    for (const Case& c : cases) {
        auto r = runKickstand({"--headless", "--seconds", "0", "--data-dir", c.folder}, dir.path());
        EXPECT_EQ(r.code, 2) << c.folder;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    // The default folder too: XDG_DATA_HOME points below a file.
    auto r = runKickstand({"--headless", "--seconds", "0"}, dir.path());
    // This run has to succeed, or the refusal below could have a cause other than the file that
    // replaces the xdg folder.
    ASSERT_EQ(r.code, 0) << r.err;
    std::filesystem::remove_all(dir / "xdg");
    test::writeFile(dir / "xdg", "a file");
    r = runKickstand({"--headless", "--seconds", "0"}, dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("cannot create the data folder"), std::string::npos) << r.err;
}

TEST_F(Cli, ASecondGameOnTheSameFolderIsRefusedAndAKillLeavesNoLock) {
    test::TempDir firstDir;
    // With no --seconds the first game goes on until it is killed, and its own output folder keeps
    // its stdout apart from the second game's.
    test::Kickstand first({"--headless", "--data-dir", data(), "--set", "int:coins=40", "--watch", "a.b.c"},
                          firstDir.path());
    // Waits up to about 10 seconds (1000 times 10 ms) for the first watch line. By then the game
    // is running on the folder; starting the second one sooner would be a race for the lock.
    for (int i = 0; i < 1000 && std::filesystem::file_size(firstDir / "stdout") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto second = headless({"--seconds", "0", "--set", "int:coins=1"});
    EXPECT_EQ(second.code, 2);
    EXPECT_NE(second.err.find("another copy of the game is using the data folder '" + data() + "'"),
              std::string::npos)
        << second.err;
    kill(first.pid(), SIGKILL);
    // A process ended by a signal is reported as 128 plus the signal's number, here 128 + 9 = 137.
    EXPECT_EQ(first.wait().code, 128 + SIGKILL);
    // Succeeds on the same folder although the killed game had no chance to clean up, so the lock
    // must end with its process.
    auto third = headless({"--seconds", "0", "--dump"});
    ASSERT_EQ(third.code, 0) << third.err;
    // 40 also shows that the first game's value was stored before the kill, which no handler could
    // have caught.
    EXPECT_EQ(Json::parse(third.out)["save"]["coins"]["value"], 40) << "the refused game wrote nothing";
}

TEST_F(Cli, ControlCharactersFromFilesReachTheTerminalEscaped) {
    test::writeFile(dir / "a.script", "0 \x1b[2J\x1b]0;pwned\x07 now\n");
    auto r = headless({"--script", (dir / "a.script").string(), "--seconds", "0"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown verb '\\x1B[2J\\x1B]0;pwned\\x07'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;

    // A saved key whose name holds escapes, with a value of a kind the game does not know.
    ASSERT_EQ(headless({"--seconds", "0"}).code, 0);
    // The run above makes the save file with its prefs table, so the bad row can be written from
    // outside while no game holds it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / kSaveFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('\x1b[2J\x1b]0;title\x07', 9, 1)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The bytes C2 9B are UTF-8 for U+009B, a one-character form of ESC [. The bad row only causes
    // a warning, so the run still exits with 0.
    r = headless({"--seconds", "0", "--set", "string:myname=\x1b[31mred\xc2\x9b"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("the value under '\\x1B[2J\\x1B]0;title\\x07' has a bad kind"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x07'), std::string::npos) << r.err;
}

TEST_F(Cli, ABadScriptIsRefusedBeforeTheRunWithFileAndLine) {
    test::writeFile(dir / "a.script", "# warm up\n0 key Space\n0.5 wheelie 10\n");
    auto r = headless({"--script", (dir / "a.script").string(), "--seconds", "1", "--set", "int:coins=1"});
    EXPECT_EQ(r.code, 2);
    // The whole of stderr is compared, so a second message would fail the test. The script's
    // opening comment is counted too, which puts wheelie on 3.
    EXPECT_EQ(r.err, (dir / "a.script").string() + ":3: unknown verb 'wheelie'\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was written";

    r = headless({"--script", (dir / "none.script").string(), "--seconds", "0"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("none.script: cannot read the script"), std::string::npos) << r.err;
}

TEST_F(Cli, AScriptRunsToTheEndAndAnUnknownControlIsOnlyAWarning) {
    test::writeFile(dir / "a.script",
                    "0 key Space\n0.1 touch 640 360\n0.2 untouch\n0.3 click nosuchbutton\n");
    auto r = headless({"--script", (dir / "a.script").string(), "--seconds", "0.5"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("no active object called 'nosuchbutton'"), std::string::npos) << r.err;
}

TEST_F(Cli, WithoutADisplayTheWindowedGameRunsHeadless) {
    // Calls runKickstand itself, since headless() would add --headless and the fallback would not
    // be reached.
    auto r = runKickstand({"--seconds", "0", "--data-dir", data()}, dir.path());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
}

TEST_F(Cli, SetValuesAppearInTheDumpWithTheirKinds) {
    // "varit" and "newplayergarages" mark the save as set up and the first garage visit as done, so the
    // garage's first-run defaults and first-visit name leave the others alone.
    auto r = headless({"--seconds", "0", "--dump", "--set", "int:varit=1", "--set", "int:newplayergarages=1",
                       "--set", "int:coins=1234", "--set", "float:besttime8=12.5", "--set",
                       "string:myname=Rider One"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json doc = Json::parse(r.out);
    // Compares the kind along with the value, so an int stored as a float would fail. 12.5 is
    // exact in binary, so the float needs no tolerance.
    EXPECT_EQ(doc["save"]["coins"], Json::parse(R"({"kind": "int", "value": 1234})"));
    EXPECT_EQ(doc["save"]["besttime8"], Json::parse(R"({"kind": "float", "value": 12.5})"));
    EXPECT_EQ(doc["save"]["myname"], Json::parse(R"({"kind": "string", "value": "Rider One"})"));
    EXPECT_EQ(doc["frame"], 1) << "--seconds 0 runs one frame";
    EXPECT_TRUE(doc["objects"].is_array());
}

TEST_F(Cli, WatchPrintsALinePerFixedStep) {
    auto r = headless({"--seconds", "0.1", "--watch", "nobody.Nothing.speed", "--watch", "a.b.c.d"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<Json> seen;
    for (std::string line; std::getline(lines, line);)
        seen.push_back(Json::parse(line));
    // 0.1 seconds in fixed steps of 0.02 gives five lines, and the last one carries time 0.1.
    ASSERT_EQ(seen.size(), 5u) << r.out;
    EXPECT_FLOAT_EQ(seen[4]["time"].get<float>(), 0.1f);
    // A watch that finds nothing prints null under its own name and does not stop the run.
    EXPECT_TRUE(seen[0]["nobody.Nothing.speed"].is_null());
    EXPECT_TRUE(seen[0]["a.b.c.d"].is_null());
}

TEST_F(Cli, FastRunsWithTheSameSeedAreIdentical) {
    auto first = headless({"--seconds", "2", "--seed", "7", "--dump"});
    ASSERT_EQ(first.code, 0) << first.err;
    test::TempDir other;
    // A folder of its own gives the second run a fresh save too; on the first one's folder it
    // would start from what that run had saved.
    auto second = runKickstand({"--headless", "--fast", "--data-dir", (other / "data").string(), "--seconds",
                                "2", "--seed", "7", "--dump"},
                               other.path());
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    // 2 seconds at 60 frames a second.
    EXPECT_EQ(Json::parse(first.out)["frame"], 120);
}

TEST_F(Cli, TheSaveOutlivesTheRun) {
    ASSERT_EQ(headless({"--seconds", "0", "--set", "int:coins=77"}).code, 0);
    auto r = headless({"--seconds", "0", "--dump"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out)["save"]["coins"]["value"], 77);
}

// Without --seconds only the signal ends this run, and exit code 0 shows it was handled: a SIGTERM
// left to its default action would come out as 128 + 15 = 143.
TEST_F(Cli, SigtermEndsARealTimeRunCleanly) {
    // The watch line says the run is in its frame loop, so the signal meets the run and not its start-up.
    test::Kickstand game(
        {"--headless", "--data-dir", data(), "--dump", "--set", "int:coins=5", "--watch", "a.b.c"},
        dir.path());
    for (int i = 0; i < 1000 && std::filesystem::file_size(dir / "stdout") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(game.pid(), SIGTERM);
    auto r = game.wait();
    EXPECT_EQ(r.code, 0) << r.err;
    // Watch lines come first on stdout, each a JSON object on one line. The dump opens with a
    // brace alone on its line, so the last such brace marks where it starts.
    size_t dump = r.out.rfind("\n{\n");
    ASSERT_NE(dump, std::string::npos) << r.out;
    EXPECT_EQ(Json::parse(r.out.substr(dump))["save"]["coins"]["value"], 5) << "the run finished and dumped";
    // Reads the save file directly, after wait() has returned, so the values come from disk and
    // not from the dump.
    auto opened = SqlitePreferences::open(dir / "data" / kSaveFileName);
    ASSERT_TRUE(opened.store) << opened.reason;
    EXPECT_EQ(opened.store->getInt("coins"), 5);
    EXPECT_EQ(opened.store->getInt("varit"), 1) << "what the garage wrote during the run is saved";
}

TEST_F(Cli, TheDefaultDataFolderIsUnderXdgDataHome) {
    ASSERT_EQ(runKickstand({"--headless", "--seconds", "0", "--set", "int:coins=3"}, dir.path()).code, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "kickstand"));
}

TEST_F(Cli, AFirstStartInTheGarageLeavesAnInitialisedSave) {
    auto r =
        runKickstand({"--headless", "--scene", "garage", "--seconds", "1", "--data-dir", data()}, dir.path());
    ASSERT_EQ(r.code, 0) << r.err;

    auto opened = SqlitePreferences::open(dir / "data" / kSaveFileName);
    ASSERT_TRUE(opened.store) << opened.reason;
    auto save = opened.store->entries();
    EXPECT_EQ(save["varit"], PrefValue(std::int32_t(1)));
    EXPECT_EQ(save["0rim2color2"], PrefValue(0.3f));
    EXPECT_EQ(save["17nitroamount"], PrefValue(1.0f));
    EXPECT_EQ(save["besttime8"], PrefValue(666.0f));
    std::string name = opened.store->getString("myname");
    // regex_match has to cover the whole name, so Gamer without digits or with anything after them
    // fails.
    EXPECT_TRUE(std::regex_match(name, std::regex("Gamer[0-9]+"))) << name;
    EXPECT_EQ(opened.store->getString("enemyname30"), name);
    EXPECT_FALSE(opened.store->hasKey("0seatcolor1"));
}

} // namespace
} // namespace ks::app
