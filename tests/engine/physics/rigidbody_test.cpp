/*
 * Drives rigid bodies through fixed steps and compares their motion with hand-computed values.
 * Tests set fields or queue forces and moves, run steps, then read velocity and position back,
 * because requests take effect in the step and not at the call. Tests that loop over cases build a
 * fresh World for each one, so nothing carries over from the case before. The rest cover resting
 * and sleeping, frozen axes, the centre of mass, kinematic bodies, and bodies or child colliders
 * that come and go.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "physics_fixture.h"

namespace ks::test {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, FallsUnderGravityWithTheDragFormula) {
    struct Case {
        float drag;
    };
    for (Case c : {Case{0.0f}, Case{1.0f}, Case{5.0f}}) {
        World w;
        w.addSystem(std::make_unique<PhysicsWorld>());
        Object& o = w.create("ball");
        o.transform().setPosition({0, 100, 0});
        auto& rb = o.addComponent<Rigidbody>();
        rb.drag = c.drag;
        float v = 0.0f, y = 100.0f;
        for (int i = 0; i < 50; ++i) {
            w.frame(World::kFixedStep);
            // Same order as the engine has to use: gravity first, then division by the drag
            // factor, then the position moves with the new velocity. With drag 5 the first step
            // gives -0.1962 / 1.1 = -0.178 m/s. Moving by the old velocity instead would shift y
            // by about 0.1 m over 50 steps without drag, far outside the tolerance.
            v = (v - 9.81f * 0.02f) / (1.0f + c.drag * 0.02f);
            y += v * 0.02f;
        }
        EXPECT_NEAR(rb.velocity().y, v, 1e-4f) << "drag " << c.drag;
        EXPECT_NEAR(o.transform().position().y, y, 1e-3f) << "drag " << c.drag;
    }
}

TEST_F(RigidbodyTest, ComesToRestOnTheGroundAndSleeps) {
    ground();
    Object& b = box("box", {0, 3, 0});
    // The fall of 2.5 m takes about 0.7 s of these 4 s, which leaves over 3 s for the box to
    // settle and fall asleep.
    steps(200);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(b.getComponent<Rigidbody>()->velocity()), 0.05f);
    EXPECT_TRUE(b.getComponent<Rigidbody>()->isSleeping());
    // A push wakes it.
    b.getComponent<Rigidbody>()->addForce({0, 5, 0}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_FALSE(b.getComponent<Rigidbody>()->isSleeping());
    // One step at 5 m/s less gravity's 0.196 lifts the box by about 0.096 m, from 0.5 to about
    // 0.596.
    EXPECT_GT(b.transform().position().y, 0.55f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float linear;  // expected x velocity from (4, 0, 0) on 2 kg
        float angular; // expected z spin from torque (0, 0, 1) on the 2 kg unit box (inertia 1/3)
    };
    // Force and Impulse are divided by mass or inertia, the other two are not; Force and
    // Acceleration are multiplied by the 0.02 s step, the other two are not. For x that gives 4 /
    // 2 * 0.02 = 0.04, 4 / 2 = 2, 4, and 4 * 0.02 = 0.08. The inertia is 2 * (1 + 1) / 12 = 1/3,
    // so a torque of 1 counts three times where inertia applies.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f, 3.0f * 0.02f},
        {ForceMode::Impulse, 2.0f, 3.0f},
        {ForceMode::VelocityChange, 4.0f, 1.0f},
        {ForceMode::Acceleration, 0.08f, 0.02f},
    };
    for (const Case& c : cases) {
        World w;
        w.addSystem(std::make_unique<PhysicsWorld>());
        Object& o = w.create("body");
        o.addComponent<BoxCollider>();
        auto& rb = o.addComponent<Rigidbody>();
        rb.mass = 2.0f;
        rb.useGravity = false;
        // Angular drag would damp the spin within the same step and spoil the expected values.
        rb.angularDrag = 0.0f;
        rb.addForce({4, 0, 0}, c.mode);
        rb.addTorque({0, 0, 1}, c.mode);
        EXPECT_EQ(rb.velocity(), Vec3(0)) << "nothing moves before the step";
        w.frame(World::kFixedStep);
        EXPECT_NEAR(rb.velocity().x, c.linear, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(rb.angularVelocity().z, c.angular, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    }
}

TEST_F(RigidbodyTest, RelativeForcesUseTheBodysOwnAxes) {
    Rigidbody& rb = floating();
    rb.transform().setEulerAngles({0, 90, 0}); // forward is world +x
    rb.addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    rb.addRelativeTorque({1, 0, 0}, ForceMode::VelocityChange); // own right is world -z
    // The floating body has no gravity and no angular drag, so one step shows the requested
    // changes unaltered.
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-5f);
    EXPECT_NEAR(rb.angularVelocity().z, -1.0f, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxesAndChangeAtRunTime) {
    Rigidbody& rb = floating();
    rb.constraints = FreezePositionX | FreezeRotationX | FreezeRotationY;
    for (int i = 0; i < 20; ++i) {
        rb.addForce({3, 3, 3});
        rb.addTorque({1, 1, 1});
        // A push along z applied 1 m above the origin gives a torque of 5 about x, an axis that is
        // frozen. The spin must be held back whether it comes from a torque or from an off-centre
        // force.
        rb.addForceAtPosition({0, 0, 5}, rb.transform().position() + Vec3(0, 1, 0));
        steps(1);
    }
    // Compared exactly, since a frozen axis must stay at zero and not merely near it; a small leak
    // each step would add up to drift.
    EXPECT_EQ(rb.velocity().x, 0.0f);
    EXPECT_GT(rb.velocity().y, 0.1f);
    EXPECT_EQ(rb.angularVelocity().x, 0.0f);
    EXPECT_EQ(rb.angularVelocity().y, 0.0f);
    EXPECT_GT(std::fabs(rb.angularVelocity().z), 0.1f);
    EXPECT_EQ(rb.transform().position().x, 0.0f);
    Vec3 forward = rb.transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << "only turned about z, which leaves +z alone";

    // The body is still moving in y and z and spinning about z here, so new constraints must also
    // remove the motion it already has.
    rb.constraints = FreezeAll;
    steps(1);
    EXPECT_EQ(rb.velocity(), Vec3(0));
    EXPECT_EQ(rb.angularVelocity(), Vec3(0));
}

TEST_F(RigidbodyTest, CentreOfMassDecidesWhereAForceTurnsTheBody) {
    Rigidbody& rb = floating();
    rb.transform().object().addComponent<BoxCollider>();
    rb.addForceAtPosition({1, 0, 0}, rb.worldCenterOfMass(), ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-6f) << "a push through the centre does not turn";

    // Clears what the first push left, so the next readings come from the second push alone.
    rb.setVelocity(Vec3(0));
    rb.setAngularVelocity(Vec3(0));
    rb.setCenterOfMass({0, -1, 0});
    // Lets the new centre of mass take effect before the push that depends on it.
    steps(1);
    EXPECT_NEAR(rb.worldCenterOfMass().y, rb.transform().position().y - 1.0f, 1e-5f);
    Vec3 before = rb.transform().position();
    // The origin is now 1 m above the centre of mass, so the torque is (0, 1, 0) x (1, 0, 0) = (0,
    // 0, -1): a turn about negative z.
    rb.addForceAtPosition({1, 0, 0}, rb.transform().position(), ForceMode::Impulse);
    steps(1);
    EXPECT_LT(rb.angularVelocity().z, -0.1f) << "a push above the centre tips the body over";
    // The object turns about its centre of mass, so its origin moves by more than the push alone.
    EXPECT_NE(rb.transform().position(), before);
}

TEST_F(RigidbodyTest, AutomaticCentreOfMassFollowsTheColliders) {
    Object& o = world.create("body");
    Object& part = world.create("part", &o.transform());
    // The only collider is on a child 2 m along x, so the automatic centre lies there and not at
    // the object's own origin.
    part.transform().setLocalPosition({2, 0, 0});
    part.addComponent<BoxCollider>();
    auto& rb = o.addComponent<Rigidbody>();
    rb.useGravity = false;
    steps(1);
    EXPECT_NEAR(rb.centerOfMass().x, 2.0f, 1e-5f);
    // A centre set by hand overrides the computed one through later steps until resetCenterOfMass
    // hands it back to the colliders.
    rb.setCenterOfMass({0.5f, 0, 0});
    steps(1);
    EXPECT_NEAR(rb.centerOfMass().x, 0.5f, 1e-6f) << "a set centre of mass stays";
    rb.resetCenterOfMass();
    steps(1);
    EXPECT_NEAR(rb.centerOfMass().x, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndPushOthers) {
    ground();
    Object& pushed = box("pushed", {0, 0.5f, 0});
    Object& car = world.create("car");
    // Its underside is at y = 0.1, clear of the ground, so only the pushed box touches it.
    car.transform().setPosition({-3, 0.6f, 0});
    car.addComponent<BoxCollider>();
    auto& carBody = car.addComponent<Rigidbody>();
    carBody.isKinematic = true;
    for (int i = 0; i < 75; ++i) {
        // The body's velocity comes from these moves: 0.04 m in 0.02 s is 2 m/s. After 75 steps
        // the car is at x = 0 with its front face at 0.5, so the box must have been shoved ahead.
        car.transform().translate({0.04f, 0, 0}, Space::World); // 2 m/s
        steps(1);
    }
    EXPECT_NEAR(car.transform().position().x, 0.0f, 1e-4f) << "a kinematic body goes only where it is put";
    EXPECT_NEAR(carBody.velocity().x, 2.0f, 0.05f);
    EXPECT_GT(pushed.transform().position().x, 0.5f);
}

TEST_F(RigidbodyTest, KinematicSwitchesAtRunTime) {
    Object& b = box("box", {0, 10, 0});
    auto& rb = *b.getComponent<Rigidbody>();
    steps(10);
    float y = b.transform().position().y;
    rb.isKinematic = true;
    steps(10);
    EXPECT_EQ(b.transform().position().y, y);
    rb.isKinematic = false;
    steps(10);
    // Ten steps from rest already drop the box by about 0.22 m, so this holds whether or not the
    // speed from before the switch comes back.
    EXPECT_LT(b.transform().position().y, y - 0.05f);
}

TEST_F(RigidbodyTest, MovePositionAndRotationTakeEffectAtTheNextStep) {
    Rigidbody& rb = floating();
    rb.movePosition({1, 2, 3});
    rb.moveRotation(quatFromEuler({0, 90, 0}));
    EXPECT_EQ(rb.transform().position(), Vec3(0));
    steps(1);
    EXPECT_NEAR(glm::length(rb.transform().position() - Vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(rb.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(RigidbodyTest, BodiesAddedAndRemovedAtRunTime) {
    ground();
    Object& crate = world.create("crate");
    crate.transform().setPosition({0, 3, 0});
    crate.addComponent<BoxCollider>();
    steps(20);
    EXPECT_EQ(crate.transform().position().y, 3.0f) << "a collider alone is static";

    auto& rb = crate.addComponent<Rigidbody>();
    steps(20);
    EXPECT_LT(crate.transform().position().y, 2.5f);

    world.destroy(rb);
    // The height is read after this step and then compared exactly, so the crate must not move at
    // all once its body is gone.
    steps(1);
    float y = crate.transform().position().y;
    // Both boxes have edge 1, so the new one comes to rest 0.5 + 0.5 = 1 m above the crate's
    // centre, provided the crate still works as a static collider.
    Object& onTop = box("onTop", {0, y + 2.0f, 0});
    steps(100);
    EXPECT_EQ(crate.transform().position().y, y) << "without its body the crate is static again";
    EXPECT_NEAR(onTop.transform().position().y, y + 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, CompoundBodyRestsOnItsChildCollidersWithLossyScale) {
    ground();
    Object& o = world.create("cart");
    o.transform().setPosition({0, 3, 0});
    o.transform().setLocalScale(Vec3(2));
    // Scaling puts the legs 2 m to either side of the origin, a wide stand on which the cart can
    // rest level.
    for (float x : {-1.0f, 1.0f}) {
        Object& leg = world.create("leg", &o.transform());
        leg.transform().setLocalPosition({x, -0.5f, 0});
        leg.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    }
    auto& rb = o.addComponent<Rigidbody>();
    steps(150);
    // Legs 1 m tall after scaling, centred 1 m below the origin: the origin rests 1.5 m up, level.
    EXPECT_NEAR(o.transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 0.05f);
    EXPECT_NEAR(o.transform().up().y, 1.0f, 1e-3f);
}

} // namespace
} // namespace ks::test
