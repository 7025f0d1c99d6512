/*
 * Runs the two modes that put a countdown on the ride, stepping a small world frame by frame and
 * reading the clock text and the rider's fall count. A test hands ClockWorld a builder that adds
 * the component under test; the save is filled before the scene loads, so the component starts
 * with its mode number in place. Fifty steps make one second, which turns the step counts into
 * times.
 */
#include <gtest/gtest.h>

#include "game/modes/challenge/dailyevent.h"
#include "game/modes/challenge/timechallengetimer.h"
#include "tests/modes/challenge/fixture.h"

using namespace ks;
using namespace ks::test;

TEST(TimedChallenge, TheClockIsShortenedByTheModeNumber) {
    struct Case {
        int maa;
        int seconds;
    };
    // Values lie on both sides of each threshold: up to 415 gives 20 s, 416 to 430 gives 16 s,
    // from 431 on 14 s. The int extremes must land in the outer bands without overflowing.
    for (Case c : {Case{0, 20}, Case{415, 20}, Case{416, 16}, Case{430, 16}, Case{431, 14}, Case{500, 14},
                   Case{-2147483647 - 1, 20}, Case{2147483647, 14}}) {
        ClockWorld t([](World& w) { w.create("timechallenge").addComponent<timechallengetimer>(); },
                     [&](PreferenceStore& p) { p.setInt("maa", c.maa); });
        t.steps(1);
        auto& timer = t.world.require("timechallenge").requireComponent<timechallengetimer>();
        EXPECT_EQ(timer.timer, c.seconds) << c.maa;
        t.steps(50);
        EXPECT_EQ(t.clock(), std::to_string(c.seconds - 1) + " S.") << c.maa;
        t.steps(50 * (c.seconds - 2));
        EXPECT_EQ(t.clock(), "1 S.");
        EXPECT_EQ(t.rider->falls, 0) << c.maa;
        t.steps(50);
        EXPECT_EQ(t.clock(), "0 S.") << "the last text shows 0 and the fall comes with it";
        EXPECT_EQ(t.rider->falls, 1) << c.maa;
        t.steps(500);
        EXPECT_EQ(t.rider->falls, 1) << "it stays at 0";
        EXPECT_EQ(timer.timer, 0);
    }
}

TEST(DailyEvent, OneVariantShowsAndThe30SecondClockEndsTheRide) {
    ClockWorld t([](World& w) {
        Object& event = w.create("dailyevent");
        for (int v = 0; v < 4; ++v)
            w.create("variant" + std::to_string(v), &event.transform());
        event.addComponent<dailyevent>();
    });
    t.steps(1);
    auto& e = t.world.require("dailyevent").requireComponent<dailyevent>();
    Transform& event = e.transform();
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(event.child(v).object().activeSelf(), v == e.random) << v;
    EXPECT_EQ(t.clock(), "30 S. time left");
    t.steps(24);
    EXPECT_EQ(t.clock(), "29.5 S. time left");
    t.steps(1424);
    EXPECT_EQ(t.rider->falls, 0);
    // The handle is taken while the event exists, because e and event are plain references that
    // must not be used once the fall has destroyed the object.
    Handle<Object> alive = e.object();
    t.steps(3);
    EXPECT_EQ(t.rider->falls, 1) << "the fall comes once the time is below 1 s";
    EXPECT_EQ(t.clock(), "1 S. time left") << "0.9995 s left shows rounded";
    EXPECT_FALSE(alive.alive()) << "the event goes with its course";
}

TEST(DailyEvent, EachVariantIsChosenOverManyRides) {
    bool seen[4] = {};
    for (int seed = 0; seed < 40; ++seed) {
        ClockWorld t([](World& w) {
            Object& event = w.create("dailyevent");
            for (int v = 0; v < 4; ++v)
                w.create("variant" + std::to_string(v), &event.transform());
            event.addComponent<dailyevent>();
        });
        // ClockWorld has already loaded the scene with seed 1, so the scene is loaded again after
        // seeding to make the draw depend on this seed.
        t.world.random().seed(static_cast<std::uint32_t>(seed));
        t.world.loadSceneNow(0);
        t.steps(1);
        int r = t.world.require("dailyevent").requireComponent<dailyevent>().random;
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
        seen[r] = true;
    }
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(seen[v]) << v;
}
