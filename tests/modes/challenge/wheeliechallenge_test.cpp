/*
 * Drives the wheelie challenge by calling hitnow directly, in place of a rider touching the
 * target. The first hit starts a 60 s clock and moves the target to the first point; later hits
 * pay coins, refill the clock and move the target to one of the drawn points. When the clock runs
 * out, the target and the count go back to the start. The tests read the component's fields, the
 * save, the clock text and the arrow after each hit or wait.
 */
#include <gtest/gtest.h>

#include "game/modes/challenge/wheeliechallenge.h"
#include "tests/modes/challenge/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Lays the course out along x so that a position tells which point it is: 40 is the start, 220 the
// first point, and the drawn points stand from 1000 on, 100 apart. Record and coins go into the
// save before the scene is built.
struct Challenge : ClockWorld {
    wheeliechallenge* c = nullptr;
    explicit Challenge(int record = 0, int coins = 0)
        : ClockWorld(
              [](World& w) {
                  w.create("challengepoint1").transform().setPosition(Vec3(220, 0, 0));
                  Object& target = w.create("wheeliechallenge");
                  target.transform().setPosition(Vec3(40, 0, 0));
                  auto* c = &target.addComponent<wheeliechallenge>();
                  for (int i = 0; i < wheeliechallenge::kPointCount; ++i) {
                      Object& p = w.create("challengepoint" + std::to_string(i + 2));
                      p.transform().setPosition(Vec3(1000.0f + 100.0f * static_cast<float>(i), 0, 0));
                      c->points[static_cast<size_t>(i)] = p;
                  }
              },
              [=](PreferenceStore& p) {
                  p.setInt("challengerecord", record);
                  p.setInt("coins", coins);
              }) {
        // The member is set here and not in the builder: the base constructor runs the builder
        // before the member's own nullptr initializer, which would wipe the pointer again. The
        // step after it lets the component record its start position before a test moves the
        // target.
        c = &world.require("wheeliechallenge").requireComponent<wheeliechallenge>();
        steps(1);
    }
    Object& arrow() { return world.require("Main Camera").transform().find("challengearrow")->object(); }
    Vec3 target() { return c->transform().position(); }
};

} // namespace

TEST(WheelieChallenge, TheStartingPointStartsTheClockAndPaysNothing) {
    Challenge t(0, 50);
    EXPECT_EQ(t.c->startposition, Vec3(40, 0, 0));
    EXPECT_EQ(t.c->randompoint1, Vec3(220, 0, 0));
    t.c->hitnow();
    EXPECT_EQ(t.c->isgoal, 1);
    EXPECT_EQ(t.c->iscounting, 1);
    EXPECT_EQ(t.target(), Vec3(220, 0, 0));
    EXPECT_TRUE(t.arrow().activeSelf());
    EXPECT_EQ(t.world.prefs().getInt("coins"), 50);
    EXPECT_EQ(t.spawner->popups, 0);
    t.steps(1);
    EXPECT_EQ(t.clock(), "Wheelie to the next point.");
}

TEST(WheelieChallenge, EachLaterPointPays200AndRaisesTheRecord) {
    Challenge t(1, 50);
    t.c->hitnow();
    // Two seconds of riding take the clock below 60, so the later check for exactly 60 proves that
    // the hit refilled it.
    t.steps(100);
    t.c->hitnow();
    EXPECT_EQ(t.world.prefs().getInt("coins"), 250);
    EXPECT_EQ(t.world.require("coins").requireComponent<Text>().text, "250");
    EXPECT_EQ(t.spawner->popups, 1);
    EXPECT_EQ(t.spawner->shown, 200);
    EXPECT_EQ(t.c->isgoal, 2);
    EXPECT_EQ(t.c->mytime, 60.0f);
    EXPECT_EQ(t.world.prefs().getInt("challengerecord"), 2);
    EXPECT_GE(t.target().x, 1000.0f) << "one of the five points";
    t.steps(1);
    EXPECT_EQ(t.clock(), "Time left: 60 S.") << "after a later point the clock shows at once";

    // Two hits bring the count to 2, below the saved 5, so the record must not be overwritten.
    Challenge high(5);
    high.c->hitnow();
    high.c->hitnow();
    EXPECT_EQ(high.world.prefs().getInt("challengerecord"), 5) << "a lower count keeps the record";
}

TEST(WheelieChallenge, DrawingTheCurrentPointAgainTakesTheNextOneWrapping) {
    // Every draw that repeats the current index moves on; the target always changes point.
    Challenge t;
    t.c->hitnow();
    for (int n = 0; n < 60; ++n) {
        // The index and position are copied before the hit, since hitnow changes both in place.
        int before = t.c->vanhapoint;
        Vec3 was = t.target();
        t.c->hitnow();
        EXPECT_NE(t.c->vanhapoint, before) << n;
        EXPECT_EQ(t.c->uuspoint, t.c->vanhapoint) << n;
        EXPECT_NE(t.target(), was) << n;
        EXPECT_EQ(t.target(), t.c->points[static_cast<size_t>(t.c->vanhapoint)]->transform().position());
    }
    Challenge wrap;
    wrap.c->hitnow();
    // Index 4 is the last of the five points. Drawing it again has to lead to 0, because 5 would
    // lie past the end of the array.
    wrap.c->vanhapoint = 4;
    // The index is put back to 4 before each hit, as a draw of 1, 2 or 3 would leave it elsewhere.
    // The limit of 200 tries stops the loop if 0 never comes up.
    for (int n = 0; n < 200 && wrap.c->vanhapoint != 0; ++n) {
        wrap.c->vanhapoint = 4;
        wrap.c->hitnow();
        if (wrap.c->vanhapoint == 0)
            break;
    }
    EXPECT_EQ(wrap.c->vanhapoint, 0) << "some draw of 4 again, or of 0, lands on 0";
}

TEST(WheelieChallenge, AMissedPointResetsToTheStartingPoint) {
    struct Case {
        const char* what;
        int pointsReached;
        const char* textAtOnce;
    };
    for (Case c :
         {Case{"the first point missed", 0, "Wheelie starting point"}, Case{"a later point missed", 2, ""}}) {
        Challenge t;
        t.c->hitnow();
        for (int i = 0; i < c.pointsReached; ++i)
            t.c->hitnow();
        // 2990 steps are 59.8 s, and the 12 that follow bring the total to 60.04 s, so the timeout
        // falls between the two checks. The wait counts from the last hit, because each hit
        // refills the clock.
        t.steps(2990); // just under 60 s
        EXPECT_EQ(t.c->iscounting, 1) << c.what;
        t.steps(12);
        EXPECT_EQ(t.c->iscounting, 0) << c.what;
        EXPECT_EQ(t.clock(), c.textAtOnce) << c.what;
        EXPECT_EQ(t.c->isgoal, 0) << c.what;
        EXPECT_EQ(t.c->mytime, 60.0f) << c.what;
        EXPECT_EQ(t.target(), Vec3(40, 0, 0)) << c.what;
        EXPECT_FALSE(t.arrow().activeSelf()) << c.what;
        EXPECT_EQ(t.rider->falls, 0) << "the ride goes on";
        // A little over one second later the text is empty in both cases, so the starting point
        // message has to clear itself.
        t.steps(51);
        EXPECT_EQ(t.clock(), "") << c.what;
        t.c->hitnow();
        EXPECT_EQ(t.target(), Vec3(220, 0, 0)) << "the next attempt starts over";
    }
}
