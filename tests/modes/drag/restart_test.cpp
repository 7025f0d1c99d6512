#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

TEST(Restart, ALeagueHeatIsRacedAgainFromTheCountdown) {
    RaceDay day({}, false);
    day.run(0.3f);
    gamelogic& g = day.referee();
    g.starttii();
    day.run(14.0f);
    day.world.setTimeScale(0.0f);
    day.world.require("gamemenu").transform().setLocalPosition(Vec3(0));
    day.world.require("gamemenu").transform().child(0).object().setActive(false);
    day.opponent().transform().setPosition(Vec3(200, 0.9f, 2));
    day.world.require("restart").requireComponent<restart>().restart2();
    EXPECT_EQ(day.world.timeScale(), 1.0f) << "a restart ends the pause";
    EXPECT_FLOAT_EQ(g.mytimer, -4.0f);
    EXPECT_EQ(g.run, 1);
    EXPECT_EQ(day.world.prefs().getInt("run"), 1) << "the same heat";
    EXPECT_EQ(day.opponent().liikkuu, 0);
    EXPECT_EQ(day.opponent().transform().position(), day.world.require("spawnplace2").transform().position());
    EXPECT_EQ(day.world.require("gamemenu").transform().localPosition(), Vec3(9990, 0, 0));
    EXPECT_TRUE(day.world.require("gamemenu").transform().child(0).object().activeSelf());
    day.run(1.0f);
    EXPECT_EQ(day.bike().alko, 0) << "held for the start light";
}

TEST(Restart, EveryOtherRideReleasesTheNewBikeHalfASecondLater) {
    League league;
    league.series = 0;
    RaceDay day(league, false);
    day.run(2.0f);
    day.world.require("restart").requireComponent<restart>().restart2();
    day.run(0.45f);
    EXPECT_EQ(day.bike().alko, 0);
    day.run(0.1f);
    EXPECT_EQ(day.bike().alko, 1);
    EXPECT_EQ(day.bike().object().requireComponent<Rigidbody>().constraints, FreezeRotationY);
    EXPECT_NE(day.world.find("endless"), nullptr);
}

TEST(Restart, GasCounterAndErase) {
    RaceDay day({}, false);
    restart& r = day.world.require("restart").requireComponent<restart>();
    r.plusone();
    r.plusone();
    EXPECT_EQ(day.world.prefs().getInt("howmany"), 2);
    r.isold();
    EXPECT_EQ(r.maxnumber, 5);
    EXPECT_EQ(r.isoldnow, 1);
    r.removeall();
    EXPECT_TRUE(day.world.prefs().entries().empty());
}
