/*
 * Tests the computer-ridden opponent of the drag race, from the strength it is given to its
 * finish. A RaceDay is built from a league, run for 0.3 s so that the opponent gets its values,
 * and then adjusted field by field. Tests of the ride itself fix the reaction, act or nitro point
 * after that first run, since setup would overwrite them, then call startrace and place the rider
 * just where something should happen. Heat tests go through the referee's starttii instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/data/drag_riders.h"
#include "content/modes/drag/drag_heat.h"
#include "engine/physics/rigidbody.h"
#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Rider ids count from 1 and the table from 0, so rider 19 is entry 18.
float tableSpeed(int id) {
    return content::dragRiders()[static_cast<size_t>(id - 1)].maxspeed;
}

} // namespace

TEST(Enemy, HeatOneStrengthComesFromTheTableTheDayAndTheFirstRaceDays) {
    struct Case {
        int day;
        bool firstRaceDays;
        float bonus;
    };
    // The day adds a fifth of its number in whole steps, capped at 40: day 199 gives 39, day 200
    // gives 40 and day 500 still 40. On the first race days the base is 80 and the table speed is
    // not used, but the day bonus still counts, so day 10 gives 82.
    for (Case c : {Case{2, false, 0}, Case{199, false, 39}, Case{200, false, 40}, Case{500, false, 40},
                   Case{10, true, 2}}) {
        SCOPED_TRACE(c.day);
        League league;
        league.day = c.day;
        RaceDay day(league, c.firstRaceDays);
        enemy& e = day.opponent();
        day.run(0.3f);
        float base = c.firstRaceDays ? 80.0f : tableSpeed(19);
        EXPECT_FLOAT_EQ(e.maxspeed, base + c.bonus);
        // The reaction may differ from the table by up to 0.05 s either way; the tiny extra
        // absorbs float rounding.
        EXPECT_NEAR(e.reaction, content::dragRiders()[18].reaction, 0.05f + 1e-6f);
        EXPECT_EQ(e.enemynumber, 18);
        EXPECT_NE(day.world.find("vastusmopo"), nullptr);
    }
}

TEST(Enemy, FirstTwoRaceDaysEaseTheHeatOneRider) {
    RaceDay day({}, true);
    day.run(0.3f);
    EXPECT_FLOAT_EQ(day.opponent().maxspeed, 80.0f);
    // The first key marks the eased heat one as used. The second must not exist yet, because the
    // day has not reached heat two.
    EXPECT_EQ(day.world.prefs().getInt("ekavastuss"), 1);
    EXPECT_FALSE(day.world.prefs().hasKey("ekavastuss2"));
}

TEST(Enemy, LaterHeatsTakeTheLargerDayBonusAndTheFirstHeatTwoIsEasedTwice) {
    struct Case {
        int day;
        float bonus;
    };
    // From heat two on the bonus is a third of the day, rounded down: 399 and 400 both give 133,
    // where heat one would give 39 and 40.
    for (Case c : {Case{3, 1}, Case{399, 133}, Case{400, 133}}) {
        SCOPED_TRACE(c.day);
        League league;
        league.day = c.day;
        RaceDay day(league, false);
        day.run(0.3f);
        // The heat index is held by the referee and in the save, so both are set to 1 before
        // starttii begins the second heat.
        day.referee().run = 1;
        day.world.prefs().setInt("run", 1);
        day.referee().starttii();
        EXPECT_EQ(day.opponent().enemynumber, 19) << "heat 2 rides slot 1";
        EXPECT_FLOAT_EQ(day.opponent().maxspeed, tableSpeed(20) + c.bonus);
        EXPECT_EQ(day.text("name1"), "rider20");
    }
    RaceDay first({}, true);
    first.run(0.3f);
    first.referee().run = 1;
    first.world.prefs().setInt("run", 1);
    first.referee().starttii();
    EXPECT_FLOAT_EQ(first.opponent().maxspeed, 81.0f) << "the first heat 2 ever";
}

TEST(Enemy, DifficultyOffsetsApplyToHeatOneOnly) {
    struct Case {
        int difficult;
        float offset;
    };
    for (Case c : {Case{-1, -1}, Case{0, 0}, Case{1, 7}, Case{2, 16}, Case{3, 19}}) {
        SCOPED_TRACE(c.difficult);
        RaceDay day({}, false);
        day.world.prefs().setInt("difficult", c.difficult);
        day.run(0.3f);
        // The speed is read after setup but before starttii, so the difference is the difficulty
        // offset alone, whatever the table and the day gave.
        float before = day.opponent().maxspeed;
        day.referee().starttii();
        EXPECT_FLOAT_EQ(day.opponent().maxspeed, before + c.offset);
    }
}

TEST(Enemy, WaitsItsReactionThenPushesUpToTenBelowTopSpeed) {
    RaceDay day({}, false);
    day.run(0.3f);
    enemy& e = day.opponent();
    e.reaction = 0.3f;
    e.maxspeed = 100.0f;
    e.randomact = 0;
    e.startrace();
    // At 0.02 s a step, 15 steps should make 0.30 s, but the float sum stays just below it, so the
    // rider still stands. Two more steps are clearly past the reaction time.
    day.steps(15);
    EXPECT_LT(e.speed, 0.01f) << "the clock reads just under 0.30 on the 15th step";
    day.steps(2);
    EXPECT_GT(e.speed, 0.01f);
    day.run(12.0f);
    // The push ends about ten below maxspeed, so a limit of 100 settles near 90.
    EXPECT_NEAR(e.speed, 90.0f, 3.0f);
    EXPECT_GT(e.transform().position().x, 100.0f) << "along +x";
    EXPECT_NEAR(e.transform().position().z, content::kOpponentLane, 0.01f);
}

TEST(Enemy, NitroFiresOnceAtItsPointBySeries) {
    struct Case {
        int series;
        int nitrois;
        float base;
        float boost;
    };
    // The nitro point depends on the series: 515 in series 1, 1600 in series 5 and 790 in the
    // others. The boost follows the series and nitrois together, and a nitrois of 1 gives none.
    const Case cases[] = {{1, 2, 515, 6}, {2, 2, 790, 10}, {4, 3, 790, 15}, {5, 2, 1600, 10}, {3, 1, 790, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        League league;
        league.series = c.series;
        RaceDay day(league, false);
        day.run(0.3f);
        enemy& e = day.opponent();
        e.nitrois = c.nitrois;
        // Removing the random shift puts the point exactly at the base, so half a unit before and
        // after it are enough to test both sides.
        e.randomnitrometer = 0;
        e.reaction = 0.0f;
        e.startrace();
        float top = e.maxspeed;
        e.transform().setPosition(Vec3(c.base - 0.5f, 0.9f, 2));
        day.step();
        EXPECT_EQ(e.nitroison, 0);
        e.transform().setPosition(Vec3(c.base + 0.5f, 0.9f, 2));
        day.step();
        // A second step past the point shows that the boost is added once and not on each step.
        day.step();
        EXPECT_FLOAT_EQ(e.maxspeed, top + c.boost);
        EXPECT_EQ(e.nitroison, c.boost > 0 ? 1 : 0);
        EXPECT_EQ(day.world.require("nitrochild").transform().child(0).object().activeSelf(), c.boost > 0);
    }
}

TEST(Enemy, ActsAtTheirPointsOfTheStrip) {
    struct Case {
        int act;
        int wheelieChallenge;
        float x;
        float pitch; // of the visible rider, after the step; -1 = the engine failed
    };
    // Pairs of positions bracket where an act is active: act 6 lifts the front at 312 but not at
    // 316, and act 3 breaks the engine at 356 but not at 350. With the wheelie challenge on, act 0
    // gives the steeper 30 degrees at 401 while act 4 stays level.
    const Case cases[] = {
        {4, 0, 310.0f, 15.0f}, {5, 0, 313.0f, 0.0f}, {6, 0, 312.0f, 15.0f}, {6, 0, 316.0f, 0.0f},
        {0, 1, 401.0f, 30.0f}, {4, 1, 401.0f, 0.0f}, {3, 0, 356.0f, -1.0f}, {3, 0, 350.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.act << " at " << c.x);
        RaceDay day({}, false);
        day.run(0.3f);
        enemy& e = day.opponent();
        e.randomact = c.act;
        e.keulintahaaste = c.wheelieChallenge;
        e.reaction = 0.0f;
        e.startrace();
        e.transform().setPosition(Vec3(c.x, 0.9f, 2));
        day.step();
        if (c.pitch < 0) {
            EXPECT_EQ(e.liikkuu, 0) << "the engine failed";
            EXPECT_NE(day.world.find("explosion"), nullptr);
        } else {
            EXPECT_EQ(e.liikkuu, 1);
            Quat pose = e.transform().child(0).localRotation();
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // limit allows about 1.6 degrees, far less than the gap between 0, 15 and 30.
            EXPECT_GT(std::abs(glm::dot(pose, quatFromEuler(Vec3(c.pitch, 180, 0)))), 0.9999f);
        }
    }
}

TEST(Enemy, ReportsItsFinishAndCoasts) {
    RaceDay day({}, false);
    day.run(0.3f);
    day.referee().starttii();
    enemy& e = day.opponent();
    e.reaction = 0.0f;
    e.startrace();
    e.transform().setPosition(Vec3(415.0f, 0.9f, 2));
    // The velocity is given directly so that the rider crosses the finish within the second,
    // without having to build up speed first.
    e.mybody->setVelocity(Vec3(20, 0, 0));
    day.run(1.0f);
    EXPECT_EQ(day.referee().vihollinenmaalissa, 1);
    EXPECT_EQ(e.liikkuu, 0);
    EXPECT_EQ(day.world.prefs().getInt("haviot"), 1) << "the player was still on the way";
}

TEST(Enemy, WithoutARaceDayTheRideBecomesFreeRide) {
    League league;
    league.series = 0;
    RaceDay day(league, false);
    for (const char* gone : {"enemyspawn", "scoremenu", "maali", "tulostaulu", "namepohja", "namepohja2"})
        EXPECT_EQ(day.world.find(gone), nullptr) << gone;
    EXPECT_EQ(day.world.require("restartmenu").transform().localPosition(), Vec3(9990, 0, 0));
    EXPECT_EQ(day.world.require("endless").transform().position(), Vec3(-560.0f, -32.7f, 136.0f));
    EXPECT_EQ(day.bike().alko, 0);
    // Control is handed over between 1.4 s and 1.6 s after the start, with no referee or start
    // lights involved.
    day.run(1.4f);
    EXPECT_EQ(day.bike().alko, 0);
    day.run(0.2f);
    EXPECT_EQ(day.bike().alko, 1);
    EXPECT_EQ(day.world.find("enemy"), nullptr);
    EXPECT_EQ(day.world.find("loadingscreen"), nullptr);
    EXPECT_EQ(day.world.find("track"), nullptr) << "no drag-strip scenery";
    // Nothing of the race stays on the screen or at the start.
    for (const char* gone : {"startlight112", "name1", "conee1", "conee6", "Idle"})
        EXPECT_EQ(day.world.find(gone), nullptr) << gone;
}
