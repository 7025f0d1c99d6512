// The bike's wake and set-up: wheel colliders, statistics and tuning from the saved game, buttons,
// first-ride keys and the deferred look-up.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "engine/ui/text.h"

namespace ks::test {
namespace {

// Statistics below 1 are raised to 1, and a nozzle of zero or less becomes 1. The charges in the
// rows fit 30 * variant / nozzle: variant 3 with nozzle 2 gives 90 / 2 = 45. The button shows for
// variants 2 and 3 but not for 1, although that one has a charge.
TEST(BikeSetup, StatisticsAndNitroFromTheSavedGame) {
    struct Case {
        int wheelie, dura, nitroVariant;
        float nitroAmount;
        int wantWheelie;
        float wantDura, wantNozzle, wantCharge;
        bool nitroOnScreen;
    };
    const Case cases[] = {
        {40, 80, 1, 1.0f, 40, 80.0f, 1.0f, 30.0f, false},
        {0, 0, 0, 1.0f, 1, 1.0f, 1.0f, 0.0f, false},       // empty statistics still drive
        {-3, -5, 3, 2.0f, 1, 1.0f, 2.0f, 45.0f, true},     // negative ones too
        {10, 150, 2, 0.0f, 10, 150.0f, 1.0f, 60.0f, true}, // a zero nozzle counts as 1.0
        {10, 100, 2, -4.0f, 10, 100.0f, 1.0f, 60.0f, true},
        {10, 100, -3, 1.0f, 10, 100.0f, 1.0f, 0.0f, false}, // a variant out of range is no nitro
        {10, 100, 9, 1.0f, 10, 100.0f, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "arvowheelie " << c.wheelie << ", arvodura " << c.dura << ", parts10 "
                     << c.nitroVariant << ", nitroamount " << c.nitroAmount);
        SavedBike saved;
        saved.wheelie = c.wheelie;
        saved.dura = c.dura;
        saved.nitroVariant = c.nitroVariant;
        saved.nitroAmount = c.nitroAmount;
        // Each row needs a new scene, because the save is read during wake and the first step.
        DriveScene s(saved, false);
        s.steps(1);
        const BikeControl& b = *s.bike;
        EXPECT_EQ(b.wheeliearvo, c.wantWheelie);
        EXPECT_EQ(b.dura, c.wantDura);
        EXPECT_EQ(b.motorprosentt, 100.0f) << "shown as a percentage of itself";
        EXPECT_EQ(b.motorprosentt2, c.wantDura);
        EXPECT_EQ(b.nossuutin, c.wantNozzle);
        EXPECT_EQ(b.noslaskuri, c.wantNozzle);
        EXPECT_FLOAT_EQ(b.nosmaara, c.wantCharge);
        // Variants 0 to 5 are kept as saved; -3 and 9 both become 0.
        EXPECT_EQ(b.nospotku, c.nitroVariant >= 0 && c.nitroVariant <= 5 ? c.nitroVariant : 0);
        // A button not in use is parked at x 9999. In use it stands at y 160, which is 140 above
        // the Brake object's 20.
        Vec3 button = s.nitroButton->transform().position();
        if (c.nitroOnScreen)
            EXPECT_EQ(button, Vec3(100, 160, 0)) << "140 above the brake point";
        else
            EXPECT_EQ(button, Vec3(9999, 0, 0));
        EXPECT_EQ(s.world.require("Brake").transform().localPosition(), Vec3(100, 20, 0));
        // The size of the fail text depends on durability: above 99 it is 50, otherwise 14, so 100
        // gets the large text and 80 the small one.
        EXPECT_EQ(s.failText->fontSize, c.wantDura > 99.0f ? 50 : 14);
    }
}

// A single acceleration figure feeds both bikePower and shiftPower, and the speed figure becomes
// the forward limit.
TEST(BikeSetup, SpeedAndPowerComeFromTheGarageStatistics) {
    SavedBike saved;
    saved.speed = 173;
    saved.acc = 64;
    saved.grip = 71;
    DriveScene s(saved, false);
    // Written after the scene has woken but before its first step, so these three must be read in
    // the set-up of that step and not at wake.
    s.world.prefs().setInt("maxspeed", 120);
    s.world.prefs().setInt("coins", 5000);
    s.world.prefs().setFloat("myrecord", 42.5f);
    s.steps(1);
    const BikeControl& b = *s.bike;
    EXPECT_EQ(b.speedarvo, 173);
    EXPECT_EQ(b.alkupspeedarvo, 173);
    EXPECT_EQ(b.bikeSetting.LimitForwardSpeed, 173.0f);
    EXPECT_EQ(b.acc, 64);
    EXPECT_EQ(b.bikeSetting.bikePower, 64.0f);
    EXPECT_EQ(b.bikeSetting.shiftPower, 64.0f);
    EXPECT_EQ(b.grip, 71);
    EXPECT_EQ(b.maxspeed, 120);
    EXPECT_EQ(b.coins, 5000);
    EXPECT_EQ(b.myrecord, 42.5f);
    EXPECT_TRUE(b.bikeSetting.automaticGear);
    EXPECT_EQ(b.currentGear, 1) << "held in first at the start line";
}

TEST(BikeSetup, ManualGearboxStartsInFirst) {
    SavedBike saved;
    saved.manual = 1;
    DriveScene s(saved, false);
    s.bike->setEnabled(false); // set-up only: keep the fixed step from touching the gear
    s.bike->start();
    EXPECT_FALSE(s.bike->bikeSetting.automaticGear);
    EXPECT_EQ(s.bike->currentGear, 1);
}

// The first scene starts without these keys, so the set-up has to create them all with 1. The
// second gets its values before the first step, and they must survive it.
TEST(BikeSetup, FirstRideKeysAreWrittenOnce) {
    DriveScene s({}, false);
    s.steps(1);
    PreferenceStore& p = s.world.prefs();
    EXPECT_EQ(p.getInt("playedthegame"), 1);
    EXPECT_EQ(p.getInt("newplayer"), 1);
    EXPECT_EQ(p.getInt("maxlavalevel"), 1);
    EXPECT_EQ(p.getInt("expkerroin"), 1) << "the experience multiplier starts at 1";

    DriveScene again({}, false);
    again.world.prefs().setInt("newplayer", 1);
    again.world.prefs().setInt("maxlavalevel", 7);
    again.world.prefs().setInt("expkerroin", 4);
    again.steps(1);
    EXPECT_EQ(again.world.prefs().getInt("maxlavalevel"), 7)
        << "a player who rode before keeps the lava level";
    EXPECT_EQ(again.world.prefs().getInt("expkerroin"), 4);
}

// No step is run here, so everything checked must already exist after wake. Wheel 0 is the front
// one, which steers up to 30 degrees and is not driven; wheel 1 is the back one, driven and not
// steered.
TEST(BikeSetup, WheelCollidersAreBuiltAndTunedAtWake) {
    SavedBike saved;
    saved.suspension = 3;
    DriveScene s(saved, false);
    const BikeControl& b = *s.bike;
    struct Expect {
        int index;
        const char* name;
        bool drive;
        float maxSteer;
    };
    for (Expect e : {Expect{0, "wheelFrontWheelCollider", false, 30.0f},
                     Expect{1, "wheelBackWheelCollider", true, 0.0f}}) {
        SCOPED_TRACE(e.name);
        const WheelComponent& w = b.wheels[static_cast<size_t>(e.index)];
        const WheelCollider& c = *w.collider;
        EXPECT_EQ(c.object().name(), e.name);
        EXPECT_EQ(c.transform().parent(), &s.bikeObject->transform());
        EXPECT_EQ(c.transform().localPosition().x, 0.0f);
        // The collider hangs from the bike and not from the wheel, so world positions are
        // compared: it must sit exactly where the wheel is.
        EXPECT_NEAR(glm::distance(c.transform().position(), w.wheel->transform().position()), 0.0f, 1e-5f);
        EXPECT_EQ(w.drive, e.drive);
        EXPECT_EQ(w.maxSteer, e.maxSteer);
        EXPECT_EQ(w.startPos, w.axle->transform().localPosition());
        EXPECT_EQ(c.radius, 0.3f);
        EXPECT_EQ(c.mass, DriveScene::kWheelWeight);
        EXPECT_EQ(c.suspensionDistance, 0.2f);
        EXPECT_EQ(c.suspensionSpring.spring, 35000.0f);
        // Saved level 3 gives 5000 + 3 * 1000 = 8000. The spring rate and the target position do
        // not depend on the level.
        EXPECT_EQ(c.suspensionSpring.damper, 8000.0f) << "5000 + 1000 per saved suspension level";
        EXPECT_EQ(c.suspensionSpring.targetPosition, JointSpring{}.targetPosition);
        EXPECT_EQ(c.forwardFriction, (WheelFrictionCurve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f}));
        EXPECT_EQ(c.sidewaysFriction, (WheelFrictionCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f}));
    }
}

// The two rides stop at 0.96 s and 1.06 s, one on each side of the one-second mark. Until then the
// player and fire references are not set and the crash sound is silent.
TEST(BikeSetup, TheBikeGoesLiveOneSecondAfterItsStart) {
    DriveScene s({}, false);
    AudioSource& crashSound = s.world.require("LowCrashSound").requireComponent<AudioSource>();
    s.ride(0.96f);
    EXPECT_EQ(s.bike->ready, 0);
    EXPECT_FALSE(s.bike->playerr);
    EXPECT_EQ(crashSound.volume(), 0.0f);
    s.ride(0.1f);
    EXPECT_EQ(s.bike->ready, 1);
    EXPECT_EQ(s.bike->playerr.peek(), s.player);
    EXPECT_EQ(s.bike->tuli.peek(), s.world.find("tuli"));
    EXPECT_EQ(crashSound.volume(), 1.0f);
}

// Number 25 lies outside the range of bikes, so the set-up falls back to 0 instead of using it as
// an index.
TEST(BikeSetup, ASavedBikeOutsideTheGarageRidesAsBikeZero) {
    SavedBike saved;
    saved.bike = 25;
    DriveScene s(saved, false);
    s.steps(1);
    EXPECT_EQ(s.bike->mopo, 0);
}

// The world holds the other objects the bike refers to and leaves out only its wheels, so a
// failure here points to the missing wheels. Wake must leave the collider empty and carry on.
TEST(BikeSetup, AModelWithoutItsWheelsIsReportedAndStillRuns) {
    World world;
    world.build([&] {
        for (const char* name : {"rengasneedle", "bikespawn", "nitrobutton", "brakepoint", "Brake", "tuli"})
            world.create(name);
        world.create("warninglight").addComponent<Image>();
        world.create("failtext").addComponent<Text>();
        world.create("current wheelie").addComponent<Text>();
        Object& b = world.create("mopo");
        b.addComponent<Rigidbody>().useGravity = false;
        b.addComponent<BikeControl>();
    });
    BikeControl& bike = world.require("mopo").requireComponent<BikeControl>();
    EXPECT_FALSE(bike.wheels[0].collider);
    // Switched off after wake, yet the next frame still runs the set-up, as nospotku shows. The
    // value is 1 although this world has no saved nitro variant.
    bike.setEnabled(false);
    world.frame(World::kFixedStep);
    EXPECT_EQ(bike.nospotku, 1) << "the set-up ran without the wheels";
}

} // namespace
} // namespace ks::test
