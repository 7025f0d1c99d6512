/*
 * Runs a two-wheeled bike over a street and checks its suspension, drive, brakes, grip, steering
 * and ground contact. SetUp leaves the bike in the air, so most tests first run steps to let it
 * settle, then set torques, friction or steering on the wheels and read the effect after more
 * steps. Torques stay in force until overwritten, so a test that wants the bike to coast or brake
 * must clear the motor torque itself. Tests that need another start build their own World and use
 * the fixture's bike only for its resting height.
 */
#include "engine/physics/wheel_collider.h"

#include "bike_fixture.h"

namespace ks::test {
namespace {

struct WheelColliderTest : PhysicsFixture {
    Bike bike;
    void SetUp() override {
        // Wide enough that no driven bike reaches the edge during a test.
        ground(2000.0f, "street");
        bike = makeBike(world, {0, 1.0f, 0});
    }
    /// Drives the rear wheel with `torque` for `n` steps.
    void drive(float torque, int n) {
        bike.rear->motorTorque = torque;
        steps(n);
    }
};

TEST_F(WheelColliderTest, BodyRestsAtTheSpringsHeight) {
    steps(250);
    EXPECT_NEAR(bike.root->transform().position().y, restingHeight(bike), 0.005f);
    EXPECT_LT(glm::length(bike.body->velocity()), 0.01f);
    WheelHit hit;
    ASSERT_TRUE(bike.front->getGroundHit(hit));
    EXPECT_EQ(hit.collider->object().tag(), "street");
    // At rest the two wheels share the weight evenly, so each carries half of it.
    EXPECT_NEAR(hit.force, kBikeMass * 9.81f / 2.0f, 20.0f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_TRUE(bike.rear->isGrounded());

    Vec3 position;
    Quat rotation;
    bike.front->getWorldPose(position, rotation);
    EXPECT_NEAR(position.y, bike.front->radius, 0.005f) << "the wheel's centre sits a radius above the road";
}

TEST_F(WheelColliderTest, DrivenRearWheelRollsTheBikeAtTheRollingRpm) {
    steps(50);
    drive(150.0f, 150);
    EXPECT_GT(bike.speed(), 2.0f);
    // A driven tyre slips a little to push, so the wheel may differ from pure rolling by up to 5
    // percent.
    EXPECT_NEAR(bike.rear->rpm(), bike.rollingRpm(), 0.05f * bike.rollingRpm());
    EXPECT_NEAR(bike.front->rpm(), bike.rollingRpm(), 0.05f * bike.rollingRpm());
    EXPECT_GT(bike.root->transform().position().x, 2.0f) << "forward is world +x";
    EXPECT_EQ(bike.rear->motorTorque, 150.0f) << "the torque stays until changed";

    // Heading stays under the frozen rotations; pitch (about z) is the only turn left.
    Vec3 forward = bike.root->transform().forward();
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_NEAR(bike.root->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_NEAR(bike.root->transform().position().z, 0.0f, 1e-3f);
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheBikeWithoutReversingTheWheels) {
    steps(50);
    drive(200.0f, 150);
    ASSERT_GT(bike.speed(), 3.0f);
    // drive left 200 on the rear wheel; kept, it would work against the brakes.
    bike.rear->motorTorque = 0.0f;
    bike.front->brakeTorque = 3000.0f;
    bike.rear->brakeTorque = 3000.0f;
    float lowestRpm = 0.0f;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        // Sampled after each step, because a brief turn backwards would be gone by the last
        // reading. It starts at 0, so only a negative rpm can lower it.
        lowestRpm = std::min({lowestRpm, bike.front->rpm(), bike.rear->rpm()});
    }
    EXPECT_LT(std::fabs(bike.speed()), 0.05f);
    EXPECT_EQ(bike.rear->rpm(), 0.0f);
    EXPECT_GE(lowestRpm, 0.0f) << "a brake never turns a wheel backwards";
}

TEST_F(WheelColliderTest, BurnoutSpinsTheRearWheelWhileTheFrontBrakeHolds) {
    steps(50);
    // The front brake goes on before the torque, so the bike has no chance to roll off first.
    bike.front->brakeTorque = 8000.0f;
    drive(600.0f, 100);
    EXPECT_LT(std::fabs(bike.speed()), 0.5f);
    EXPECT_GT(bike.rear->rpm(), 500.0f);
    // With the bike held, the rolling rpm is close to zero and ten times it would prove little;
    // the added 100 keeps the bound meaningful.
    EXPECT_GT(bike.rear->rpm(), 10.0f * std::fabs(bike.rollingRpm()) + 100.0f);
    WheelHit hit;
    ASSERT_TRUE(bike.rear->getGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.8f) << "the tyre slides well past its grip";
    EXPECT_EQ(bike.front->rpm(), 0.0f);
}

TEST_F(WheelColliderTest, LowGripLetsADrivenWheelRaceAheadAndFrictionChangesApplyNextStep) {
    steps(50);
    // Both tyres lose grip, so the front one cannot steady the bike while the rear one spins.
    for (WheelCollider* w : {bike.front, bike.rear}) {
        w->forwardFriction.stiffness = 0.1f;
        w->sidewaysFriction.stiffness = 0.1f;
    }
    drive(150.0f, 50);
    float racing = bike.rear->rpm();
    EXPECT_GT(racing, 3.0f * bike.rollingRpm()) << "wheelspin on a slippery road";
    // From 0.1 to 25 is 250 times the grip. The motor torque is still on, so the drop in rpm can
    // only come from the tyre.
    bike.rear->forwardFriction.stiffness = 25.0f;
    // A single step, so a friction change that is picked up late fails the check.
    steps(1);
    EXPECT_LT(bike.rear->rpm(), 0.5f * racing) << "grip comes back in the very next step";
    EXPECT_GT(bike.speed(), 1.0f) << "and throws the bike forward";
}

TEST_F(WheelColliderTest, WheelInTheAirSpinsFreelyAndHangsFullyExtended) {
    bike.root->transform().setPosition({0, 5, 0});
    // Without gravity the bike hangs at y = 5, and any velocity it gains would have to come from a
    // wheel.
    bike.body->useGravity = false;
    bike.rear->motorTorque = 10.0f;
    steps(10);
    EXPECT_FALSE(bike.rear->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(bike.rear->getGroundHit(hit));
    EXPECT_GT(bike.rear->rpm(), 10.0f);
    Vec3 position;
    Quat rotation;
    bike.rear->getWorldPose(position, rotation);
    Vec3 origin = bike.rear->transform().position();
    // The pose gives the wheel's centre, which with no load hangs the whole suspension travel
    // below the collider's origin.
    EXPECT_NEAR(origin.y - position.y, bike.rear->suspensionDistance, 1e-4f);
    EXPECT_NEAR(glm::length(bike.body->velocity()), 0.0f, 1e-5f) << "no ground, no force";
}

TEST_F(WheelColliderTest, SteeredWheelTurnsItsPoseAndPullsTheBikeAside) {
    steps(50);
    drive(200.0f, 100);
    // The bike coasts from here, so the sideways motion comes from the steered front tyre and not
    // from the drive.
    bike.rear->motorTorque = 0.0f;
    bike.front->steerAngle = 10.0f;
    steps(20);
    Vec3 position;
    Quat rotation;
    bike.front->getWorldPose(position, rotation);
    // The axle (own x) turns with the steer only; the spin turns about it.
    float turn = glm::degrees(std::acos(glm::dot(rotation * kRight, bike.root->transform().right())));
    EXPECT_NEAR(turn, 10.0f, 0.5f);
    EXPECT_GT(std::fabs(bike.body->velocity().z), 0.1f) << "the steered tyre pushes the bike sideways";
    WheelHit hit;
    ASSERT_TRUE(bike.rear->getGroundHit(hit));
    EXPECT_GT(std::fabs(hit.sidewaysSlip), 0.01f) << "the rear tyre is dragged sideways";
}

TEST_F(WheelColliderTest, DisabledWheelsLetTheBodyDown) {
    steps(100);
    bike.front->setEnabled(false);
    bike.rear->setEnabled(false);
    // Two seconds without springs, enough for the body to sink until its own box carries it.
    steps(100);
    EXPECT_FALSE(bike.front->isGrounded());
    EXPECT_NEAR(bike.root->transform().position().y, 0.15f, 0.02f) << "the body's own box meets the road";
    bike.front->setEnabled(true);
    bike.rear->setEnabled(true);
    // Asked before another step has run, so enabling a wheel must find its ground at once.
    EXPECT_TRUE(bike.front->isGrounded()) << "its origin sank into the road, but its tyre still touches it";
    steps(150);
    EXPECT_NEAR(bike.root->transform().position().y, restingHeight(bike), 0.01f) << "the wheels lift it back";
    EXPECT_TRUE(bike.rear->isGrounded());
}

// However hard and however tilted a landing, the wheels keep finding the road they touch, and stop the
// body before their centres reach it.
TEST_F(WheelColliderTest, LandingsFromAnyHeightAndPitchKeepTheWheelsOnTheRoad) {
    // Height is in metres above the resting height, pitch in degrees, and fallSpeed in m/s
    // downwards at the start.
    struct Case {
        float height;
        float pitch;
        float fallSpeed;
    };
    for (Case c : {Case{2.0f, 0.0f, 0.0f}, Case{3.0f, 15.0f, 0.0f}, Case{1.0f, -20.0f, 8.0f},
                   Case{0.6f, 0.0f, 14.0f}}) {
        // Each landing gets its own world, so no bounce or spring load is left over from the one
        // before.
        World w;
        PhysicsWorld& physics = w.addSystem(std::make_unique<PhysicsWorld>());
        (void)physics;
        Object& road = w.create("street");
        road.setTag("street");
        road.transform().setPosition({0, -0.5f, 0});
        road.addComponent<BoxCollider>().size = {2000, 1, 20};
        Bike b = makeBike(w, {0, restingHeight(bike) + c.height, 0});
        b.root->transform().setEulerAngles({c.pitch, 90, 0}); // nose down for a positive pitch
        // In the last case 14 m/s is at least 0.28 m per step, so a wheel can go from clear of the
        // road to deep in its travel within one step.
        b.body->setVelocity({0, -c.fallSpeed, 0});
        float lowest = 1e9f;
        int groundedSteps = 0;
        for (int i = 0; i < 250; ++i) {
            w.frame(World::kFixedStep);
            for (WheelCollider* wheel : {b.front, b.rear}) {
                Vec3 centre;
                Quat spin;
                wheel->getWorldPose(centre, spin);
                // Taken after each step for both wheels, since the deepest point comes during the
                // impact and is gone once the bike has settled.
                lowest = std::min(lowest, centre.y);
            }
            // Counts the current unbroken run with both wheels down; one lifted wheel sets it back
            // to 0. At least 100 at the end means the last 2 s were spent on the road.
            groundedSteps = b.front->isGrounded() && b.rear->isGrounded() ? groundedSteps + 1 : 0;
        }
        EXPECT_GT(lowest, 0.0f) << "drop " << c.height << " pitch " << c.pitch
                                << ": a wheel centre went under";
        EXPECT_GE(groundedSteps, 100)
            << "drop " << c.height << " pitch " << c.pitch << ": not back on both wheels";
        EXPECT_NEAR(b.root->transform().position().y, restingHeight(bike), 0.01f)
            << "drop " << c.height << " pitch " << c.pitch;
    }
}

TEST_F(WheelColliderTest, TheHitOfAWheelWhoseGroundIsDestroyedNamesNoCollider) {
    Object& plank = world.create("plank");
    // The plank's top is at y = 0.1, just above the street, so the wheels land on it first.
    plank.transform().setPosition({0, 0.05f, 0});
    plank.addComponent<BoxCollider>().size = {20, 0.1f, 20};
    steps(50);
    WheelHit hit;
    ASSERT_TRUE(bike.front->getGroundHit(hit));
    ASSERT_EQ(hit.collider, plank.getComponent<BoxCollider>());
    world.destroy(plank);
    world.frame(1.0f / 120.0f); // no fixed step: the plank is freed at the frame's end
    ASSERT_EQ(world.find("plank"), nullptr);
    // The wheel still reports the contact of its last step, but the collider in it is gone. A true
    // result therefore does not promise a collider, and callers must check for null.
    ASSERT_TRUE(bike.front->getGroundHit(hit));
    EXPECT_EQ(hit.collider, nullptr);
    // Dropping the plank's 0.1 m takes about 0.14 s, well within these 0.4 s.
    steps(20);
    ASSERT_TRUE(bike.front->getGroundHit(hit));
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->object().tag(), "street") << "down on the road again";
}

// A wheel built where it stands on the road knows it before the first step, so a new bike is not given
// the push of one in the air.
TEST_F(WheelColliderTest, ANewWheelOnTheRoadIsGroundedBeforeItsFirstStep) {
    World w;
    w.addSystem(std::make_unique<PhysicsWorld>());
    Object& road = w.create("street");
    road.transform().setPosition({0, -0.5f, 0});
    road.addComponent<BoxCollider>().size = {200, 1, 20};
    Bike b = makeBike(w, {0, restingHeight(bike), 0});
    WheelHit hit;
    // No frame has run in this world, so the answer has to come from looking at the road now and
    // not from a stored step.
    ASSERT_TRUE(b.front->getGroundHit(hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_EQ(hit.collider->object().name(), "street");
    // Moves the bike without a step, so the grounded state found at the old place must not be
    // kept.
    b.root->transform().setPosition({0, 5.0f, 0});
    EXPECT_FALSE(b.rear->isGrounded()) << "lifted well clear of the road";
}

} // namespace
} // namespace ks::test
