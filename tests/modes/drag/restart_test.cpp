/*
 * Drives the restart object and the menu buttons wired to it: repeating a league heat, respawning
 * in a free ride, filling and counting fuel, and erasing the save behind a question. Buttons are
 * clicked through their real bindings, so the scene's wiring is tested along with the methods. The
 * fuel and eraser tests are single sequences in which each click builds on the state left by the
 * one before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

TEST(Restart, ALeagueHeatIsRacedAgainFromTheCountdown) {
    RaceDay day({}, false);
    day.run(0.3f);
    gamelogic& g = day.referee();
    g.starttii();
    // The clock goes from -4 to about 10, well past green, so the heat is truly under way when it
    // is restarted.
    day.run(14.0f);
    day.world.setTimeScale(0.0f);
    day.world.require("gamemenu").transform().setLocalPosition(Vec3(0));
    // Puts the pause menu in its open state, with its first child hidden, so that the checks below
    // can see the restart undo both.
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
    // Checked at 0.45 s and again at 0.55 s, on either side of the half-second release.
    day.run(0.45f);
    EXPECT_EQ(day.bike().alko, 0);
    day.run(0.1f);
    EXPECT_EQ(day.bike().alko, 1);
    EXPECT_EQ(day.bike().object().requireComponent<Rigidbody>().constraints, FreezeRotationY);
    EXPECT_NE(day.world.find("endless"), nullptr);
}

TEST(Restart, TheMenusFuelControlsFillTheTankThenCountIt) {
    RaceDay day({}, false);
    restart& r = day.world.require("restart").requireComponent<restart>();
    EXPECT_EQ(day.localPosition("gasbutton"), Vec3(9990, 0, 0)) << "the counter waits for the first fill";
    day.click("fillbutton");
    EXPECT_EQ(r.howmany, 10);
    EXPECT_EQ(day.localPosition("refillwindow"), Vec3(9999, -20, 0));
    EXPECT_EQ(day.localPosition("gasbutton"), r.gasposition);
    EXPECT_LT(std::abs(r.gasposition.x), 640.0f) << "shown on the screen";
    // The fill gave 10, so two presses make 12, and the new count is stored in the save.
    day.click("plusonebutton");
    day.click("plusonebutton");
    EXPECT_EQ(day.world.prefs().getInt("howmany"), 12);
    day.click("minusonebutton");
    EXPECT_EQ(day.world.prefs().getInt("howmany"), 12) << "stores the count unchanged";
    day.click("smalltankbutton");
    EXPECT_EQ(r.maxnumber, 5);
    EXPECT_EQ(r.isoldnow, 1);
    // The smaller tank set the maximum to 5, and filling goes to that maximum, replacing the count
    // of 12.
    day.click("fillbutton");
    EXPECT_EQ(r.howmany, 5) << "a small tank";
}

TEST(Restart, TheEraserWorksOnlyBehindItsConfirmationPanel) {
    RaceDay day({}, false);
    restart& r = day.world.require("restart").requireComponent<restart>();
    const Vec3 hidden = day.localPosition("removeallmenu");
    EXPECT_GT(hidden.x, 5000.0f) << "hidden until asked";
    // Neither the direct call nor the Yes button may erase while the panel has not been opened by
    // its own button.
    r.removeall();
    day.click("removeallyes");
    EXPECT_EQ(day.world.prefs().getInt("playerisin"), 2) << "no erase without the question";

    day.click("removeallbutton");
    EXPECT_EQ(day.localPosition("removeallmenu"), Vec3(0));
    // Answering No hides the panel and also withdraws the permission, so the Yes click after it
    // must do nothing.
    day.click("removeallno");
    EXPECT_EQ(day.localPosition("removeallmenu"), hidden);
    day.click("removeallyes");
    EXPECT_EQ(day.world.prefs().getInt("playerisin"), 2) << "a kept save stays kept";

    day.click("removeallbutton");
    day.click("removeallyes");
    EXPECT_TRUE(day.world.prefs().entries().empty());
    EXPECT_EQ(day.localPosition("removeallmenu"), hidden);
    // A new value shows that the permission was used up by the erase: a second Yes without the
    // question leaves it in place.
    day.world.prefs().setInt("coins", 5);
    day.click("removeallyes");
    EXPECT_EQ(day.world.prefs().getInt("coins"), 5) << "each erase asks again";
}
