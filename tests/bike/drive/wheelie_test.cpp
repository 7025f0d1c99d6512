// The wheelie: its angle and pose every frame, the records, the metres, the tail scratch and their
// payouts into the saved wallet, the angle crash, the assist and the lava.
#include <gtest/gtest.h>

#include <cmath>

#include "game/common/rounding.h"
#include "scoring_fixture.h"
#include "tests/support/log_capture.h"

namespace ks::test {
namespace {

// ---- angle and pose (frame) --------------------------------------------------------------------

TEST(Wheelie, AngleGrowsWithGasAndLeanAndSinksOtherwise) {
    // The defaults describe a bike whose angle grows: leaning back, gas held, no wheelspin,
    // automatic gearbox. Growth per frame is 30 * 0.02 / (speed / 50) * 2.5, which is 1.5 degrees
    // at 50 and 3 at 25. Otherwise the angle sinks by 2.28, by 3.48 without lean or with
    // wheelspin, and by 1.08 in the row that starts at 75.
    struct Case {
        const char* what;
        float start, speed;
        bool shifting = true;
        int suttaa = 0, ismanual = 0, maa = 999;
        float gas = 1, rpm = 0, wantedRpm = 0, maxWheelie = 120;
        float want;
    };
    // speedWheelie 30, frames of 0.02 s, top speed 150 (grows below 145).
    const Case cases[] = {
        {.what = "grows at 50", .start = 20, .speed = 50, .want = 21.5f},
        {.what = "twice as fast at 25", .start = 20, .speed = 25, .want = 23.0f},
        {.what = "not at speed 20", .start = 20, .speed = 20, .want = 20 - 2.28f},
        {.what = "not near the top speed", .start = 20, .speed = 146, .want = 20 - 2.28f},
        {.what = "near the top speed on a drift level",
         .start = 20,
         .speed = 146,
         .maa = 350,
         .want = 20 + 0.6f / (146 / 50.0f) * 2.5f},
        {.what = "manual gearbox pulling",
         .start = 20,
         .speed = 50,
         .ismanual = 1,
         .rpm = 1000,
         .wantedRpm = 1500,
         .want = 21.5f},
        {.what = "manual gearbox not pulling",
         .start = 20,
         .speed = 50,
         .ismanual = 1,
         .rpm = 1400,
         .wantedRpm = 1500,
         .want = 20 - 2.28f},
        {.what = "no lean: fast drop", .start = 20, .speed = 50, .shifting = false, .want = 20 - 3.48f},
        {.what = "wheelspin: fast drop", .start = 20, .speed = 50, .suttaa = 1, .want = 20 - 3.48f},
        {.what = "gas released", .start = 20, .speed = 50, .gas = 0, .want = 20 - 2.28f},
        {.what = "slow drop above 70", .start = 75, .speed = 20, .want = 75 - 1.08f},
        {.what = "never below 0", .start = 1, .speed = 20, .want = 0},
        {.what = "capped before it grows", .start = 50, .speed = 50, .maxWheelie = 40, .want = 41.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoringScene s;
        s.steps(1);
        BikeControl& b = *s.bike;
        // The cap comes before the growth: 50 is cut to 40 and then gains 1.5, so the frame ends
        // at 41.5, above the maximum.
        b.bikeSetting.maxWheelie = c.maxWheelie;
        b.Wheelie = c.start;
        b.speed = c.speed;
        b.shifting = c.shifting;
        b.suttaa = c.suttaa;
        b.ismanual = c.ismanual;
        b.maa = c.maa;
        b.accelFwd = c.gas;
        b.motorRPM = c.rpm;
        b.wantedRPM = c.wantedRpm;
        // Calling the frame hook directly applies exactly one frame of change to the values just
        // set. The step before them keeps the scene's first run from overwriting them.
        b.update();
        EXPECT_NEAR(b.Wheelie, c.want, 1e-4f);
    }
}

// Two rotations are checked: the visual body takes the pitch, while the physics body is asked for
// a rotation with its roll levelled. A roll of 200 goes to 180 and not to 0, so an upside-down
// bike is not flipped upright.
TEST(Wheelie, VisualBodyPitchesWhileTheBodyOnlyLosesItsRoll) {
    struct Case {
        float roll, wantRoll;
    };
    for (Case c : {Case{0, 0}, Case{30, 0}, Case{200, 180}}) {
        SCOPED_TRACE(c.roll);
        ScoringScene s;
        s.steps(1);
        s.bikeObject->transform().setEulerAngles({0, 90, c.roll});
        s.bike->Wheelie = 25.0f;
        s.bike->update();
        Vec3 body = s.bike->bikeSetting.MainBody->transform().localEulerAngles();
        // Nose up is a negative pitch, which reads back as 360 minus the angle. The update may
        // change the angle before posing the body, so this compares with the current Wheelie and
        // not with 25.
        EXPECT_NEAR(body.x, 360.0f - s.bike->Wheelie, 1e-2f) << "nose up by the angle";
        std::optional<Quat> turned = s.body->takeMoveRotation();
        ASSERT_TRUE(turned);
        Vec3 e = eulerFromQuat(*turned);
        // A roll of zero can read back as 359.995. Adding 1, wrapping and taking 1 off again turns
        // that into -0.005, which is within the tolerance of 0; 180 passes through unchanged.
        EXPECT_NEAR(std::fmod(e.z + 1.0f, 360.0f) - 1.0f, c.wantRoll, 1e-2f);
        EXPECT_NEAR(e.y, 90.0f, 1e-2f) << "still along the course";
        EXPECT_EQ(s.bike->flipRotate, c.wantRoll);
    }
}

TEST(Wheelie, RecordsOfSpeedAreRoundedHalvesToEvenAndSaved) {
    // The fastest record needs a wheelie, the maxspeed record does not: 80 at 5 degrees moves only
    // maxspeed. 80.5 is saved as 80 and 81.5 as 82. A speed of 11 leaves the saved 10 alone, while
    // 11.5 replaces it with 12.
    struct Case {
        float speed, wheelie;
        int wantFastest, wantMax;
    };
    // Saved: fastest 50, maxspeed 10.
    for (Case c : {Case{80.5f, 20, 80, 80}, Case{81.5f, 20, 82, 82}, Case{80, 5, 50, 80}, Case{11, 5, 50, 10},
                   Case{11.5f, 5, 50, 12}}) {
        SCOPED_TRACE(c.speed);
        ScoringScene s;
        s.world.prefs().setInt("fastest", 50);
        s.world.prefs().setInt("maxspeed", 10);
        s.steps(1);
        s.bike->speed = c.speed;
        s.bike->Wheelie = c.wheelie;
        s.bike->bikeSetting.maxWheelie = 120;
        s.bike->shifting = true; // so the angle does not drop below 10 before the record
        s.bike->update();
        EXPECT_EQ(s.world.prefs().getInt("fastest"), c.wantFastest);
        EXPECT_EQ(s.world.prefs().getInt("maxspeed"), c.wantMax);
    }
}

// ---- metres, payouts, crash (fixed step) -------------------------------------------------------

TEST(Wheelie, ThresholdsOfMetresTailAndCrash) {
    // The limits are exclusive: metres count above 10 degrees, the tail scratches above 80 and the
    // rider falls above 100. Each limit is tried at its exact value and half a degree over. The
    // last row shows that olipaussil holds back the crash but neither the metres nor the scratch.
    struct Case {
        float angle;
        int paused;
        bool metres, tail, crash;
    };
    for (Case c :
         {Case{10, 0, false, false, false}, Case{10.5f, 0, true, false, false},
          Case{80, 0, true, false, false}, Case{80.5f, 0, true, true, false}, Case{100, 0, true, true, false},
          Case{100.5f, 0, true, true, true}, Case{100.5f, 1, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.angle << " paused " << c.paused);
        ScoringScene s;
        s.steps(1);
        // Metres grow with the speed, so at a standstill no angle would count any.
        s.setSpeed(50);
        s.bike->olipaussil = c.paused;
        s.holdWheelie(c.angle, 1);
        EXPECT_EQ(s.bike->mytime > 0.0f, c.metres);
        EXPECT_EQ(s.bike->tailtoground == 1, c.tail);
        EXPECT_EQ(s.boardStarts("licence2") > 0, c.tail);
        EXPECT_EQ(s.fallen(), c.crash);
    }
}

TEST(Wheelie, TheAngleCrashWaitsForThePauseGrace) {
    ScoringScene s;
    s.steps(1);
    s.setSpeed(50);
    s.bike->olipaussil = 1;
    // 200 steps of 0.02 s make a grace of 4 s, during which 110 degrees does no harm. The fall
    // then has to come within the next two steps.
    s.holdWheelie(110, 200);
    EXPECT_FALSE(s.fallen());
    s.holdWheelie(110, 2);
    EXPECT_TRUE(s.fallen());
}

// The fall is the rider's: one that fails on its way (here a scene without the engine's "Low") is
// logged, and the bike's step goes on to count the crash step's metres.
TEST(Wheelie, AFallThatFailsDoesNotEndTheBikesStep) {
    ScoringScene s;
    s.steps(1);
    s.setSpeed(50);
    // Renaming the object makes the fall's lookup by name fail partway through.
    s.world.require("Low").setName("gone");
    LogCapture log;
    s.holdWheelie(100.5f, 1);
    // The fall counts as having run although it failed, so the rider's flag is set before the
    // lookup that fails.
    EXPECT_TRUE(s.fallen());
    EXPECT_EQ(log.count("BikeAnimation.kaatuunytt on 'Player' failed: no active object called 'Low'"), 1);
    // Metres are still above zero, which shows that the failure did not cut the bike's own step
    // short.
    EXPECT_GT(s.bike->mytime, 0.0f);
}

TEST(Wheelie, AnEndedWheeliePaysTheWalletTheTotalAndTheRecord) {
    // At 9.9 coins a metre, 12.5 m is 123.75 and pays 124, 15 m is 148.5 and pays 148, and 5 m is
    // 49.5 and pays 50. Only the first two beat the saved record of 10 m.
    struct Case {
        float metres;
        int wantCoins;
        float wantShown;
    };
    // 9.9 coins a metre; the wallet rounds halves to even, the pop-up gets the exact amount.
    for (Case c : {Case{12.5f, 124, 123.75f}, Case{15, 148, 148.5f}, Case{5, 50, 49.5f}}) {
        SCOPED_TRACE(c.metres);
        ScoringScene s;
        s.world.prefs().setInt("coins", 1000);
        s.world.prefs().setFloat("myrecord", 10.0f);
        s.world.prefs().setFloat("totalwheelies", 2.0f);
        s.steps(1);
        // The payout has to add to the wallet as it is saved now. Adding to the 1000 read at the
        // start would wipe out the other 1000.
        s.world.prefs().setInt("coins", 2000); // paid in elsewhere since the bike read it
        s.bike->mytime = c.metres;
        // This marks a wheelie as under way. The next step at 5 degrees, below the limit of 10,
        // then ends it and pays the metres set above.
        s.bike->eturengasoliylhaal = 1;
        s.holdWheelie(5, 1);
        EXPECT_EQ(s.coinsSaved(), 2000 + c.wantCoins);
        EXPECT_EQ(s.bike->coins, 2000 + c.wantCoins);
        ASSERT_EQ(s.spawn->calls.size(), 1u);
        EXPECT_EQ(s.spawn->calls[0].method, "spawncoins");
        EXPECT_FLOAT_EQ(s.spawn->calls[0].coins, c.wantShown);
        // The total is kept in thousandths of the metres: 12.5 m adds 0.0125 to the saved 2.
        EXPECT_FLOAT_EQ(s.world.prefs().getFloat("totalwheelies"), 2.0f + c.metres * 0.001f);
        bool record = c.metres > 10.0f;
        EXPECT_FLOAT_EQ(s.world.prefs().getFloat("myrecord"), record ? c.metres : 10.0f);
        EXPECT_EQ(s.boardStarts("record"), record ? 1 : 0);
        EXPECT_EQ(s.bike->mytime, 0.0f);
        // Further steps with the front down must not pay again, as the payout has cleared the
        // metres.
        s.holdWheelie(5, 3);
        EXPECT_EQ(s.spawn->calls.size(), 1u) << "paid once";
    }
}

TEST(Wheelie, MetresAreCountedAndShownThenTheTextIsEmptied) {
    ScoringScene s;
    s.steps(1);
    s.setSpeed(50);
    s.holdWheelie(20, 40);
    // At speed 50 each step adds 50 * 0.005 = 0.25 m, so 40 steps make 10 m.
    EXPECT_NEAR(s.bike->mytime, 10.0f, 1e-3f) << "a two-hundredth of the speed a step";
    EXPECT_EQ(s.message->text, "Wheelie  10 M.");
    s.holdWheelie(5, 1);
    EXPECT_EQ(s.message->text, "");
    EXPECT_EQ(s.spawn->count("spawncoins"), 1);
    EXPECT_GT(s.coinsSaved(), 0);
}

TEST(Wheelie, TailScratchPaysTenACoinPerMetreRoundedHalvesToEven) {
    // Ten coins a metre: 0.25 m is 2.5 and pays 2, 0.35 m is 3.5 and pays 4, 1.25 m is 12.5 and
    // pays 12, and 0.04 m rounds down to nothing.
    struct Case {
        float metres;
        int want;
    };
    for (Case c : {Case{0.25f, 2}, Case{0.35f, 4}, Case{1.25f, 12}, Case{0.04f, 0}}) {
        SCOPED_TRACE(c.metres);
        ScoringScene s;
        s.steps(1);
        s.bike->tailtoground = 1;
        s.bike->mytimetail = c.metres;
        // 50 degrees is below the scratch limit of 80 but above the wheelie limit of 10, so only
        // the scratch ends and pays.
        s.holdWheelie(50, 1);
        EXPECT_EQ(s.coinsSaved(), c.want);
        // The pop-up appears even when the payout rounds to 0 coins.
        ASSERT_EQ(s.spawn->count("spawnstuntcoins5"), 1);
        // The scratch's pop-up shows the rounded amount, unlike the wheelie's, which shows the
        // exact one.
        EXPECT_EQ(s.spawn->calls[0].coins, static_cast<float>(c.want));
        EXPECT_EQ(s.bike->tailtoground, 0);
        EXPECT_EQ(s.bike->mytimetail, 0.0f);
    }
}

TEST(Wheelie, ATailScratchInsideAWheeliePaysBothAndShowsTheScratch) {
    ScoringScene s;
    s.steps(1);
    s.setSpeed(50);
    s.holdWheelie(20, 10);
    // Taken from the speed the bike measured, so that the sums below follow it. At 50 this is 0.25
    // m a step.
    float perStep = s.bike->speed * 0.005f;
    s.holdWheelie(85, 20);
    // Asked for on every step: the board starts its short scratch again each time it has ended, every
    // other step.
    EXPECT_EQ(s.boardStarts("licence2"), 10);
    // Finding the text at position 0 means that the message starts with it. Both scores are
    // running, and the scratch's message wins.
    EXPECT_EQ(s.message->text.rfind("Tail scratch ", 0), 0u) << s.message->text;
    s.holdWheelie(50, 1);
    // Only the 20 steps at 85 degrees count as scratch. At 0.25 m a step that is 5 m, or 50 coins.
    int tail = roundHalfEven(perStep * 20 * 10);
    EXPECT_EQ(s.coinsSaved(), tail);
    EXPECT_EQ(s.bike->eturengasoliylhaal, 1) << "the wheelie goes on";
    s.holdWheelie(5, 1);
    EXPECT_EQ(s.spawn->count("spawncoins"), 1);
    // The wheelie's metres span 31 steps: 10 at 20 degrees, 20 at 85 and the one at 50 that ended
    // the scratch. At 0.25 m a step that is 7.75 m, shown as 76.725 coins.
    EXPECT_NEAR(s.spawn->calls.back().coins, perStep * 31 * 9.9f, 1e-2f) << "scratch metres included";
}

// A fallen rider earns nothing: neither the wheelie the crash ended nor a tail scratch after it.
TEST(Wheelie, NothingIsScoredOrPaidAfterTheRidersFall) {
    ScoringScene s;
    s.steps(1);
    s.setSpeed(50);
    s.holdWheelie(20, 10);
    // The wheelie has metres waiting by now, and the crash brings the angle to 0, which would
    // otherwise end the wheelie and pay them.
    s.bike->crash = true;
    s.steps(2);
    EXPECT_EQ(s.bike->Wheelie, 0.0f);
    EXPECT_EQ(s.spawn->count("spawncoins"), 0);
    EXPECT_EQ(s.coinsSaved(), 0);
    s.bike->crash = false; // the rider's frame hook clears it; the fall stays
    // 90 degrees is above both scoring limits but below the crash limit. Dropping to 0 afterwards
    // would pay out anything that had been counted.
    s.holdWheelie(90, 20);
    s.holdWheelie(0, 2);
    EXPECT_EQ(s.bike->mytime, 0.0f);
    EXPECT_EQ(s.bike->mytimetail, 0.0f);
    EXPECT_TRUE(s.spawn->calls.empty());
    EXPECT_EQ(s.coinsSaved(), 0);
}

TEST(Wheelie, AWheelieOfHalfAMillionMetresIsNeverPaid) {
    ScoringScene s;
    s.steps(1);
    s.bike->mytime = 500000.0f;
    s.bike->eturengasoliylhaal = 1;
    // The angle has dropped, yet nothing is paid or cleared: the metres and the wheelie mark both
    // stay as they were.
    s.holdWheelie(5, 3);
    EXPECT_EQ(s.coinsSaved(), 0);
    EXPECT_TRUE(s.spawn->calls.empty());
    EXPECT_EQ(s.bike->eturengasoliylhaal, 1);
    EXPECT_EQ(s.bike->mytime, 500000.0f);
}

TEST(Wheelie, PayoutKeepsAFullWalletWithinTheIntRange) {
    ScoringScene s;
    s.world.prefs().setInt("coins", 2147483600);
    s.steps(1);
    // 100 m is worth 990 coins, but the wallet has room for only 47 before the largest int. The
    // sum has to stop there and not wrap to a negative balance.
    s.bike->mytime = 100.0f;
    s.bike->eturengasoliylhaal = 1;
    s.holdWheelie(5, 1);
    EXPECT_EQ(s.coinsSaved(), 2147483647);
}

// ---- assist and lava ---------------------------------------------------------------------------

TEST(Wheelie, AssistLeansBackByGearAndStatistic) {
    // The statistic must be above a limit that rises with the gear: 30 in first, 50 in second, 60
    // in third and 90 in sixth, with no lean in gear 0. The angle matters too: 31 is enough in
    // third at 15 degrees, but not in first at 10. Wheelspin or released gas stops the assist
    // whatever the statistic.
    struct Case {
        int wheelie, gear;
        float angle;
        int suttaa = 0;
        float gas = 1;
        bool want;
    };
    const Case cases[] = {
        {.wheelie = 30, .gear = 1, .angle = 0, .want = false},
        {.wheelie = 31, .gear = 1, .angle = 0, .want = true},
        {.wheelie = 50, .gear = 2, .angle = 0, .want = false},
        {.wheelie = 51, .gear = 2, .angle = 0, .want = true},
        {.wheelie = 61, .gear = 3, .angle = 0, .want = true},
        {.wheelie = 60, .gear = 3, .angle = 0, .want = false},
        {.wheelie = 81, .gear = 5, .angle = 0, .want = true},
        {.wheelie = 90, .gear = 6, .angle = 0, .want = false},
        {.wheelie = 91, .gear = 6, .angle = 0, .want = true},
        {.wheelie = 99, .gear = 0, .angle = 0, .want = false},
        {.wheelie = 31, .gear = 3, .angle = 15, .want = true},
        {.wheelie = 31, .gear = 1, .angle = 10, .want = false},
        {.wheelie = 99, .gear = 1, .angle = 0, .suttaa = 1, .want = false},
        {.wheelie = 99, .gear = 1, .angle = 0, .gas = 0, .want = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "statistic " << c.wheelie << " gear " << c.gear << " angle " << c.angle);
        ScoringScene s;
        s.bike->alko = 1;
        s.steps(1);
        s.bike->wheeliearvo = c.wheelie;
        s.bike->currentGear = c.gear;
        s.bike->suttaa = c.suttaa;
        s.bike->accelFwd = c.gas;
        // Cleared so that a lean seen after the step can only come from the assist.
        s.bike->shift = false;
        s.holdWheelie(c.angle, 1);
        EXPECT_EQ(s.bike->shift, c.want);
    }
}

TEST(Wheelie, LavaEndsTheRideWhileTheFrontWheelIsDown) {
    ScoringScene s;
    s.steps(1);
    Collider& lava = s.tagged("lava");
    Collider& street = s.tagged("other");
    // Half a degree of wheelie is enough to cross the lava, and touching the street with the wheel
    // down is harmless. Only lava with the angle at 0 ends the ride.
    s.bike->Wheelie = 0.5f;
    s.bike->onTriggerStay(lava);
    s.bike->Wheelie = 0.0f;
    s.bike->onTriggerStay(street);
    EXPECT_FALSE(s.fallen());
    EXPECT_FALSE(s.bike->crash);
    s.bike->onTriggerStay(lava);
    EXPECT_TRUE(s.fallen());
    s.bike->crash = false; // as the rider's frame hook leaves it
    s.bike->onTriggerStay(lava);
    EXPECT_TRUE(s.bike->crash) << "every step in the lava reaches the rider's crash entry";
    EXPECT_EQ(s.message->text, "Wheelie to the end");
}

TEST(Wheelie, LavaShowsItsMessageEvenWhenTheCrashFails) {
    ScoringScene s;
    s.steps(1);
    // The crash looks the rider up by name, so the new name makes that call fail. The message has
    // to be shown regardless.
    s.player->setName("Player69"); // no rider to crash
    s.bike->onTriggerStay(s.tagged("lava"));
    EXPECT_EQ(s.message->text, "Wheelie to the end");
    // With the rider still up, the next step empties it as a wheelie message.
    s.holdWheelie(0, 1);
    EXPECT_EQ(s.message->text, "") << "emptied as a wheelie message";
}

// ---- end to end --------------------------------------------------------------------------------

TEST(WheelieRide, AScriptedWheeliePaysCoinsIntoTheSavedGame) {
    SavedBike saved;
    saved.speed = 220;
    // Physics is on here, so speed, angle and metres come from riding and are not set by the test.
    ScoringScene s(saved, true);
    s.release();
    s.bike->accelFwd = 1.0f;
    s.bike->shift = true;
    s.ride(0.6f); // the fixture's light bike is near its top speed (where the angle sinks) within a second
    EXPECT_GT(s.bike->Wheelie, 10.0f);
    EXPECT_GT(s.bike->mytime, 1.0f);
    // Nothing is paid while the wheelie is still up; the payout waits for the angle to come down.
    EXPECT_TRUE(s.spawn->calls.empty());
    s.bike->shift = false;
    s.bike->wheeliearvo = 1; // no assist to lean it back again
    s.ride(0.5f);
    EXPECT_LE(s.bike->Wheelie, 10.0f);
    ASSERT_EQ(s.spawn->count("spawncoins"), 1);
    EXPECT_GT(s.coinsSaved(), 0);
    // The wallet started empty, so its balance equals this one payout: the pop-up's exact amount,
    // rounded.
    EXPECT_EQ(s.coinsSaved(), roundHalfEven(s.spawn->calls[0].coins));
    EXPECT_GT(s.world.prefs().getFloat("myrecord"), 1.0f);
    EXPECT_GT(s.world.prefs().getFloat("totalwheelies"), 0.0f);
    EXPECT_GT(s.world.prefs().getInt("fastest"), 20);
    EXPECT_FALSE(s.fallen());
}

} // namespace
} // namespace ks::test
