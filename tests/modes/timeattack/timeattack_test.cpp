/*
 * Drives the time-attack clock on a small track in memory and checks its laps, records and ghost.
 * Frames of one fixed step move it: about a second after the start the clock finds the bike, then
 * adds up time and samples the bike's path. startrace() ends a lap, decides on a record, saves it
 * with its path and resets the lap; startrace2() ends one in its own way. Tests that set the
 * clock's fields by hand call settle() first, so that the clock is already running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/modes/timeattack/fixture.h"

using namespace ks;
using namespace ks::test;
using keys::Ghost;

namespace {

// The fixture's track loads and saves its ghost under this map number, so the tests have to build
// their keys with the same one.
constexpr int kMap = 6;

std::string key(Ghost g, int i) {
    return keys::ghost(kMap, g, i);
}

/// The bike is found 1 s after the start; the clock runs from then.
void settle(Track& t) {
    // 51 steps of 0.02 s make 1.02 s, just past that second; after 49 steps, 0.98 s, the clock
    // still stands.
    t.steps(51);
    ASSERT_EQ(t.clock->running, 1);
}

} // namespace

TEST(TimeAttack, TheClockAddsAFixedStepAndTheSamplerKeepsItsOwnTenthOfASecond) {
    Track t;
    t.steps(49);
    EXPECT_EQ(t.clock->running, 0) << "the bike is looked up 1 s after the start";
    EXPECT_EQ(t.clock->time, 0.0f);
    t.steps(2);
    EXPECT_EQ(t.clock->running, 1);
    struct Case {
        int steps;
    };
    for (Case c : {Case{1}, Case{5}, Case{50}, Case{3000}}) {
        // One Track serves all the cases: time and sample count go back to 0 here, but the
        // sampler's phase carries over. With a sample every five steps, 50 steps give 10, or one
        // off either way.
        t.clock->startrace();
        int before = t.clock->laskurii;
        EXPECT_EQ(before, 0);
        t.steps(c.steps);
        float expected = 0.0f;
        for (int i = 0; i < c.steps; ++i)
            expected += 0.02f; // float32, step by step, as the clock does
        EXPECT_EQ(t.clock->time, expected) << c.steps;
        // The sampler is not restarted at the goal: a lap of n tenths holds n samples, give or take one.
        EXPECT_NEAR(t.clock->laskurii, c.steps / 5.0, 1.0) << c.steps;
        EXPECT_EQ(t.clock->paikat.size(), static_cast<size_t>(t.clock->laskurii));
        EXPECT_EQ(t.clock->asennot.size(), t.clock->paikat.size());
    }
}

// A record takes at least two checkpoints and a time below the old one. The scene starts with the
// count at 1, so its first lap needs a single gate; a goal sets the count to 0, and from then on a
// lap needs two.
TEST(TimeAttack, ALapIsARecordOnlyWithTwoCheckpointsSinceTheLastGoalAndAStrictlyBetterTime) {
    struct Case {
        const char* what;
        int checkpointsAtGoal;
        float time;
        float record;
        bool isRecord;
    };
    const Case cases[] = {
        {"the scene's first goal with no gate passed", 1, 30.0f, 666.0f, false},
        {"the scene's first goal after one gate", 2, 30.0f, 666.0f, true},
        {"one gate since the last goal", 1, 10.0f, 666.0f, false},
        {"equal to the record", 2, 40.0f, 40.0f, false},
        {"slower", 3, 41.0f, 40.0f, false},
        {"faster", 2, 39.9f, 40.0f, true},
    };
    for (const Case& c : cases) {
        Track t;
        settle(t);
        t.clock->checkpoint = c.checkpointsAtGoal;
        t.clock->time = c.time;
        t.clock->record = c.record;
        // One sample in each list gives a record something to write, so the key of sample 0 tells
        // whether the ghost was saved.
        t.clock->paikat = {Vec3(1, 2, 3)};
        t.clock->asennot = {Quat(1, 0, 0, 0)};
        t.clock->startrace();
        EXPECT_EQ(t.clock->record, c.isRecord ? c.time : c.record) << c.what;
        EXPECT_EQ(t.world.prefs().hasKey("timeattack"), c.isRecord) << c.what;
        EXPECT_EQ(t.world.prefs().hasKey(key(Ghost::PositionX, 0)), c.isRecord) << c.what;
        EXPECT_EQ(t.sound->cheers, c.isRecord ? 1 : 0) << c.what;
        // The lap is reset whatever the test decided.
        EXPECT_EQ(t.clock->checkpoint, 0) << c.what;
        EXPECT_EQ(t.clock->time, 0.0f) << c.what;
        EXPECT_TRUE(t.clock->paikat.empty()) << c.what;
        EXPECT_EQ(t.clock->laskurii, 0) << c.what;
        EXPECT_EQ(t.clock->running, 1) << c.what;
    }
}

// Rounding halves to even would turn 62.5 into 62 and 0.5 into 0; here they become 63 and 1. The
// save and the lap text get the whole number.
TEST(TimeAttack, TheRecordIsKeptInWholeSecondsRoundedHalvesAwayFromZero) {
    struct Case {
        float time;
        int whole;
    };
    for (Case c : {Case{62.5f, 63}, Case{62.4f, 62}, Case{0.5f, 1}, Case{59.49f, 59}}) {
        Track t;
        settle(t);
        t.clock->checkpoint = 2;
        t.clock->time = c.time;
        t.clock->startrace();
        EXPECT_EQ(t.world.prefs().getInt("timeattack"), c.whole) << c.time;
        EXPECT_EQ(t.lapText(), "Lap time: " + std::to_string(c.whole)) << c.time;
        EXPECT_EQ(t.clock->record, c.time) << "in memory the record keeps its fraction";
    }
}

// A saved best counts when it is above 0 and faster than the scene's value: 50 replaces 666, 700
// does not, and 0 and -3 are taken as no record.
TEST(TimeAttack, TheRecordStartsFromTheSavedBest) {
    struct Case {
        int saved;
        float scene;
        float expected;
    };
    for (Case c : {Case{50, 666.0f, 50.0f}, Case{0, 666.0f, 666.0f}, Case{700, 666.0f, 666.0f},
                   Case{-3, 80.0f, 80.0f}}) {
        Track t([&](PreferenceStore& p) { p.setInt("timeattack", c.saved); }, c.scene);
        t.steps(1);
        EXPECT_EQ(t.clock->record, c.expected) << c.saved;
    }
    Track t([](PreferenceStore& p) { p.setInt("timeattack", 50); });
    settle(t);
    t.clock->checkpoint = 2;
    // 55 beats the scene's 666, so it is the loaded 50 that turns this lap down.
    t.clock->time = 55.0f;
    t.clock->startrace();
    EXPECT_EQ(t.world.prefs().getInt("timeattack"), 50) << "a slower lap than the saved best is no record";
}

TEST(TimeAttack, ANewRecordReplacesTheSavedGhostWhole) {
    Track t([](PreferenceStore& p) { writeGhost(p, kMap, 10); });
    settle(t);
    EXPECT_EQ(t.clock->ennatyspaikat.size(), 10u);
    // The new lap must be shorter than the ten saved samples, or there would be no old tail to
    // remove. Loading stops at the first missing sample, so if five new ones were followed by the
    // old samples 5 to 9, the next ghost would run on into the old path.
    t.lap(0.45f); // four or five samples
    size_t n = t.clock->ennatyspaikat.size();
    ASSERT_GE(n, 3u);
    ASSERT_LT(n, 10u);
    PreferenceStore& p = t.world.prefs();
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(p.getFloat(key(Ghost::PositionY, static_cast<int>(i))), t.clock->ennatyspaikat[i].y);
    for (int i = static_cast<int>(n); i < 10; ++i)
        for (Ghost g : {Ghost::PositionX, Ghost::PositionY, Ghost::PositionZ, Ghost::RotationX,
                        Ghost::RotationY, Ghost::RotationZ, Ghost::RotationW})
            EXPECT_FALSE(p.hasKey(key(g, i))) << i;
    GhostPath back = loadGhostPath(p, kMap);
    EXPECT_EQ(back.paikat, t.clock->ennatyspaikat) << "the next start loads exactly the new lap";
}

TEST(TimeAttack, TheOtherLapEndKeepsTheLapWithoutATestAndStoresItsDepthTwoMetresFurther) {
    Track t;
    settle(t);
    t.bike().transform().setPosition(Vec3(3, 1, 0.5f));
    t.steps(20);
    t.clock->checkpoint = 2;
    float lapTime = t.clock->time;
    t.clock->record = 1.0f; // a better record: startrace2 takes the lap anyway
    // With two checkpoints startrace2() stops the clock and takes the lap's time and path, but
    // there is no cheer and no "timeattack" key.
    t.clock->startrace2();
    EXPECT_EQ(t.clock->running, 0);
    EXPECT_EQ(t.clock->record, lapTime);
    EXPECT_EQ(t.clock->laskurii, 0);
    EXPECT_EQ(t.clock->time, lapTime) << "the clock is left as it stands";
    ASSERT_FALSE(t.clock->ennatyspaikat.empty());
    EXPECT_EQ(t.clock->ennatyspaikat[0].z, 0.5f);
    // The list in memory keeps z at 0.5 while the save gets 0.5 + 2 = 2.5, so the two differ on
    // purpose.
    EXPECT_EQ(t.world.prefs().getFloat(key(Ghost::PositionZ, 0)), 2.5f);
    EXPECT_FALSE(t.world.prefs().hasKey("timeattack"));
    EXPECT_EQ(t.sound->cheers, 0);

    Track once;
    settle(once);
    once.clock->startrace2(); // one checkpoint: only the two fields
    EXPECT_EQ(once.clock->running, 0);
    EXPECT_EQ(once.clock->record, 666.0f);
    EXPECT_FALSE(once.world.prefs().hasKey(keys::ghost(kMap, Ghost::PositionX, 0)));
}

TEST(TimeAttack, WithoutARecordPathTheGhostWaitsAtItsPlace) {
    Track t;
    settle(t);
    // Holds the scene's own ghost, since after the goal the name "ghost" leads to its replacement.
    Handle<Object> scenes = t.ghost();
    // Without a gate the count stays at 1, so the lap is no record and leaves no path to follow.
    t.lap(2.0f, 0);
    t.steps(1);
    EXPECT_FALSE(scenes.alive()) << "the old ghost goes at the goal";
    EXPECT_EQ(t.ghost().transform().position(), timeattack::kGhostAt);
    t.steps(60);
    EXPECT_EQ(t.ghost().transform().position(), timeattack::kGhostAt);
}

TEST(TimeAttack, TheGhostChasesTheRecordSampleOneAheadOfTheLap) {
    Track t([](PreferenceStore& p) { writeGhost(p, kMap, 200, 2.0f); });
    settle(t);
    t.clock->startrace(); // a new ghost beside the bike, then the lap starts at sample 0
    t.steps(1);
    EXPECT_EQ(t.ghost().transform().position(), Vec3(0, 1, 2)) << "sample 0 before the first sample is taken";
    t.steps(30);
    Vec3 before = t.ghost().transform().position();
    t.steps(1);
    Vec3 after = t.ghost().transform().position();
    // Sample i lies at x = i, so the counter gives the target: with laskurii at 6 it is (7, 1, 2).
    // Each step covers 3 percent of the way, and the length of the position vector closes 3
    // percent of its gap as well.
    Vec3 target(static_cast<float>(t.clock->laskurii + 1), 1, 2);
    Vec3 expected = slerpVector(before, target, timeattack::kChase);
    EXPECT_NEAR(after.x, expected.x, 1e-4f);
    EXPECT_NEAR(glm::length(after), glm::length(before) + (glm::length(target) - glm::length(before)) * 0.03f,
                1e-4f);
    EXPECT_GT(after.x, before.x);
    // Past the end of the path it stands still.
    t.clock->laskurii = 199;
    Vec3 stop = t.ghost().transform().position();
    t.steps(1);
    t.clock->laskurii = 199;
    EXPECT_EQ(t.ghost().transform().position(), stop);
}

TEST(TimeAttack, ARespawnedBikeStopsClockAndSamplesForASecond) {
    Track t;
    settle(t);
    t.clock->startrace();
    t.steps(25);
    float clockBefore = t.clock->time;
    t.world.destroy(t.bike());
    t.steps(1);
    t.world.create("mopo");
    t.steps(5);
    EXPECT_EQ(t.clock->running, 0);
    int samples = t.clock->laskurii;
    float stopped = t.clock->time;
    EXPECT_LT(stopped - clockBefore, 0.2f);
    // These steps end 0.92 s after the old bike went, still inside the wait. The 20 that follow
    // make 1.32 s, and the clock then goes on from where it stopped, without a reset.
    t.steps(40);
    EXPECT_EQ(t.clock->laskurii, samples);
    EXPECT_EQ(t.clock->time, stopped);
    t.steps(20);
    EXPECT_EQ(t.clock->running, 1) << "the new bike is found 1 s later";
    EXPECT_GT(t.clock->time, stopped);
}

TEST(TimeAttack, ABrokenSavedGhostPlaysWhatIsWholeOrNothing) {
    struct Case {
        const char* what;
        void (*damage)(PreferenceStore&);
        // The index of the first bad sample: a NaN in sample 3 keeps samples 0 to 2 and drops the
        // rest, in both lists alike.
        size_t plays;
    };
    const Case cases[] = {
        {"whole", [](PreferenceStore&) {}, 8},
        {"a sample's y missing",
         [](PreferenceStore& p) { p.deleteKey(keys::ghost(kMap, Ghost::PositionY, 5)); }, 5},
        {"a NaN position",
         [](PreferenceStore& p) {
             p.setFloat(keys::ghost(kMap, Ghost::PositionZ, 3), std::numeric_limits<float>::quiet_NaN());
         },
         3},
        {"an infinite rotation",
         [](PreferenceStore& p) {
             p.setFloat(keys::ghost(kMap, Ghost::RotationW, 0), std::numeric_limits<float>::infinity());
         },
         0},
        {"rotations shorter than positions",
         [](PreferenceStore& p) {
             for (int i = 6; i < 8; ++i)
                 p.deleteKey(keys::ghost(kMap, Ghost::RotationW, i));
         },
         6},
        {"a rotation of no length",
         [](PreferenceStore& p) { p.setFloat(keys::ghost(kMap, Ghost::RotationW, 2), 0.0f); }, 2},
        {"a gap in x", [](PreferenceStore& p) { p.deleteKey(keys::ghost(kMap, Ghost::PositionX, 4)); }, 4},
        {"a value of another kind",
         [](PreferenceStore& p) { p.setString(keys::ghost(kMap, Ghost::PositionX, 1), "x"); }, 1},
    };
    for (const Case& c : cases) {
        Track t([&](PreferenceStore& p) {
            writeGhost(p, kMap, 8);
            c.damage(p);
        });
        t.steps(1);
        EXPECT_EQ(t.clock->ennatyspaikat.size(), c.plays) << c.what;
        EXPECT_EQ(t.clock->ennatysasennot.size(), c.plays) << c.what;
        for (const Quat& q : t.clock->ennatysasennot)
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << c.what;
        settle(t);
        // 100 steps take about 20 samples, well past an eight-sample path, so this also covers a
        // ghost that has run out of targets or had none.
        t.steps(100); // the replay runs on what was loaded
        Vec3 at = t.ghost().transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << c.what;
    }
}

TEST(TimeAttack, ABikePassingAGateCallsItsLapStep) {
    Track t;
    settle(t);
    auto& gate = t.world.create("checkpointgate").addComponent<checkpoints>();
    auto& goal = t.world.create("goalgate").addComponent<checkpoints>();
    goal.isgoal = 1;
    t.clock->time = 5.0f;
    // The gate raises the count from 1 to 2. The goal then finds two checkpoints and 5 s against
    // 666, so it saves a record and sets the count to 0.
    gate.hitnow();
    EXPECT_EQ(t.clock->checkpoint, 2);
    goal.hitnow();
    EXPECT_EQ(t.clock->checkpoint, 0);
    EXPECT_TRUE(t.world.prefs().hasKey("timeattack"));
}
