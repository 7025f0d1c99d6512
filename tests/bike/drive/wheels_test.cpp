// The per-wheel work of the fixed step: brakes, slip and rear grip, the crash switch, suspension,
// the air branch, wheel particles and sounds, the wheelspin warning and the skid marks.
#include <gtest/gtest.h>

#include <cmath>

#include "drive_fixture.h"

namespace ks::test {
namespace {

// Compared as a whole with the message on screen, so the double space and the exclamation marks
// matter.
constexpr const char* kSlippery = "Slippery!  Release Gas!!";

// Stands in for the skid-mark component: the bike finds it by its class name.
struct SkidProbe : Component {
    KS_COMPONENT(SkidProbe)
};
// The name given here, not the C++ type name, is what the bike's search has to match.
inline void SkidProbe::describe(Describe<SkidProbe>& d) {
    d.name("WheelSkidmarks");
}

TEST(Wheels, BrakeTorquesByButton) {
    struct Case {
        const char* what;
        float gas, brakeButton, wantFront, wantRear;
    };
    const Case cases[] = {
        {"no button: both coast against 3000", 0, 0, 3000, 3000},
        {"gas: none", 1, 0, 0, 0},
        {"brake button: both brake", 0, -1, 8000, 8000},
        {"burnout: the front keeps what it had", 1, -1, 1234, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriveScene s({}, false);
        s.steps(1);
        // An unlikely value that shows whether the step writes the front brake at all. In a
        // burnout it must survive, while the other rows replace it.
        s.front().brakeTorque = 1234.0f;
        s.bike->accelFwd = c.gas;
        s.bike->accelBack = c.brakeButton;
        // Set by hand, because the step is called directly. It is true only when gas and brake
        // button are held together.
        s.bike->brake = c.gas == 1.0f && c.brakeButton == -1.0f;
        s.bike->fixedUpdate();
        EXPECT_EQ(s.front().brakeTorque, c.wantFront);
        EXPECT_EQ(s.rear().brakeTorque, c.wantRear);
    }
}

TEST(Wheels, SlipStartsNearZeroSoTheRearGripsHard) {
    DriveScene s({}, false);
    s.steps(1);
    // Slip starts at 0 and moves 2 % of the way to 1 for each of the two wheels: 1 - 0.98 * 0.98 =
    // 0.0396 after one step.
    EXPECT_FLOAT_EQ(s.bike->slip, 0.0396f);
    // The rear stiffness is 1 / slip: 1 / 0.0396 is about 25.25. It falls towards 1 as the slip
    // builds up.
    EXPECT_NEAR(s.rear().forwardFriction.stiffness, 25.25f, 0.01f);
    EXPECT_EQ(s.rear().sidewaysFriction.stiffness, s.rear().forwardFriction.stiffness);
    EXPECT_EQ(s.front().forwardFriction.stiffness, 1.0f) << "the front keeps the model's stiffness";
    s.steps(49);
    // Fifty steps are 100 moves in all: 1 - 0.98^100 is about 0.867, and 1 / 0.867 gives the
    // stiffness of 1.153.
    EXPECT_NEAR(s.bike->slip, 0.867f, 0.001f);
    EXPECT_NEAR(s.rear().forwardFriction.stiffness, 1.153f, 0.001f);
}

TEST(Wheels, BurnoutCreepsTheRearSlipTowardsItsBrakeSlip) {
    DriveScene s({}, false);
    s.steps(1);
    s.bike->slip = 1.0f;
    s.bike->accelFwd = 1.0f;
    s.bike->accelBack = -1.0f;
    s.bike->brake = true;
    s.bike->fixedUpdate();
    // 1 + (3 - 1) * 0.01 = 1.02. A second move for the front wheel would have given about 1.04.
    EXPECT_FLOAT_EQ(s.bike->slip, 1.02f) << "1 % of the way to 3, at the rear wheel only";
    EXPECT_EQ(s.bike->wantedRPM, 0.0f);
}

TEST(Wheels, BothWheelsInTheAirPullDownTwice) {
    DriveScene air({}, false);
    air.steps(1);
    // Empties the forces recorded so far, so that the reading below holds those of a single step.
    air.body->takeCommands();
    air.bike->fixedUpdate();
    // Each airborne wheel adds its own pull of 10000, so the two make 20000.
    EXPECT_NEAR(air.downForce(), 20000.0f, 1.0f);

    DriveScene ground;
    ground.steps(5);
    ground.body->takeCommands();
    ground.bike->fixedUpdate();
    EXPECT_LT(ground.downForce(), 100.0f) << "on the ground only the pushes' slight tilt";
}

TEST(Wheels, SuspensionMovesTheAxlesWithinTheirTravel) {
    DriveScene s;
    s.steps(10);
    for (const WheelComponent& w : s.bike->wheels) {
        float y = w.axle->transform().localPosition().y;
        // Strictly above the lowest point, since a wheel on the ground pushes its axle up from
        // full extension.
        EXPECT_GT(y, w.startPos.y - 0.2f);
        EXPECT_LE(y, w.startPos.y + 0.2f);
    }
    s.bike->Wheelie = 15.0f; // in a wheelie the front never counts as on the ground
    s.steps(1);
    const WheelComponent& front = s.bike->wheels[0];
    EXPECT_TRUE(s.front().isGrounded());
    // The axle hangs at the bottom of its travel although its collider touches the ground, because
    // the wheelie overrides the contact. The rear axle stays pushed up.
    EXPECT_FLOAT_EQ(front.axle->transform().localPosition().y, front.startPos.y - 0.2f);
    EXPECT_GT(s.bike->wheels[1].axle->transform().localPosition().y, s.bike->wheels[1].startPos.y - 0.2f);
    EXPECT_EQ(s.body->angularDrag, 10.0f);
}

TEST(Wheels, CrashHandsOverToTheWheelModelsOwnColliders) {
    DriveScene s({}, false);
    s.steps(1);
    // The model's own collider stays off while the bike rides and takes over when the wheel
    // collider is switched off.
    Collider& model = s.bike->wheels[1].wheel->requireComponent<Collider>();
    EXPECT_TRUE(s.rear().enabled());
    EXPECT_FALSE(model.enabled());
    s.bike->crash = true;
    s.steps(1);
    EXPECT_FALSE(s.rear().enabled());
    EXPECT_FALSE(s.front().enabled());
    EXPECT_TRUE(model.enabled());
    s.bike->crash = false; // the rider's frame hook clears it a frame later; the wheels stay loose
    s.steps(3);
    EXPECT_FALSE(s.rear().enabled());
    EXPECT_TRUE(model.enabled());
}

TEST(Wheels, WheelsSpinWithTheirColliders) {
    DriveScene s;
    s.release();
    s.bike->accelFwd = 1.0f;
    s.ride(1.0f);
    float before = s.bike->wheels[1].rotation;
    float rpm = s.rear().rpm(); // what the next fixed step sees
    s.steps(1);
    // The rotation wraps at 360, so the difference may be negative: from 350 to 20 is -330, and
    // adding 360 gives the 30 degrees really turned.
    float step = std::fmod(s.bike->wheels[1].rotation - before + 360.0f, 360.0f);
    // One rpm is 6 degrees a second, so a step of 0.02 s at 500 rpm turns the wheel by 60 degrees.
    EXPECT_NEAR(step, 0.02f * rpm * 6.0f, 0.01f);
    // Angles compared the short way round: a quaternion's angle runs up to a full turn.
    float shown = glm::degrees(glm::angle(s.bike->wheels[1].wheel->transform().localRotation()));
    float rotation = s.bike->wheels[1].rotation;
    // A rotation of 270 may be reported as 90 the other way round. Taking the smaller of the angle
    // and its complement to 360 makes both 90.
    EXPECT_NEAR(std::min(shown, 360.0f - shown), std::min(rotation, 360.0f - rotation), 0.05f);
}

// A ride on the street with wheel particles, the gas held and rolling at `speed`.
struct DustRide : DriveScene {
    // A wheelie statistic of 30 gets no lean from the assist, so the front wheel stays down.
    DustRide() : DriveScene(SavedBike{.wheelie = 30}, true, "dust") {
        release();
        bike->accelFwd = 1.0f;
    }
    void rollAt(float speed) {
        // Gives up after 500 steps, which are 10 s, so a bike that never gets there cannot hang
        // the test. The speed is therefore not guaranteed on return.
        for (int i = 0; i < 500 && bike->speed < speed; ++i)
            steps(1);
    }
};

TEST(Wheels, ParticlesAndSoundsAreMadeOnFirstGroundContact) {
    DriveScene plain;
    plain.steps(3);
    EXPECT_FALSE(plain.bike->Particle[0]);
    EXPECT_EQ(plain.world.find("WheelParticle"), nullptr) << "a model without the template has none";

    DustRide s;
    s.rollAt(60.0f);
    // Both wheels must have their own particle object, each with its own sound and emission; the
    // slot after them stays empty.
    for (int i : {0, 1}) {
        Object& p = *s.bike->Particle[static_cast<size_t>(i)];
        EXPECT_EQ(p.name(), "WheelParticle");
        EXPECT_EQ(p.transform().parent(), &s.liveParts->transform()) << "with the bike's live parts";
        AudioSource& sound = p.requireComponent<AudioSource>();
        EXPECT_EQ(sound.clip()->name(), "roll") << "the street's rolling sound";
        EXPECT_EQ(sound.volume(), 0.5f);
        EXPECT_TRUE(p.requireComponent<ParticleSystem>().emission);
        EXPECT_EQ(p.requireComponent<ParticleSystem>().startColour, Vec4(1, 0, 0, 1));
    }
    EXPECT_FALSE(s.bike->Particle[2]);
}

TEST(Wheels, WheelspinWarnsAboveSpeed40AndSlipsAtAnySpeed) {
    DustRide s;
    s.rollAt(30.0f);
    // The wheelspin is forced here, so the step tests only its effects: the slip jumps to 2 and
    // the rolling sound gives way to the skid. The warning also needs more than 40 of speed.
    s.bike->suttaa = 1;
    s.steps(1);
    EXPECT_EQ(s.bike->slip, 2.0f) << "the wheelspin slips below 40 too";
    EXPECT_EQ(s.message->text, "");
    EXPECT_EQ(s.bike->Particle[1]->requireComponent<AudioSource>().clip()->name(), "skid");

    s.rollAt(45.0f);
    // Set again, since the ride up to 45 may have ended the first spin.
    s.bike->suttaa = 1;
    s.steps(1);
    EXPECT_EQ(s.message->text, kSlippery);
    EXPECT_EQ(s.bike->slip, 2.0f);

    s.bike->accelFwd = 0.0f; // released: the spin ends and its warning goes
    s.steps(1);
    EXPECT_EQ(s.bike->suttaa, 0);
    EXPECT_EQ(s.message->text, "");
}

TEST(Wheels, OtherMessagesStayWhenTheWheelspinEnds) {
    DustRide s;
    s.rollAt(45.0f);
    // A message that the wheelspin did not write. The step without a spin may clear only its own
    // warning.
    s.message->text = "Release Gas before change gear!";
    s.steps(1);
    EXPECT_EQ(s.message->text, "Release Gas before change gear!");
}

TEST(Wheels, SkidMarksRunOnTheRoadButAreNotStartedOnGrass) {
    for (bool grass : {false, true}) {
        SCOPED_TRACE(grass ? "grass" : "street");
        DriveScene s;
        if (grass)
            s.world.require("street").setTag("Grass");
        auto& skid = s.rear().object().addComponent<SkidProbe>();
        // Starts switched off, so finding it on later proves that the bike did it.
        skid.setEnabled(false);
        s.steps(5);
        EXPECT_EQ(skid.enabled(), !grass);
        // On the street this must switch the running marks off again. On grass they were never on
        // and have to stay so.
        s.bikeObject->transform().setPosition({0, 3, 0}); // off the ground
        s.body->setVelocity({0, 0, 0});
        s.steps(2);
        EXPECT_FALSE(skid.enabled());
    }
}

} // namespace
} // namespace ks::test
