/*
 * Drives app::Run through its life: start() checks the options and opens the save, frame()
 * advances while running() holds, and finish() gives the exit code. The fixture keeps one run, its
 * options and its output streams, so a test sets options first, then calls start() and steps by
 * hand or with playOut(). The expected codes tell the outcomes apart: 2 for a start that was
 * refused, 1 for a run whose save could not be written, 0 for success.
 */
#include "app/run.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

#include "app/json_value.h"
#include "engine/prefs/save_game.h"
#include "fixture.h"
#include "tests/support/process.h"

namespace ks::app {
namespace {

using test::InputProbe;

// A run of the probe scenes in a fresh data folder, stepped as the headless front end steps it.
struct RunTest : ::testing::Test {
    RunTest() {
        // The folder does not exist yet, which lets the refusal tests show that start() stopped
        // before creating it.
        options.dataDir = dir / "data";
        options.scene = "probe";
    }

    int start() {
        // A repeated call destroys the previous run in this assignment, before the new one starts;
        // a run that still held the data folder would make start() return 2.
        run = std::make_unique<app::Run>(options, out, err, test::registerProbeScenes);
        return run->start({});
    }
    int playOut(float delta = 1.0f / 60.0f) {
        frames = 0;
        while (run->running()) {
            run->frame(delta);
            ++frames;
        }
        return run->finish();
    }
    // The reference belongs to the current run's world, so it must not be kept across another
    // start(). It needs the "probe" scene to be loaded.
    InputProbe& probe() { return *run->world().find("probe")->getComponent<InputProbe>(); }

    // Members are destroyed in reverse order, so the run goes before the streams it writes to and
    // before its temporary folder.
    test::TempDir dir;
    Options options;
    std::ostringstream out, err;
    std::unique_ptr<app::Run> run;
    int frames = 0;
};

TEST_F(RunTest, SecondsCountFramesOfRunTime) {
    struct Case {
        float seconds;
        float delta;
        // Zero seconds still takes one frame. With a delta of 0.25, two frames would reach 0.5 s
        // if counted in full; needing five means a frame counts for at least 0.1 s but less than
        // 0.125 s.
        int frames;
    } cases[] = {{0.0f, 1.0f / 60.0f, 1}, {1.0f, 1.0f / 60.0f, 60}, {0.5f, 0.1f, 5}, {0.5f, 0.25f, 5}};
    for (const Case& c : cases) {
        options.seconds = c.seconds;
        ASSERT_EQ(start(), 0) << err.str();
        EXPECT_EQ(playOut(c.delta), 0);
        EXPECT_EQ(frames, c.frames) << c.seconds << " s in frames of " << c.delta
                                    << " s (a long frame counts as the world caps it)";
    }
}

TEST_F(RunTest, APausedGameStillReachesItsSeconds) {
    options.seconds = 1.0f;
    ASSERT_EQ(start(), 0);
    // Set before the first frame, so world time never leaves zero while the run's own clock goes
    // on to 60 frames.
    run->world().setTimeScale(0.0f);
    playOut();
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(run->world().time(), 0.0f);
}

TEST_F(RunTest, SetValuesAndTheSeedAreInPlaceBeforeTheSceneStarts) {
    options.sets = {{"coins", std::int32_t(250)}, {"myname", std::string("Tester")}};
    options.seed = 7;
    options.seconds = 0.0f;
    ASSERT_EQ(start(), 0);
    // The probe reads the coins and draws its number in its own start(), which runs in this first
    // frame and not in the run's start().
    run->frame(1.0f / 60.0f);
    EXPECT_EQ(probe().coinsAtStart, 250);
    // Copied out because the next start() replaces the world that holds the probe.
    int first = probe().randomAtStart;
    EXPECT_EQ(run->world().prefs().getString("myname"), "Tester");

    ASSERT_EQ(start(), 0);
    run->frame(1.0f / 60.0f);
    EXPECT_EQ(probe().randomAtStart, first) << "the same seed, the same draws";
}

TEST_F(RunTest, TheScriptDrivesInputByRunTime) {
    test::writeFile(dir / "keys.script", "0 key Space\n0.5 keydown Escape\n");
    options.script = (dir / "keys.script").string();
    options.seconds = 1.0f;
    ASSERT_EQ(start(), 0) << err.str();
    // The scene's first frame starts its objects; input reaches it from the second.
    run->frame(1.0f / 60.0f);
    EXPECT_TRUE(probe().seen.empty());
    run->frame(1.0f / 60.0f);
    run->frame(1.0f / 60.0f);
    EXPECT_EQ(probe().seen, (std::vector<std::string>{"2:down Space", "3:up Space"}));
    while (run->running())
        run->frame(1.0f / 60.0f);
    // 0.5 s at 60 frames a second is frame 30. keydown, unlike key, sends no release, so this
    // stays the last note.
    EXPECT_EQ(probe().seen.back(), "30:down Escape");
}

TEST_F(RunTest, WhatCannotBeUsedStopsTheRunBeforeTheSaveIsTouched) {
    test::writeFile(dir / "bad.script", "0 key Space\n1 fly away\n");
    struct Case {
        std::string scene;
        std::string script;
        std::string message;
    } cases[] = {
        {"nowhere", "", "kickstand: --scene: there is no scene called 'nowhere'\n"},
        {"probe", (dir / "bad.script").string(), (dir / "bad.script").string() + ":2: unknown verb 'fly'\n"},
    };
    for (const Case& c : cases) {
        options.scene = c.scene;
        options.script = c.script;
        // Gives the run something to save, so a missing data folder proves that nothing was
        // written.
        options.sets = {{"coins", std::int32_t(1)}};
        // The stream outlives each run; without clearing it the second case would compare against
        // the first one's message.
        err.str("");
        EXPECT_EQ(start(), 2) << c.message;
        EXPECT_EQ(err.str().substr(0, c.message.size()), c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << c.message;
    }
}

TEST_F(RunTest, ADataFolderThatCannotHoldTheSaveStopsTheStart) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created
    // beneath it.
    test::writeFile(dir / "file", "not a folder");
    options.dataDir = dir / "file" / "data";
    options.seconds = 0.0f;
    options.sets = {{"coins", std::int32_t(1)}};
    EXPECT_EQ(start(), 2);
    EXPECT_NE(err.str().find("kickstand: cannot create the data folder '" + options.dataDir.string()),
              std::string::npos)
        << err.str();
    EXPECT_EQ(test::readText(dir / "file"), "not a folder");
}

TEST_F(RunTest, ASecondRunOnTheSameFolderIsRefusedBeforeItTouchesTheSave) {
    options.seconds = 1.0f;
    options.sets = {{"coins", std::int32_t(5)}};
    ASSERT_EQ(start(), 0) << err.str();
    run->frame(1.0f / 60.0f);

    std::ostringstream secondErr;
    Options second = options;
    second.sets = {{"coins", std::int32_t(99)}};
    app::Run other(second, out, secondErr, test::registerProbeScenes);
    EXPECT_EQ(other.start({}), 2);
    EXPECT_NE(secondErr.str().find("another copy of the game is using the data folder"), std::string::npos)
        << secondErr.str();
    EXPECT_EQ(playOut(), 0);
    // The first run has to be gone before the save is opened here, or its hold on the folder could
    // get in the way.
    run.reset();

    SaveGame save = openSaveGame(options.dataDir);
    ASSERT_TRUE(save.store) << save.problem << " (the first run let the folder go)";
    // 5 comes from the first run; 99 would mean the refused one had written its values.
    EXPECT_EQ(save.store->getInt("coins"), 5);
}

TEST_F(RunTest, ASaveThatCannotBeWrittenIsReportedAndFailsTheRun) {
    options.seconds = 0.5f;
    ASSERT_EQ(start(), 0) << err.str();
    // Another connection holds the write lock, so every commit of the run fails.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((options.dataDir / kSaveFileName).c_str(), &other), SQLITE_OK);
    // Taken after start(), which needs the save itself, and kept until playOut() returns so that
    // finish() meets the lock too.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    run->world().prefs().setInt("coins", 12);
    int code = playOut();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("the saved game could not be written"), std::string::npos) << err.str();
}

TEST_F(RunTest, OtherScenesLoadByName) {
    options.scene = "empty";
    options.seconds = 0.0f;
    options.dump = true;
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(playOut(), 0);
    // Parsing the whole output also checks that nothing but the dump was printed there; 1 is the
    // number "empty" is registered under.
    EXPECT_EQ(Json::parse(out.str())["scene"], 1);
}

TEST_F(RunTest, AScreenshotWithoutARendererIsRefusedBeforeTheRun) {
    options.seconds = 0.0f;
    options.screenshot = (dir / "shot.png").string();
    options.sets = {{"coins", std::int32_t(1)}};
    EXPECT_EQ(start(), 2);
    EXPECT_NE(err.str().find("screenshots need the renderer"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

} // namespace
} // namespace ks::app
