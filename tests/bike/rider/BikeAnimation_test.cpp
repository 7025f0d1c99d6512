/*
 * A complete ride scene is crashed through kaatuunytt() and the consequences are read back: coins,
 * end menu, sounds, the swapped rider and the state of the bike. Each test runs one frame before
 * the fall, then moves on by frames or fixed steps, depending on whether the per-frame work or the
 * delayed menu is of interest. After the fall ride.rider still points at the old rider, now named
 * "Player69", and its kaatui and mytimer track the wait for the menu. The name "Player" then
 * belongs to the ragdoll.
 */
#include <gtest/gtest.h>

#include "game/menus/showoptions2.h"
#include "tests/support/ride_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

TEST(BikeAnimationTest, EndOfRunFollowsIsgoal) {
    struct Case {
        int isgoal;
        int maa;
        int coinsAdded;
        bool menuAtOnce;
        const char* label;
        bool fanfare;
    };
    // With maa at 105, isgoal 1 pays 20 * 105 = 2100 and isgoal 3 pays 25 * 105 = 2625. For isgoal
    // 2 the pay is a flat 20000, which the row with maa 0 proves. Values 0 and 4 pay nothing and
    // leave the menu for later, but 4 still gets the fanfare.
    const Case cases[] = {
        {0, 105, 0, false, "unchanged", false},    {1, 105, 2100, true, "Next\nlevel", true},
        {2, 105, 20000, true, "Restart", true},    {2, 0, 20000, true, "Restart", true},
        {3, 105, 2625, true, "Next\nlevel", true}, {4, 105, 0, false, "unchanged", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "isgoal " << c.isgoal << ", maa " << c.maa);
        RideScene ride({.isgoal = c.isgoal});
        ride.world.prefs().setInt("coins", 1000);
        ride.world.prefs().setInt("maa", c.maa);
        ride.frame();
        ride.rider->kaatuunytt();

        EXPECT_EQ(ride.coins(), 1000 + c.coinsAdded);
        // The rider's own field takes the new total, not the gain, and only when something was
        // paid: 3625 for isgoal 3, but 0 for a plain crash although 1000 coins are saved.
        EXPECT_EQ(ride.rider->coins, c.coinsAdded ? 1000 + c.coinsAdded : 0);
        EXPECT_EQ(ride.menuPosition(), c.menuAtOnce ? Vec3(0) : kMenuHidden);
        EXPECT_EQ(ride.restartText().text, c.label);
        EXPECT_EQ(ride.boardPlays("record"), c.fanfare);
        // Crash sound and fanfare exclude each other: exactly one of them plays.
        EXPECT_EQ(ride.crashSound->isPlaying(), !c.fanfare);
        // Only a plain crash mutes the board; the engine sounds always stop.
        EXPECT_EQ(ride.board->volume(), c.isgoal == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(ride.low->volume(), 0.0f);
        EXPECT_EQ(ride.high->volume(), 0.0f);
        EXPECT_EQ(ride.rider->kaatui, 1);
    }
}

TEST(BikeAnimationTest, EndMenuComesOnThe201stFixedStepAfterTheFall) {
    RideScene ride;
    ride.frame();
    ride.rider->kaatuunytt();
    // These steps bring the count to 200, which is not yet enough; the single step after them
    // makes it 201, shows the menu and puts kaatui back to 0.
    ride.steps(200);
    EXPECT_EQ(ride.menuPosition(), kMenuHidden);
    EXPECT_EQ(ride.rider->kaatui, 1);
    ride.steps(1);
    EXPECT_EQ(ride.menuPosition(), Vec3(0));
    EXPECT_EQ(ride.rider->kaatui, 0);
    EXPECT_EQ(ride.rider->mytimer, 201.0f);
    // The count runs once per rider.
    ride.menu().transform().setLocalPosition(kMenuHidden);
    // The menu was hidden by hand just above, so a second showing would be noticed. 300 steps are
    // more than the 201 another count would need.
    ride.steps(300);
    EXPECT_EQ(ride.menuPosition(), kMenuHidden);
}

TEST(BikeAnimationTest, TheFallSwapsTheRiderForTheRagdollAndStopsTheBike) {
    RideScene ride;
    ride.bike->speed = 40.0f;
    ride.frame();
    Object& oldRider = ride.rider->object();
    // Read before the fall, which moves the old rider far away. The ragdoll has to appear at
    // exactly this place.
    Vec3 seat = oldRider.transform().position();
    ride.rider->kaatuunytt();

    // A search for "Player" must now give the ragdoll: it has a Rigidbody and no BikeAnimation,
    // while the old rider lives on under another name.
    Object& player = ride.world.require("Player");
    EXPECT_NE(&player, &oldRider);
    EXPECT_EQ(player.getComponent<BikeAnimation>(), nullptr);
    EXPECT_NE(player.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(player.transform().position(), seat);
    EXPECT_EQ(&ride.world.require("Player69"), &oldRider);
    EXPECT_EQ(oldRider.transform().position(), Vec3(9990, 99990, 99990));

    // Both wheels leave the bike's hierarchy and get bodies of their own, so physics moves them
    // apart from the frame.
    for (const char* wheel : {"WheelFront", "WheelBack"}) {
        Object& w = ride.world.require(wheel);
        EXPECT_EQ(w.transform().parent(), nullptr) << wheel;
        EXPECT_NE(w.getComponent<Rigidbody>(), nullptr) << wheel;
    }
    EXPECT_EQ(ride.bike->ready, 0);
    EXPECT_EQ(ride.body->drag, 10.0f);
    EXPECT_EQ(ride.body->angularDrag, 10.0f);
    // Child 0 of the menu is the resume button, which is hidden because a crashed ride is over.
    EXPECT_FALSE(ride.menu().transform().child(0).object().activeSelf());
    EXPECT_EQ(ride.whistle->volume(), 0.0f);
    EXPECT_EQ(ride.turbo_->ready, 0);

    // The crash flag lives for one frame: the rider's frame hook gives the bike its upright kick.
    EXPECT_TRUE(ride.bike->crash);
    ride.frame();
    EXPECT_FALSE(ride.bike->crash);
    ride.steps(1);
    EXPECT_GT(ride.body->velocity().y, 0.0f);
    // The old rider stays where the swap put him, off the bike for good.
    ride.steps(10);
    Object& away = ride.world.require("Player69");
    EXPECT_EQ(away.transform().position(), Vec3(9990, 99990, 99990));
    EXPECT_EQ(away.transform().parent(), nullptr);
}

TEST(BikeAnimationTest, TwoCallersInOneStepMakeOneFallOneRagdollOneReward) {
    RideScene ride({.isgoal = 2});
    ride.frame();
    BikeAnimation& rider = *ride.rider;
    rider.kaatuunytt();
    rider.kaatuunytt();
    // A second payment would make this 40000.
    EXPECT_EQ(ride.coins(), 20000);
    // Counting by name works because the old rider has been renamed: 0 would mean no swap took
    // place, 2 that each call made a ragdoll.
    int ragdolls = 0;
    for (Object* o : ride.world.objects())
        ragdolls += o->name() == "Player" ? 1 : 0;
    EXPECT_EQ(ragdolls, 1);
    // Callers after the swap reach the ragdoll, which has no crash entry.
    EXPECT_FALSE(ride.world.require("Player").sendMessage("kaatuunytt"));
}

TEST(BikeAnimationTest, ARideWithoutTurboCrashesAndPausesAllTheSame) {
    // Both the crash and the pause write to the turbo's ready when there is one, so each has to
    // cope with a scene that lacks it.
    RideScene ride({.turbo = false});
    ride.frame();
    ride.rider->kaatuunytt();
    EXPECT_EQ(ride.world.require("Player69").getComponent<BikeAnimation>(), ride.rider);
    EXPECT_EQ(ride.rider->kaatui, 1);
    EXPECT_EQ(ride.low->volume(), 0.0f);
    ride.pressEscape();
    EXPECT_EQ(ride.world.timeScale(), 0.0f);
    EXPECT_FALSE(ride.bike->enabled());
}

TEST(BikeAnimationTest, BackKeyDuringTheCountStopsItAndResumeGoesOn) {
    RideScene ride;
    ride.frame();
    ride.rider->kaatuunytt();
    ride.steps(120);
    ride.pressEscape();
    // Read after the key press instead of assumed to be 120, since the press may itself let the
    // count move on. The steps after the resume are worked out from this value.
    float counted = ride.rider->mytimer;
    EXPECT_EQ(ride.world.timeScale(), 0.0f);
    // With the time scale at 0 these frames bring no game time, so the count must not move however
    // many are drawn.
    for (int i = 0; i < 300; ++i)
        ride.frame();
    EXPECT_EQ(ride.rider->mytimer, counted);
    // The fall hid the resume button; its binding still resumes.
    ride.menu().transform().child(0).object().requireComponent<showoptions2>().hideoptions();
    // Brings the count to exactly 200: if it stood at 120, 80 steps are run. The one step after
    // that is the 201st and ends the wait.
    ride.steps(200 - static_cast<int>(counted));
    EXPECT_EQ(ride.rider->kaatui, 1);
    ride.steps(1);
    EXPECT_EQ(ride.rider->kaatui, 0);
    EXPECT_EQ(ride.menuPosition(), Vec3(0));
}

TEST(BikeAnimationTest, RewardStaysWithinTheCoinRange) {
    // At 25 coins for each maa the reward would be 50,000,000,000, far beyond an int even before
    // the saved coins are added. The total has to stop at the largest 32-bit value instead of
    // wrapping round to a negative one.
    RideScene ride({.isgoal = 3});
    ride.world.prefs().setInt("coins", 2'000'000'000);
    ride.world.prefs().setInt("maa", 2'000'000'000);
    ride.frame();
    ride.rider->kaatuunytt();
    EXPECT_EQ(ride.coins(), 2147483647);
}

} // namespace
