// The start line and the engine: tyre heat and its needle, the launch verdicts, wheelspin, the
// over-rev wear with its lamp and gauge, the engine failure, the backfire and the bike's contacts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/sprite.h"
#include "scoring_fixture.h"

namespace ks::test {
namespace {

// The verdict pop-ups under "Canvas", oldest first.
std::vector<Object*> popups(ScoringScene& s) {
    std::vector<Object*> out;
    for (Transform* t : s.canvas->transform().children())
        out.push_back(&t->object());
    return out;
}

std::string popupText(Object& popup) {
    // The text sits on the pop-up's first child, not on the pop-up itself.
    return popup.transform().child(0).object().requireComponent<Text>().text;
}

// ---- launch ------------------------------------------------------------------------------------

TEST(Launch, TyreVerdictSetsTheGripAndShowsItsMessage) {
    // The needle turns further negative as the tyre heats. The bands change just below -145, -90
    // and -35, with the boundary value itself in the colder band. The percentages are points on
    // the saved grip: 60 becomes 70, 60, 50 or 40.
    struct Case {
        float needle;
        int wantGrip;
        const char* want;
    };
    // Saved grip 60.
    const Case cases[] = {
        {-170, 70, "Perfect tyre temp\nbonus 10% grip"},
        {-145.5f, 70, "Perfect tyre temp\nbonus 10% grip"},
        {-145, 60, "Good tyre temp"},
        {-90.5f, 60, "Good tyre temp"},
        {-90, 50, "Low tyre temp\n -10% grip"},
        {-35.5f, 50, "Low tyre temp\n -10% grip"},
        {-35, 40, "Very low tyre temp!\n-20% grip"},
        {0, 40, "Very low tyre temp!\n-20% grip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needle);
        ScoringScene s;
        s.bike->alko = 1;
        s.steps(1);
        s.bike->rengasluku = c.needle;
        // racing 1 waits for the gas; the step that sees it gives both verdicts and moves on to 3,
        // which closes the launch.
        s.bike->racing = 1;
        s.bike->accelFwd = 1.0f;
        s.steps(1);
        EXPECT_EQ(s.bike->grip, c.wantGrip);
        EXPECT_EQ(s.bike->racing, 3);
        std::vector<Object*> shown = popups(s);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(popupText(*shown[0]), c.want);
        EXPECT_EQ(shown[0]->transform().localPosition(), kTyreAnchor);
        EXPECT_EQ(shown[0]->requireComponent<PopupLife>().mytime, -100.0f) << "lives 100 steps longer";
    }
}

TEST(Launch, EngineSpeedVerdictAtTheLaunch) {
    struct Case {
        float startRpm;
        int wheelie;
        int wantWheelie;
        const char* want;
    };
    // The verdict turns on revs above 3400, and the good one costs 10 points of wheelie with a
    // floor of 1: 40 becomes 30, and 5 - 10 = -5 becomes 1.
    for (Case c : {Case{3400, 40, 40, "Low RPM!"}, Case{3401, 40, 30, "Perfect RPM!\n-10% wheelie"},
                   Case{5000, 5, 1, "Perfect RPM!\n-10% wheelie"}}) {
        SCOPED_TRACE(c.startRpm);
        SavedBike saved;
        saved.wheelie = c.wheelie;
        ScoringScene s(saved);
        s.bike->alko = 1;
        s.steps(1);
        s.bike->racing = 1;
        s.bike->startrpm = c.startRpm;
        s.bike->accelFwd = 1.0f;
        s.steps(1);
        EXPECT_EQ(s.bike->wheeliearvo, c.wantWheelie);
        std::vector<Object*> shown = popups(s);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(popupText(*shown[1]), c.want);
        EXPECT_EQ(shown[1]->transform().localPosition(), kRpmAnchor);
        EXPECT_EQ(shown[1]->requireComponent<PopupLife>().mytime, -100.0f);
    }
}

TEST(Launch, VerdictsAreGivenOnceAndOnlyWithTheGasHeld) {
    ScoringScene s;
    s.bike->alko = 1;
    s.steps(1);
    s.bike->racing = 1;
    s.steps(3);
    EXPECT_TRUE(popups(s).empty()) << "no gas, no launch";
    EXPECT_EQ(s.bike->racing, 1);
    s.bike->accelFwd = 1.0f;
    // Five steps with gas still give one pair of pop-ups. A second tyre verdict would take the
    // grip from 40 to 20.
    s.steps(5);
    EXPECT_EQ(popups(s).size(), 2u);
    EXPECT_EQ(s.bike->grip, 40) << "one tyre verdict for a cold tyre";
}

TEST(Launch, LowGripSpinsTheRearWheelBelowASpeed) {
    struct Case {
        int grip;
        float speed;
        float gas;
        int want;
    };
    // Each grip band has its own speed limit: below 60 the wheel spins up to about 20, below 40 up
    // to 60, below 20 up to 120. The cases sit one unit either side of a limit. Without gas even
    // grip 10 does not spin.
    for (Case c : {Case{60, 1, 1, 0}, Case{59, 19, 1, 1}, Case{59, 21, 1, 0}, Case{40, 19, 1, 1},
                   Case{39, 59, 1, 1}, Case{39, 61, 1, 0}, Case{20, 59, 1, 1}, Case{19, 119, 1, 1},
                   Case{19, 121, 1, 0}, Case{10, 50, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "grip " << c.grip << " speed " << c.speed);
        ScoringScene s;
        s.bike->alko = 1;
        s.steps(1);
        s.bike->grip = c.grip;
        s.bike->accelFwd = c.gas;
        s.setSpeed(c.speed);
        s.steps(1);
        EXPECT_EQ(s.bike->suttaa, c.want);
    }
}

// ---- start line: tyre heat, wear, the lamp and the gauge ---------------------------------------

TEST(StartLine, BurnoutHeatsTheTyreAndTheBrakeAloneCoolsIt) {
    ScoringScene s;
    s.steps(1);
    s.bike->accelFwd = 1.0f;
    s.bike->accelBack = -1.0f;
    s.ride(1.0f);
    float hot = s.bike->rengasluku;
    EXPECT_LT(hot, -10.0f);
    // Ten seconds are 500 steps, more than the heating needs, so the reading shows where it stops:
    // the last step may overshoot -180, by less than 6.
    s.ride(10.0f);
    EXPECT_LE(s.bike->rengasluku, -180.0f);
    EXPECT_GT(s.bike->rengasluku, -180.0f - 6.0f) << "heating stops once past -180";
    s.steps(1);
    Vec3 needle = s.world.require("rengasneedle").transform().localEulerAngles();
    // Euler angles come back in 0..360, so a reading of -182 is seen as 178.
    EXPECT_NEAR(needle.z, 360.0f + s.bike->rengasluku, 1e-2f);

    s.bike->accelFwd = 0.0f;
    s.steps(1); // the burnout flag follows the buttons at the next frame
    // Two steps take -1.2 to -0.2. That is still below 0, so a third adds its full 0.5 and ends at
    // 0.3, where cooling stops; the value is not clamped to 0.
    s.bike->rengasluku = -1.2f;
    s.steps(2);
    EXPECT_NEAR(s.bike->rengasluku, -0.2f, 1e-4f);
    s.steps(1);
    EXPECT_NEAR(s.bike->rengasluku, 0.3f, 1e-4f) << "0.5 a step while below 0";
    s.steps(3);
    EXPECT_NEAR(s.bike->rengasluku, 0.3f, 1e-4f);

    s.bike->rengasluku = -50.0f;
    s.bike->accelFwd = 1.0f;
    s.bike->alko = 1;
    s.steps(5);
    EXPECT_EQ(s.bike->rengasluku, -50.0f) << "released: the temperature stays";
}

TEST(StartLine, BurnoutSmokesAndSoundsFromTheRearWheel) {
    // The "dust" template starts with emission off, so emission seen later was switched on during
    // the ride.
    ScoringScene s({}, true, "dust");
    s.ride(1.2f); // settle: the rear wheel touches the ground and gets its particles
    ASSERT_TRUE(s.bike->Particle[1]);
    s.bike->accelFwd = 1.0f;
    s.bike->accelBack = -1.0f;
    s.ride(0.5f);
    Object& rear = *s.bike->Particle[1];
    EXPECT_TRUE(rear.requireComponent<ParticleSystem>().emission);
    AudioSource& sound = rear.requireComponent<AudioSource>();
    EXPECT_EQ(sound.clip(), s.bike->bikeSetting.hitGround[0].brakeSound);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_LT(s.bike->rengasluku, 0.0f);
}

TEST(StartLine, OverRevvingWearsTheEngineAndLightsTheLamp) {
    SavedBike saved;
    saved.dura = 80;
    ScoringScene s(saved);
    auto on = std::make_shared<Sprite>();
    auto off = std::make_shared<Sprite>();
    s.bike->lighton = on;
    s.bike->lightoff = off;
    Image& lamp = s.world.require("warninglight").requireComponent<Image>();
    s.steps(1);
    EXPECT_EQ(lamp.sprite, off);
    for (int i = 0; i < 50; ++i) {
        // The step moves the revs by itself, so they are set again before each one.
        s.bike->motorRPM = 4401.0f;
        s.steps(1);
    }
    // 50 steps of 0.1 take 80 to 75, and 75 / 80 = 93.75 % is shown rounded.
    EXPECT_NEAR(s.bike->dura, 75.0f, 1e-3f);
    EXPECT_EQ(lamp.sprite, on);
    EXPECT_EQ(s.failText->text, "94%") << "75 of 80";
    EXPECT_EQ(s.bike->currentGear, 1) << "held in first at the line";
    // 4400 exactly is not over-revving: the lamp goes out and the wear stops.
    s.bike->motorRPM = 4400.0f;
    s.steps(1);
    EXPECT_EQ(lamp.sprite, off);
    EXPECT_NEAR(s.bike->dura, 75.0f, 1e-3f);
    s.bike->alko = 1;
    for (int i = 0; i < 10; ++i) {
        s.bike->motorRPM = 5000.0f;
        s.steps(1);
    }
    EXPECT_NEAR(s.bike->dura, 75.0f, 1e-3f) << "no wear once released";
}

TEST(StartLine, AnEngineOf99OrMoreShowsInfinityAndNeverWears) {
    SavedBike saved;
    saved.dura = 120;
    ScoringScene s(saved);
    // On an engine that wears, these 50 steps would take off 5.
    for (int i = 0; i < 50; ++i) {
        s.bike->motorRPM = 5000.0f;
        s.steps(1);
    }
    EXPECT_EQ(s.bike->dura, 120.0f);
    EXPECT_EQ(s.failText->text, "\u221e");
    EXPECT_EQ(s.failText->fontSize, 50);
}

TEST(StartLine, ASpentEngineBlowsUpOnceAndCrashes) {
    SavedBike saved;
    saved.dura = 50;
    ScoringScene s(saved);
    int steps = 0;
    // Waits for the failure itself; the cap of 600 keeps the loop from running forever if it does
    // not come.
    while (s.bike->created == 0 && steps < 600) {
        s.bike->motorRPM = 5000.0f;
        s.steps(1);
        ++steps;
    }
    // 490 steps bring 50 to 1.0 and the next goes below it; the slack of 2 covers the rounding of
    // repeated subtraction.
    EXPECT_NEAR(steps, 491, 2) << "0.1 a step from 50 to below 1";
    // More steps with the engine spent must not start a second explosion or crash.
    s.steps(20);
    EXPECT_EQ(s.spawn->count("createexplosion"), 1);
    EXPECT_TRUE(s.fallen());
    EXPECT_EQ(s.spawn->count("createrigid"), 1);
    EXPECT_EQ(s.message->text, "Motor failure ");
    s.message->text = "other";
    s.steps(1);
    EXPECT_EQ(s.message->text, "Motor failure ") << "shown every step";
}

// ---- backfire ----------------------------------------------------------------------------------

TEST(Backfire, NeedsTheExactCamshaftAndRevsAndCoolsDown) {
    struct Case {
        float camshaft, rpm;
        bool want;
    };
    // The camshaft value must be 1.2: 1.19 and 1.21 stay silent even at 5000. The revs must be
    // above 3000, not at it.
    for (Case c : {Case{1.2f, 3001, true}, Case{1.19f, 5000, false}, Case{1.21f, 5000, false},
                   Case{1.2f, 3000, false}}) {
        SCOPED_TRACE(testing::Message() << c.camshaft << " at " << c.rpm);
        ScoringScene s;
        s.world.prefs().setFloat("0camshaftamount", c.camshaft);
        s.ride(1.1f); // the flame "tuli" is found after a second
        s.bike->motorRPM = c.rpm;
        s.bike->paukkuu();
        EXPECT_EQ(s.bike->paukkui == 1, c.want);
        EXPECT_EQ(s.boardStarts("explosion"), c.want ? 1 : 0);
        EXPECT_EQ(s.flame->activeSelf(), c.want);
        EXPECT_EQ(s.flame->requireComponent<ParticleSystem>().isPlaying(), c.want);
    }
}

TEST(Backfire, ANewBangComes101StepsAfterTheLast) {
    ScoringScene s;
    s.world.prefs().setFloat("0camshaftamount", 1.2f);
    s.ride(1.1f);
    auto bang = [&] {
        // The steps between two calls change the revs, so each try sets them again and just the
        // cooldown can refuse it.
        s.bike->motorRPM = 4000.0f;
        s.bike->paukkuu();
    };
    bang();
    // After 100 steps the flag is still set and the bang is refused; the next step clears it.
    s.steps(100);
    bang();
    EXPECT_EQ(s.boardStarts("explosion"), 1);
    s.steps(1);
    EXPECT_EQ(s.bike->paukkui, 0);
    bang();
    EXPECT_EQ(s.boardStarts("explosion"), 2);
}

// ---- contacts ----------------------------------------------------------------------------------

TEST(Contacts, ObstaclesEndTheRideOtherHitsOnlySound) {
    ScoringScene s;
    // Gives the bike time to go live. The contacts are then handed to it directly, without
    // physics.
    s.ride(1.1f);
    AudioSource& crash = *s.bike->bikeSounds.lowCrash;
    Collision wall;
    wall.collider = &s.tagged("wall");
    s.bike->onCollisionEnter(wall);
    EXPECT_TRUE(crash.isPlaying());
    EXPECT_FALSE(s.fallen());
    EXPECT_EQ(s.bike->ready, 1);
    Collision obstacle;
    // The tag decides: "este" ends the ride, whereas the wall just plays the crash sound.
    obstacle.collider = &s.tagged("este");
    s.bike->onCollisionEnter(obstacle);
    EXPECT_TRUE(s.fallen());
    EXPECT_EQ(s.spawn->count("createrigid"), 1);
    EXPECT_EQ(s.bike->ready, 0);
}

TEST(Contacts, TheFinishCountsOncePerHeatAndOnlyForALiveBike) {
    ScoringScene s;
    s.steps(1);
    Collider& finish = s.tagged("maali");
    // This early entry is ignored and must not use up the heat's one finish, which is counted
    // further down.
    s.bike->onTriggerEnter(finish);
    EXPECT_EQ(s.referee->finishes, 0) << "not live in its first second";
    s.ride(1.1f);
    s.bike->onTriggerEnter(s.tagged("lava"));
    EXPECT_EQ(s.referee->finishes, 0);
    s.bike->onTriggerEnter(finish);
    EXPECT_EQ(s.referee->finishes, 1);
    EXPECT_EQ(s.boardStarts("record"), 1);
    s.bike->onTriggerEnter(finish);
    EXPECT_EQ(s.referee->finishes, 1) << "a second entry in the same heat does nothing";
    EXPECT_EQ(s.boardStarts("record"), 1) << "the fanfare is not started again";
}

TEST(ContactsRide, RidingIntoAnObstacleEndsInTheCrash) {
    ScoringScene s({}, true);
    // The block stands on the street in the bike's path, its near face at 8 - 0.25 = 7.75.
    Object& block = s.named("roadblock", {8, 0.5f, 0});
    block.setTag("este");
    block.addComponent<BoxCollider>().size = {0.5f, 1.0f, 4.0f};
    // Runs the settling second first, so the bike is live and on its springs before the gas.
    s.release();
    s.bike->accelFwd = 1.0f;
    // At most 400 steps, 8 s of riding, so a miss fails the test instead of hanging it.
    for (int i = 0; i < 400 && !s.fallen(); ++i)
        s.steps(1);
    EXPECT_TRUE(s.fallen());
    EXPECT_EQ(s.spawn->count("createrigid"), 1);
    EXPECT_EQ(s.bike->ready, 0);
    EXPECT_LT(s.bikeObject->transform().position().x, 8.0f);
}

} // namespace
} // namespace ks::test
