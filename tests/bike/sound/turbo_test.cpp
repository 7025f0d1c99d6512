/*
 * The turbo is run one fixed step at a time with gas and engine speed set by hand, and its spool
 * count, whistle, gauge needle and blow-off are compared. TurboScene adds the turbo to the sound
 * board scene, since the blow-off is heard from the board while the whistle has its own source.
 * Nothing spools until the turbo has looked up the bike, so most tests call untilReady() before
 * gas(). The count in laskuri then drives pitch, volume and needle together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/bike/sound/turbosound.h"
#include "tests/bike/bike_stub.h"
#include "tests/bike/sound/sound_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The preference key "3parts7" below begins with this number, so the two have to change together.
constexpr int kBike = 3;

// The ride's turbo: the board "sound1", the whistle on "sound4", the boost gauge with its needle and
// a hand-driven bike, with the turbo variant fitted on bike 3.
struct TurboScene : SoundBoardScene {
    explicit TurboScene(int variant, int savedBike = kBike) {
        // Saved bike and variant are written before the turbo is made, so they are there when it
        // decides whether it is fitted.
        world.prefs().setInt("mopo", savedBike);
        world.prefs().setInt("3parts7", variant);
        world.build([&] {
            Object& gauge = world.create("boostmittari");
            needle = &world.create("boostneedle", &gauge.transform());
            bike = &handDrivenBike(world);
            Object& s4 = world.create("sound4");
            whistleSource = &s4.addComponent<AudioSource>();
            whistleSource->setClip(synth::whistle("turbo", {.seconds = 0.5f, .loop = true}));
            whistleSource->setLoop(true);
            turbo = &s4.addComponent<turbosound>();
        });
    }
    /// One frame holding exactly one fixed step.
    void step() { world.frame(World::kFixedStep); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
    /// Past the look-up of the bike.
    void untilReady() {
        // 52 steps are 1.04 s, just past the second or so that the look-up takes.
        steps(52);
        ASSERT_EQ(turbo->ready, 1);
    }
    // The default of 3000 revolutions is enough for a blow-off on release; 10 is not.
    void gas(float amount, float rpm = 3000.0f) {
        bike->accelFwd = amount;
        bike->motorRPM = rpm;
    }
    /// The needle's turn away from `expected`, degrees in (-180, 180].
    float needleOff(float expected) const {
        // Angles may be stored a full turn away from the expected one: 265 against -95 differs by
        // 360, and fmod makes that 0. A rest of 350 is folded to -10 below, so a small error stays
        // small on either side.
        float off = std::fmod(needle->transform().localEulerAngles().z - expected, 360.0f);
        if (off > 180.0f)
            off -= 360.0f;
        if (off <= -180.0f)
            off += 360.0f;
        return off;
    }
    // Counts the voices sounding now, not all that were ever played. The clip lasts 0.12 s, about
    // 6 steps, so it has to be read soon after the release.
    int blowOffs() const {
        int n = 0;
        for (const std::string& name : sounding())
            n += name == "blowoff";
        return n;
    }

    Object* needle = nullptr;
    BikeControl* bike = nullptr;
    AudioSource* whistleSource = nullptr;
    turbosound* turbo = nullptr;
};

TEST(TurboSound, OnlyAFittedTurboKeepsItsWhistleAndGauge) {
    struct Case {
        int variant;
        int savedBike;
        bool fitted;
    };
    // Variants 2 and 5 count as fitted, while 1 and 6 on either side do not. With 18 bikes
    // numbered from 0, the saved values 18 and -1 fall just outside the range.
    const Case cases[] = {{0, kBike, false}, {1, kBike, false}, {2, kBike, true}, {5, kBike, true},
                          {6, kBike, false}, {2, 18, false},    {2, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " on bike " << c.savedBike);
        TurboScene s(c.variant, c.savedBike);
        s.step();
        EXPECT_EQ(s.world.find("sound4") != nullptr, c.fitted);
        EXPECT_EQ(s.world.find("boostmittari") != nullptr, c.fitted);
        if (c.fitted) {
            EXPECT_EQ(s.turbo->toimii, 1);
            EXPECT_TRUE(s.whistleSource->isPlaying());
        }
    }
}

TEST(TurboSound, SpoolsWhileTheGasIsHeldAndBlowsOffOnRelease) {
    TurboScene s(3);
    s.untilReady();
    s.gas(1.0f);
    s.steps(50); // one second
    // One count for each step with gas. At 50 the pitch is 0.5 + 50 * 0.005 = 0.75, the volume 0.2
    // + 50 * 0.006 = 0.5 and the needle stands at 30 - 50 * 2.5 = -95 degrees.
    EXPECT_EQ(s.turbo->laskuri, 50);
    EXPECT_FLOAT_EQ(s.whistleSource->pitch(), 0.75f);
    EXPECT_FLOAT_EQ(s.whistleSource->volume(), 0.5f);
    EXPECT_NEAR(s.needleOff(-95.0f), 0.0f, 1e-3f);
    EXPECT_EQ(s.blowOffs(), 0);

    // Turned down first, so that the volume of 1 after the release can only come from the
    // blow-off.
    s.source->setVolume(0.0f);
    s.gas(0.0f);
    s.step();
    EXPECT_EQ(s.blowOffs(), 1);
    EXPECT_FLOAT_EQ(s.source->volume(), 1.0f);
    // The release drops the spool to 0 in one step, and whistle and needle go straight back to
    // their resting values.
    EXPECT_EQ(s.turbo->laskuri, 0);
    EXPECT_FLOAT_EQ(s.whistleSource->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(s.whistleSource->volume(), 0.2f);
    EXPECT_NEAR(s.needleOff(30.0f), 0.0f, 1e-3f);

    s.step();
    EXPECT_EQ(s.blowOffs(), 1) << "one blow-off per release";
}

TEST(TurboSound, FullSpoolStopsAtAHundredWithTheNeedleAtItsStop) {
    TurboScene s(2);
    s.untilReady();
    s.gas(1.0f);
    // Half as many steps again as the full spool needs, to show that the count is held at 100.
    s.steps(150);
    EXPECT_EQ(s.turbo->laskuri, 100);
    EXPECT_FLOAT_EQ(s.turbo->pitch, 1.0f);
    EXPECT_FLOAT_EQ(s.turbo->volume, 0.8f);
    EXPECT_NEAR(s.needleOff(-216.0f), 0.0f, 1e-3f);
}

TEST(TurboSound, NeedleAngleOfTheSpool) {
    // The needle turns 2.5 degrees for each count, so 97 gives 30 - 242.5 = -212.5. From 98 on it
    // rests at -216, where the same sum would give -215 for 98 and -220 for 100.
    const std::pair<int, float> cases[] = {
        {0, 30.0f}, {50, -95.0f}, {97, -212.5f}, {98, -216.0f}, {100, -216.0f}};
    for (auto [spool, angle] : cases)
        EXPECT_FLOAT_EQ(turbosound::needleAngle(spool), angle) << "spool " << spool;
}

TEST(TurboSound, NoBlowOffWithoutRealSpool) {
    struct Case {
        const char* what;
        int spoolSteps;
        float rpm;
    };
    for (const Case c :
         {Case{"released after one step", 1, 3000.0f}, Case{"engine at 10 revolutions", 30, 10.0f}}) {
        SCOPED_TRACE(c.what);
        TurboScene s(2);
        s.untilReady();
        s.gas(1.0f, c.rpm);
        s.steps(c.spoolSteps);
        s.gas(0.0f);
        s.step();
        EXPECT_EQ(s.blowOffs(), 0);
        // The count returns to 0 even when no blow-off is heard.
        EXPECT_EQ(s.turbo->laskuri, 0);
    }
}

TEST(TurboSound, WaitsOutAPauseKeepingItsSpool) {
    TurboScene s(2);
    s.untilReady();
    s.gas(1.0f);
    s.steps(20);
    s.turbo->ready = 0; // what the pause writes
    // The gas is let go while the turbo is held. The release must not be lost: the first step
    // after ready returns finds the gas off with 20 counts left and blows off.
    s.gas(0.0f);
    s.steps(10);
    EXPECT_EQ(s.turbo->laskuri, 20);
    EXPECT_EQ(s.blowOffs(), 0);
    s.turbo->ready = 1;
    s.step();
    EXPECT_EQ(s.blowOffs(), 1);
}

// A respawned bike leaves the whistle on its last spool until the look-up by name finds the new one.
TEST(TurboSound, KeepsItsSpoolOverALostBikeUntilTheLookUpRuns) {
    TurboScene s(2);
    s.untilReady();
    s.gas(1.0f);
    s.steps(40);
    s.world.destroy(s.bike->object());
    BikeControl& fresh = handDrivenBike(s.world);
    s.step(); // the old bike lasts to the end of this frame
    s.steps(20);
    // 40 steps plus the one in which the old bike still existed. The 20 steps without a bike add
    // nothing, and the pitch stays at 0.5 + 41 * 0.005 = 0.705.
    EXPECT_EQ(s.turbo->laskuri, 41);
    EXPECT_FLOAT_EQ(s.whistleSource->pitch(), 0.705f);
    EXPECT_EQ(s.blowOffs(), 0);

    // Run only after the old bike is gone, so that the search by name can meet no other bike than
    // the new one.
    ASSERT_TRUE(s.turbo->object().sendMessage("findparts"));
    fresh.accelFwd = 1.0f;
    fresh.motorRPM = 2000.0f;
    s.steps(52);
    EXPECT_GT(s.turbo->laskuri, 40) << "spooling on the new bike";
}

TEST(TurboSound, ResetStopsTheWorkUntilTheNewLookUp) {
    TurboScene s(2);
    s.untilReady();
    s.gas(1.0f);
    s.turbo->resettt();
    // 49 steps are 0.98 s, just short of the look-up. Although the gas is held the whole time,
    // nothing is counted.
    s.steps(49);
    EXPECT_EQ(s.turbo->laskuri, 0);
    // Makes 52 steps in all, as in untilReady(). The gas is still on, so counting starts as soon
    // as the bike is found.
    s.steps(3);
    EXPECT_EQ(s.turbo->ready, 1);
    EXPECT_GT(s.turbo->laskuri, 0);
}

} // namespace
