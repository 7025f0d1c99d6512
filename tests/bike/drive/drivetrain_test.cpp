// Engine speed, torque, the forward pushes, nitro and the engine sound, one fixed step at a time.
#include <gtest/gtest.h>

#include <cmath>

#include "drive_fixture.h"
#include "game/bike/drive/drive_rules.h"

namespace ks::test {
namespace {

// A bike in the air with its body held still: each fixed step is driven by hand.
struct Bench : DriveScene {
    // Without a PhysicsWorld nothing moves the body or turns the wheels. One frame runs first to
    // start the bike.
    explicit Bench(const SavedBike& saved = {}) : DriveScene(saved, false) {
        steps(1);
        // Drops what that first frame queued on the body, so the first forwardForce() of a test
        // measures its own step alone.
        body->takeCommands();
    }
    /// One fixed step at a set speed (the push reads the previous step's speed).
    void stepAt(float speed) {
        // The push reads this stored speed, while the step works out a new one from the body's
        // velocity, which is 4.7 times smaller: 100 is about 21.3 along +x. Setting both keeps the
        // two halves of the step in agreement.
        bike->speed = speed;
        body->setVelocity({speed / 4.7f, 0, 0});
        bike->fixedUpdate();
    }
};

TEST(Drivetrain, EfficiencyBands) {
    const std::array<float, 22> table = BikeControl{}.efficiencyTable;
    struct Case {
        float rpm;
        int band;
    };
    // The band is rpm / 250 rounded down and held to 0..21: 1999 / 250 = 7.996 gives 7, and 9000 /
    // 250 = 36 is cut to 21. Negative and NaN inputs must land on 0, since the result indexes the
    // table.
    const Case cases[] = {{0, 0},     {249.9f, 0}, {250, 1},     {1999, 7}, {2000, 8},     {5249, 20},
                          {5250, 21}, {9000, 21},  {-100.0f, 0}, {NAN, 0},  {INFINITY, 21}};
    for (Case c : cases) {
        SCOPED_TRACE(c.rpm);
        EXPECT_EQ(efficiencyBand(c.rpm, 250.0f, table.size()), c.band);
    }
    EXPECT_EQ(table[0], 0.6f);
    EXPECT_EQ(table[7], 1.0f);
    EXPECT_EQ(table[21], 0.05f);
    EXPECT_EQ(efficiencyBand(3000.0f, 0.0f, table.size()), 21) << "a zero band width gives a usable band";
}

TEST(Drivetrain, RevLimiter) {
    struct Case {
        float rpm, want;
    };
    // The limit itself passes. Revs above it drop to 5200 instead of being clamped to 5500.
    for (Case c : {Case{3000, 3000}, Case{5500, 5500}, Case{5500.5f, 5200}, Case{7000, 5200}})
        EXPECT_EQ(capRevs(c.rpm), c.want) << c.rpm;
}

TEST(Drivetrain, EngineSpeedFollowsTheRearWheelOnlyOnceReleased) {
    Bench b;
    b.bike->motorRPM = 3000.0f;
    b.stepAt(0);
    EXPECT_EQ(b.bike->motorRPM, 700.0f) << "held at the start line without a button: idle";

    b.bike->accelFwd = 1.0f;
    b.bike->accelBack = -1.0f;
    b.bike->brake = true;
    b.bike->currentGear = 1;
    b.bike->motorRPM = 5600.0f;
    b.stepAt(0);
    // The burnout revs against the first gear: 0.95 x 5600 + 0.05 x 700 x 9 is above 5500.
    EXPECT_EQ(b.bike->motorRPM, 5200.0f);
    // The same blend gives 0.95 x 300 + 0.05 x 700 x 9 = 600, which the idle floor lifts to 700.
    b.bike->motorRPM = 300.0f;
    b.stepAt(0);
    EXPECT_EQ(b.bike->motorRPM, 700.0f) << "never below idle at the line";

    b.bike->brake = false;
    b.bike->accelBack = 0.0f;
    // Once alko is 1 the blend follows the real wheel, which stands still without physics: 0.95 x
    // 2000 + 0.05 x 0 = 1900.
    b.bike->alko = 1;
    b.bike->motorRPM = 2000.0f;
    b.stepAt(0);
    EXPECT_FLOAT_EQ(b.bike->motorRPM, 1900.0f) << "released, a still rear wheel lets the revs fall";
}

TEST(Drivetrain, WantedEngineSpeedSettlesAt5500WithTheGas) {
    Bench b;
    b.bike->accelFwd = 1.0f;
    // The wanted speed closes in on its target step by step, so it gets 200 of them and a
    // tolerance.
    for (int i = 0; i < 200; ++i)
        b.stepAt(20);
    EXPECT_NEAR(b.bike->wantedRPM, 5500.0f, 0.5f);
    b.bike->accelFwd = 0.0f;
    b.bike->accelBack = -1.0f;
    b.stepAt(20);
    EXPECT_EQ(b.bike->wantedRPM, 0.0f) << "a braking wheel drops it";
}

TEST(Drivetrain, MotorTorqueAndTopSpeeds) {
    // Held at the line the engine idles at 700 rpm: band 2, factor 0.7; "arvoacc" 50 is the torque base.
    struct Case {
        const char* what;
        int gear;
        bool neutral;
        float gas, brakeButton, speed, wantMotor, wantBrake;
    };
    // Gear 1 gives 50 x 9 x 0.7 = 315 and reverse 50 x -10 x 0.7 = -350. At the top speed, 150
    // from "arvospeed" when going forward, the motor torque is cut and a brake torque of 2000
    // takes over.
    const Case cases[] = {
        {"gas below the top speed", 1, false, 1, 0, 100, 50 * 9 * 0.7f, 0},
        {"gas at the top speed", 1, false, 1, 0, 150, 0, 2000},
        {"no button", 1, false, 0, 0, 100, 0, 3000},
        {"neutral", 0, true, 1, 0, 20, 0, 0},
        {"reverse below its top speed", 0, false, 0, -1, 30, 50 * -10 * 0.7f, 8000},
        {"reverse at its top speed", 0, false, 0, -1, 60, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedBike saved;
        saved.manual = c.neutral ? 1 : 0;
        Bench b(saved);
        b.bike->alko = 1; // released, or the line holds first; the engine still turns near its idle
        b.bike->currentGear = c.gear;
        b.bike->NeutralGear = c.neutral;
        b.bike->accelFwd = c.gas;
        b.bike->accelBack = c.brakeButton;
        // One step may ease 700 rpm to 0.95 x 700 = 665, which stays in band 2 (500 up to 750), so
        // the factor of 0.7 holds.
        b.stepAt(c.speed);
        EXPECT_FLOAT_EQ(b.rear().motorTorque, c.wantMotor);
        EXPECT_EQ(b.rear().brakeTorque, c.wantBrake);
        EXPECT_EQ(b.front().motorTorque, 0.0f) << "only the rear wheel drives";
    }
}

TEST(Drivetrain, MotorTorqueBuildsUpWhileTheWheelIsSlowerThanWanted) {
    Bench b;
    b.bike->currentGear = 1;
    b.bike->accelFwd = 1.0f;
    b.stepAt(100);
    b.stepAt(100);
    // The second step adds nine tenths of 315 to the first step's 315, giving 598.5.
    EXPECT_FLOAT_EQ(b.rear().motorTorque, 315.0f + 0.9f * 315.0f);
}

TEST(Drivetrain, ForwardPushes) {
    // "arvospeed" 150: the pushes stop at 145; a fitted nitro variant raises its push's limit by 10.
    struct Case {
        const char* what;
        int bike;
        float nozzle;
        float gas, brakeButton, nos;
        int wheelspin;
        float speed, wantForce;
    };
    // Gas gives two pushes of 13000 N, or of 9000 N in a wheelspin. At 148 the ordinary push has
    // stopped at 145 but the raised one runs to 155, leaving 13000 plus the nitro's own 8000. That
    // last part still acts at 161 and scales with the nozzle: 1.5 x 8000 = 12000, or 1.5 x 11000 =
    // 16500 on bike 11.
    const Case cases[] = {
        {"gas: two pushes", 0, 1, 1, 0, 0, 0, 100, 26000},
        {"coasting: one push", 0, 1, 0, 0, 0, 0, 100, 13000},
        {"wheelspin: two weaker pushes", 0, 1, 1, 0, 0, 1, 100, 18000},
        {"standing still: none", 0, 1, 1, 0, 0, 0, 1, 0},
        {"at the top speed less 5: none", 0, 1, 1, 0, 0, 0, 145, 0},
        {"brake button: none", 0, 1, 0, -1, 0, 0, 40, 0},
        {"brake button above 50 pushes back at both wheels", 0, 1, 0, -1, 0, 0, 60, -8000},
        {"nitro: its push ignores the gas", 0, 1, 0, 0, 1, 0, 100, 2 * 13000 + 8000},
        {"nitro above the usual limit", 0, 1, 0, 0, 1, 0, 148, 13000 + 8000},
        {"nitro past its own limit", 0, 1, 0, 0, 1, 0, 161, 8000},
        {"nitro with a bigger nozzle", 0, 1.5f, 0, 0, 1, 0, 161, 12000},
        {"the strong nitro bike", 11, 1.5f, 0, 0, 1, 0, 161, 16500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedBike saved;
        saved.bike = c.bike;
        saved.nitroAmount = c.nozzle;
        saved.nitroVariant = 1;
        Bench b(saved);
        b.bike->currentGear = 1;
        b.bike->accelFwd = c.gas;
        b.bike->accelBack = c.brakeButton;
        b.bike->nos = c.nos;
        b.bike->nosmaara = 100.0f;
        b.bike->suttaa = c.wheelspin;
        b.stepAt(c.speed);
        // The force is recovered from a velocity change, 26000 N being 26000 x 0.02 / 400 = 1.3,
        // so float rounding needs the 1 N of slack.
        EXPECT_NEAR(b.forwardForce(), c.wantForce, 1.0f);
    }
}

TEST(Drivetrain, OneNitroChargePerBike) {
    SavedBike saved;
    saved.nitroVariant = 2; // 2 x 30 steps on a nozzle of 1
    Bench b(saved);
    ParticleSystem& flame = *b.bike->bikeParticles.shiftParticle2;
    b.bike->nos = 1.0f;
    int firing = 0;
    for (int i = 0; i < 100; ++i) {
        // Read before the step, because the step that uses up the charge clears nos itself and
        // must still be counted and checked.
        bool on = b.bike->nos == 1.0f;
        // 200 is past the raised limit of 155, so the nitro's own 8000 N is the push being
        // measured.
        b.stepAt(200);
        if (on) {
            ++firing;
            EXPECT_GT(b.forwardForce(), 7999.0f) << "step " << i;
            EXPECT_TRUE(flame.object().activeSelf());
            EXPECT_TRUE(b.bike->bikeSounds.nitro->isPlaying());
        }
    }
    EXPECT_EQ(firing, 60);
    EXPECT_EQ(b.nitroButton->transform().position(), Vec3(9999, 0, 0)) << "the button goes at the first use";
    EXPECT_FALSE(flame.object().activeSelf());
    EXPECT_FALSE(b.bike->bikeSounds.nitro->isPlaying());
    b.bike->nos = 1.0f;
    b.stepAt(200);
    EXPECT_EQ(b.bike->nos, 0.0f) << "spent until the next respawn";
}

TEST(Drivetrain, EnginePitchPerBike) {
    struct Case {
        int bike;
        float rpm, want;
    };
    // Bike 0 goes from 1.2 at 700 rpm to 2.2 at 4000. The other bikes multiply that: 1.3 for bike
    // 3, 0.8 for 11 and 13 (1.2 x 0.8 = 0.96), 1.2 for 12 and 15.
    const Case cases[] = {{0, 700, 1.2f},   {0, 4000, 2.2f},  {0, 0, 1.0f},     {3, 4000, 2.2f * 1.3f},
                          {11, 700, 0.96f}, {13, 700, 0.96f}, {12, 700, 1.44f}, {15, 4000, 2.2f * 1.2f}};
    for (Case c : cases)
        EXPECT_FLOAT_EQ(enginePitch(c.rpm, 700.0f, 4000.0f, c.bike), c.want)
            << "bike " << c.bike << " at " << c.rpm;
}

TEST(Drivetrain, EngineSoundCrossFadesAfterTheShiftHoldRunsOut) {
    Bench b;
    b.bike->ready = 1;
    b.bike->currentGear = 2;
    b.bike->accelFwd = 1.0f;
    b.bike->shiftTime = 0.5f;
    AudioSource& low = *b.bike->bikeSounds.LowEngine;
    AudioSource& high = *b.bike->bikeSounds.HighEngine;
    low.setVolume(0.0f);
    high.setVolume(0.0f);
    for (int i = 0; i < 4; ++i)
        b.stepAt(30);
    EXPECT_GT(low.volume(), 0.5f) << "the low engine sounds while the shift holds";
    EXPECT_EQ(high.volume(), 0.0f);
    for (int i = 0; i < 10; ++i)
        b.stepAt(30);
    EXPECT_EQ(b.bike->shiftTime, 0.0f);
    EXPECT_GT(high.volume(), 0.8f) << "revving up, the high engine takes over";
    EXPECT_LT(low.volume(), 0.2f);
    EXPECT_FLOAT_EQ(high.pitch(), 1.2f);
    EXPECT_EQ(b.bike->PitchDelay, b.bike->Pitch);
}

TEST(Drivetrain, TheFixedPitchBikeOnlyFollowsTheSpeedInVolume) {
    SavedBike saved;
    saved.bike = 14;
    Bench b(saved);
    b.bike->ready = 1;
    b.bike->currentGear = 2;
    b.bike->Pitch = 1.7f;
    b.bike->alko = 1;
    // Revs that would put bike 0's pitch near 2.2 must leave the 1.7 set by hand alone.
    b.bike->motorRPM = 4000.0f;
    b.bike->bikeSounds.HighEngine->setVolume(0.3f);
    b.stepAt(100);
    EXPECT_EQ(b.bike->Pitch, 1.7f);
    EXPECT_FLOAT_EQ(b.bike->bikeSounds.IdleEngine->volume(), 0.7f);
    EXPECT_EQ(b.bike->bikeSounds.HighEngine->volume(), 0.3f);
}

TEST(Drivetrain, NoEngineSoundUntilTheBikeIsLive) {
    Bench b;
    b.bike->currentGear = 2;
    b.bike->bikeSounds.IdleEngine->setVolume(0.3f);
    // The bench has run one frame, far short of the second a bike needs to go live, so ready is
    // still 0.
    b.stepAt(30);
    EXPECT_EQ(b.bike->Pitch, 0.0f);
    EXPECT_EQ(b.bike->bikeSounds.IdleEngine->volume(), 0.3f);
}

} // namespace
} // namespace ks::test
