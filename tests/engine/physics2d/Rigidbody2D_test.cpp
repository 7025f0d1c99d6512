/*
 * Checks how a 2D body and its object's transform drive each other, and how mass, gravity, force,
 * type and the active state shape the motion. The tests write fields or the transform, step the
 * world, and read back position and velocity. Expected values follow from a fixed step of 0.02 s,
 * so 50 steps are one second. The last test runs a whole pile twice and compares the resulting
 * poses bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/engine/physics2d/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Physics2DScene;

TEST(Rigidbody2D, FallsUnderGravityAndComesToRestOnTheGround) {
    Physics2DScene s;
    s.ground();
    Object& crate = s.box("crate", {0.0f, 5.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    // Repeats the position with a depth of 3, because the box helper places objects at z = 0 and a
    // depth reset to zero would go unnoticed there.
    crate.transform().setPosition(Vec3(0.0f, 5.0f, 3.0f));
    auto& rb = crate.requireComponent<Rigidbody2D>();
    // After 0.2 s the speed should be about -1.96 m/s, well past the -1 asked for.
    s.steps(10);
    EXPECT_LT(crate.transform().position().y, 5.0f);
    EXPECT_LT(rb.velocity().y, -1.0f);
    s.steps(200);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(crate.transform().position().z, 3.0f) << "z is not the physics' business";
}

TEST(Rigidbody2D, RestingBodyMovedByItsTransformFallsAgain) {
    Physics2DScene s;
    s.ground();
    Object& crate = s.box("crate", {0.0f, 0.5f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    s.steps(200); // long enough to fall asleep
    crate.transform().setPosition(Vec3(3.0f, 5.0f, 0.0f));
    // A single step shows which side wins: the new transform has to move the sleeping body and
    // wake it, and must not be overwritten with the old pose.
    s.steps(1);
    EXPECT_NEAR(crate.transform().position().x, 3.0f, 1e-4f);
    s.steps(20);
    EXPECT_LT(crate.transform().position().y, 4.5f);
}

// The stages build on each other, each starting from the position the one before left behind.
TEST(Rigidbody2D, BodyTypeSwitchesAtRunTime) {
    Physics2DScene s;
    Object& o = s.box("light", {0.0f, 10.0f}, {0.2f, 0.2f}, BodyType2D::Kinematic);
    auto& rb = o.requireComponent<Rigidbody2D>();
    s.steps(25);
    EXPECT_FLOAT_EQ(o.transform().position().y, 10.0f) << "kinematic bodies ignore gravity";

    o.transform().setPosition(Vec3(4.0f, 8.0f, 0.0f));
    s.steps(1);
    EXPECT_FLOAT_EQ(o.transform().position().x, 4.0f) << "kinematic bodies follow their transform";
    EXPECT_FLOAT_EQ(o.transform().position().y, 8.0f);

    rb.bodyType = BodyType2D::Dynamic;
    // Half a second of falling from y = 8 covers about 1.2 m, which passes the 7.0 mark.
    s.steps(25);
    EXPECT_LT(o.transform().position().y, 7.0f);

    rb.bodyType = BodyType2D::Static;
    // Lets the switch to static take effect before the height is stored; the body was falling at
    // nearly 5 m/s until then.
    s.steps(1);
    float y = o.transform().position().y;
    s.steps(25);
    EXPECT_FLOAT_EQ(o.transform().position().y, y);
    EXPECT_EQ(rb.velocity(), Vec2(0.0f));
}

TEST(Rigidbody2D, KinematicVelocityMovesItWithoutGravity) {
    Physics2DScene s;
    Object& o = s.box("car", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Kinematic);
    o.requireComponent<Rigidbody2D>().setVelocity({2.0f, 0.0f});
    // 2 m/s over 50 * 0.02 s makes 2 m.
    s.steps(50);
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 0.0f);
}

TEST(Rigidbody2D, MassAndGravityScaleShapeTheMotion) {
    struct Case {
        float mass;
        float gravityScale;
        Vec2 force;
        // Force / mass * 0.02 for the forces: 10 / 2 * 0.02 = 0.1. For gravity the mass drops out,
        // leaving 9.81 * scale * 0.02.
        Vec2 velocityAfterOneStep;
    };
    const Case cases[] = {
        {1.0f, 0.0f, {10.0f, 0.0f}, {0.2f, 0.0f}},
        {2.0f, 0.0f, {10.0f, 0.0f}, {0.1f, 0.0f}},
        {5.0f, 1.0f, {0.0f, 0.0f}, {0.0f, -9.81f * 0.02f}},
        {5.0f, 3.0f, {0.0f, 0.0f}, {0.0f, -3.0f * 9.81f * 0.02f}},
    };
    for (const Case& c : cases) {
        Physics2DScene s;
        // A big collider: the mass set on the body counts, not the collider's area.
        Object& o = s.box("b", {0.0f, 0.0f}, {3.0f, 3.0f}, BodyType2D::Dynamic);
        auto& rb = o.requireComponent<Rigidbody2D>();
        rb.mass = c.mass;
        rb.gravityScale = c.gravityScale;
        // Added before the scene has taken any step, so the force has to be kept until the first
        // one uses it.
        rb.addForce(c.force);
        s.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterOneStep.x, 1e-5f) << "mass " << c.mass;
        EXPECT_NEAR(rb.velocity().y, c.velocityAfterOneStep.y, 1e-5f) << "mass " << c.mass;
        // If the force were still acting, the first case would now read 0.4 instead of 0.2. Only x
        // is compared again, since gravity goes on adding to y.
        s.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterOneStep.x, 1e-5f) << "a force lasts one step";
    }
}

TEST(Rigidbody2D, BadMassIsReportedAndTheLastGoodOneKept) {
    LogCapture logs;
    Physics2DScene s;
    Object& o = s.box("b", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    auto& rb = o.requireComponent<Rigidbody2D>();
    rb.gravityScale = 0.0f;
    rb.mass = 2.0f;
    // Makes 2 the last good mass; without a step here the first bad value would overwrite it
    // before it was ever used.
    s.steps(1);
    for (float bad : {0.0f, -3.0f, NAN}) {
        rb.mass = bad;
        // Clears the speed from the round before, so each bad mass is judged by one step alone: 10
        // / 2 * 0.02 = 0.1.
        rb.setVelocity({0.0f, 0.0f});
        rb.addForce({10.0f, 0.0f});
        s.steps(1);
        EXPECT_NEAR(rb.velocity().x, 0.1f, 1e-5f) << "mass " << bad << " counts as the last good 2";
    }
    // At least one report is asked for, which leaves open how often a bad mass is repeated in the
    // log.
    EXPECT_GE(logs.count("Rigidbody2D on 'b' has mass"), 1);
    EXPECT_TRUE(std::isfinite(o.transform().position().x));
}

TEST(Rigidbody2D, DisabledBodyLeavesTheWorldAndComesBackWhereItsTransformIs) {
    Physics2DScene s;
    Object& o = s.box("b", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    s.steps(10);
    o.setActive(false);
    // Moved while inactive: the body has to take up this position on return and not the one near y
    // = 10 where it was switched off.
    o.transform().setPosition(Vec3(0.0f, 20.0f, 0.0f));
    s.steps(10);
    EXPECT_FLOAT_EQ(o.transform().position().y, 20.0f);
    o.setActive(true);
    s.steps(1);
    EXPECT_LT(o.transform().position().y, 20.0f);
    // One step from y = 20 drops it by a few centimetres at most, so the bound also rules out a
    // return to the old height.
    EXPECT_GT(o.transform().position().y, 19.0f);
}

namespace {

/// Drops a pile of boxes and circles onto the ground and returns every body's pose.
std::vector<float> pileUp() {
    Physics2DScene s;
    s.ground();
    // Staggered positions, growing tilts and different masses make the bodies strike one another
    // off centre, so that small differences in contact order would spread into the final poses.
    for (int i = 0; i < 8; ++i) {
        Object& o = s.box("box" + std::to_string(i), {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i},
                          {1.0f, 0.6f}, BodyType2D::Dynamic);
        o.transform().setEulerAngles(Vec3(0.0f, 0.0f, 17.0f * static_cast<float>(i)));
        s.world.build([&] {
            Object& c = s.world.create("ball" + std::to_string(i));
            c.transform().setPosition(Vec3(-2.0f + 0.5f * i, 3.0f + i, 0.0f));
            c.addComponent<Rigidbody2D>().mass = 0.5f + 0.1f * i;
            c.addComponent<CircleCollider2D>().radius = 0.3f;
        });
    }
    s.steps(300);
    std::vector<float> poses;
    // Includes the ground, so 17 objects give 102 floats. The comparison relies on both runs
    // listing their objects in the same order.
    for (Object* o : s.world.objects()) {
        Vec3 p = o->transform().position();
        Quat q = o->transform().rotation();
        poses.insert(poses.end(), {p.x, p.y, q.w, q.x, q.y, q.z});
    }
    return poses;
}

} // namespace

TEST(Rigidbody2D, SameSceneGivesBitIdenticalResults) {
    std::vector<float> first = pileUp();
    std::vector<float> second = pileUp();
    // Has to stop the test on a mismatch, because memcmp reads as many bytes from the second list
    // as the first one holds.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits and not values: 0.0 and -0.0 count as different, and a NaN with the same bits
    // counts as equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}
