/*
 * Checks hinge and spring joints between two bodies: the distance or angle they hold, and what
 * happens when the connected body is absent or the joint is destroyed. Joints are set up through
 * plain fields before the first step and are linked by stepping, so each test configures first,
 * steps, and then asks about the link or measures positions. Most of the setups hang a dynamic bob
 * from a kinematic hook, which stays put under the load.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/spring_joint2d.h"
#include "tests/engine/physics2d/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Physics2DScene;

namespace {

/// A kinematic hook at (0, 5) and a 1 kg bob hanging from it, linked by a joint of type J.
template <class J> struct Pendulum {
    // The scene has to be declared first: members are initialised in order, and the two references
    // below are made by calling into it.
    Physics2DScene s;
    Object& hook = s.box("hook", {0.0f, 5.0f}, {0.2f, 0.2f}, BodyType2D::Kinematic);
    Object& bob = s.box("bob", {2.0f, 5.0f}, {0.5f, 0.5f}, BodyType2D::Dynamic);
    J* joint = nullptr;
    // No step is taken here, so a test can still set anchors, limits or distances before the joint
    // is linked.
    Pendulum() {
        s.world.build([&] {
            joint = &bob.addComponent<J>();
            joint->connectedBody = hook.getComponent<Rigidbody2D>();
        });
    }
    // Measures between the two object origins, which equals the joint's length only while both
    // anchor points lie there.
    float length() const {
        return glm::length(Vec2(bob.transform().position()) - Vec2(hook.transform().position()));
    }
};

} // namespace

TEST(HingeJoint2D, SwingsAboutItsPivotAtAFixedDistance) {
    Pendulum<HingeJoint2D> p;
    p.joint->anchor = {-2.0f, 0.0f}; // the pivot sits on the hook
    // The link and the connected anchor are made during a step, so neither could be checked before
    // this one.
    p.s.steps(1);
    EXPECT_TRUE(p.joint->linked());
    EXPECT_NEAR(p.joint->connectedAnchor.x, 0.0f, 1e-5f)
        << "the connected anchor is taken where the pivot is";
    // Starts at the bob's own height. The pivot is at y = 5 and the arm is 2 m long, so the bottom
    // of the arc is at 3.
    float lowest = 5.0f;
    for (int i = 0; i < 100; ++i) {
        p.s.steps(1);
        EXPECT_NEAR(p.length(), 2.0f, 0.02f);
        lowest = std::min(lowest, p.bob.transform().position().y);
    }
    EXPECT_NEAR(lowest, 3.0f, 0.05f) << "it swings down through the bottom of its arc";
}

TEST(HingeJoint2D, LimitsHoldTheAngle) {
    Pendulum<HingeJoint2D> p;
    p.joint->anchor = {-2.0f, 0.0f};
    p.joint->useLimits = true;
    p.joint->lowerAngle = -30.0f;
    // The range is the same on both sides of the starting angle, so the result does not depend on
    // which turning direction counts as positive.
    p.joint->upperAngle = 30.0f;
    p.s.steps(150);
    Vec3 d = p.bob.transform().position() - p.hook.transform().position();
    // The y difference is negated so that hanging lower gives a positive angle: d = (1.73, -1)
    // gives atan2(1, 1.73), or 30 degrees.
    float degreesBelow = glm::degrees(std::atan2(-d.y, d.x));
    EXPECT_NEAR(degreesBelow, 30.0f, 2.0f);
}

TEST(SpringJoint2D, PullsTowardsItsRestLength) {
    struct Case {
        const char* what;
        float frequency;
        float distance;
        float minLength;
        float maxLength;
    };
    const Case cases[] = {
        {"soft spring keeps the bob near 1 m", 2.0f, 1.0f, 0.6f, 2.2f},
        {"rigid rod at frequency 0", 0.0f, 1.5f, 1.48f, 1.52f},
    };
    for (const Case& c : cases) {
        Pendulum<SpringJoint2D> p;
        // Left on, this would replace the distance with the starting gap of 2 m.
        p.joint->autoConfigureDistance = false;
        p.joint->distance = c.distance;
        p.joint->frequency = c.frequency;
        p.joint->dampingRatio = 0.5f;
        // The bob starts 2 m away, beyond the rod's limit of 1.52. These steps give the joint time
        // to pull it in before measuring begins.
        p.s.steps(3);
        // Both start outside the reachable range, so the first measured length replaces them.
        float shortest = 10.0f, longest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            p.s.steps(1);
            shortest = std::min(shortest, p.length());
            longest = std::max(longest, p.length());
        }
        EXPECT_GE(shortest, c.minLength) << c.what;
        EXPECT_LE(longest, c.maxLength) << c.what;
    }
}

TEST(SpringJoint2D, AutoConfiguredDistanceIsTheStartingGap) {
    Pendulum<SpringJoint2D> p;
    p.s.steps(1);
    // The anchors are left alone, so the gap runs from (0, 5) to (2, 5), and linking writes it
    // back into the joint's field.
    EXPECT_NEAR(p.joint->distance, 2.0f, 1e-4f);
}

TEST(Joint2D, ConnectedBodyDestroyedLeavesALooseBodyAndAWarning) {
    LogCapture logs;
    Pendulum<HingeJoint2D> p;
    p.joint->anchor = {-2.0f, 0.0f};
    p.s.steps(20);
    ASSERT_TRUE(p.joint->linked());
    // The hook reference must not be used after this, and so neither must length(). The joint
    // lives on the bob and can still be asked.
    p.s.world.destroy(p.hook);
    p.s.steps(1);
    EXPECT_FALSE(p.joint->linked());
    p.s.steps(100);
    Vec3 at = p.bob.transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_LT(at.y, -5.0f) << "nothing holds it any more";
    EXPECT_EQ(logs.count("HingeJoint2D on 'bob' has no live connected body"), 1);
}

TEST(Joint2D, NeverConnectedLinksNothing) {
    LogCapture logs;
    Physics2DScene s;
    Object& bob = s.box("bob", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    SpringJoint2D* spring = nullptr;
    s.world.build([&] { spring = &bob.addComponent<SpringJoint2D>(); });
    s.steps(10);
    // The connected body was left unset, and that is handled like a destroyed one: no link, and
    // one warning over ten steps.
    EXPECT_FALSE(spring->linked());
    EXPECT_EQ(logs.count("SpringJoint2D on 'bob' has no live connected body"), 1);
}

TEST(Joint2D, JointsFoundByConnectedBodyAndDestroyedLetThePassengerGo) {
    Physics2DScene s;
    Object& bike = s.box("mopo", {0.0f, 5.0f}, {2.0f, 0.5f}, BodyType2D::Kinematic);
    Object& rider = s.box("katumies2", {-3.0f, 6.0f}, {0.4f, 1.0f}, BodyType2D::Dynamic);
    Object& other = s.box("box", {3.0f, 6.0f}, {0.4f, 0.4f}, BodyType2D::Dynamic);
    // Puts the anchor at the passenger's centre. The bike is neither turned nor scaled, so the
    // difference in world positions is also the local anchor: (-3, 1) for the rider.
    auto link = [&]<class J>(J& joint, Object& to) {
        joint.connectedBody = to.getComponent<Rigidbody2D>();
        joint.anchor = Vec2(to.transform().position() - bike.transform().position());
    };
    s.world.build([&] {
        // Two joints of different kinds hold the rider, so it falls only if the loop below finds
        // both through their base type.
        link(bike.addComponent<SpringJoint2D>(), rider);
        link(bike.addComponent<HingeJoint2D>(), rider);
        link(bike.addComponent<HingeJoint2D>(), other);
    });
    s.steps(20);
    float riderY = rider.transform().position().y;
    EXPECT_NEAR(riderY, 6.0f, 0.05f) << "held by the bike";

    for (Joint2D* j : bike.getComponents<Joint2D>())
        if (&j->connectedBody->object() == &rider)
            s.world.destroy(*j);
    s.steps(50);
    EXPECT_LT(rider.transform().position().y, riderY - 1.0f);
    EXPECT_NEAR(other.transform().position().y, 6.0f, 0.05f);
    EXPECT_EQ(bike.getComponents<Joint2D>().size(), 1u);
}
