/*
 * Drops a jointed passenger onto a ground object and follows what its first collision sets off:
 * joints cut, masses changed, a record played, and the passenger parented to the ground. The scene
 * constructor takes the ground's name, because the component treats "Bottom" and "Bottom2" as
 * alternatives. Both tests step frame by frame until `kerran` becomes 1, then check the result;
 * the second goes on until the passenger is removed.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/spring_joint2d.h"
#include "game/world/props/kyytilainen.h"
#include "tests/support/log_capture.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The body is dynamic unless told otherwise; the bike and its rear wheel are made kinematic so
// that they hang in the air without falling.
Rigidbody2D& body2d(World& w, const char* name, Vec3 at, Vec2 size, BodyType2D type = BodyType2D::Dynamic) {
    Object& o = w.create(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>().size = size;
    auto& b = o.addComponent<Rigidbody2D>();
    b.bodyType = type;
    return b;
}

/// The two-dimensional bike "mopo" held in the air with its rear wheel; the passenger "katumies2" on
/// it by a spring and a hinge, a lamp on it by a hinge; the passenger's feet on the ground
/// (named `ground`).
struct PillionScene : WorldFixture {
    kyytilainen* passenger = nullptr;
    Rigidbody2D* rear = nullptr;
    Object* ground = nullptr;
    explicit PillionScene(const char* groundName) {
        load(
            [this, groundName](World& w) {
                Rigidbody2D& bike = body2d(w, "mopo", {0, 3, 0}, {2, 0.5f}, BodyType2D::Kinematic);
                rear = &body2d(w, "takarengas", {-1, 2.5f, 0}, {0.6f, 0.6f}, BodyType2D::Kinematic);
                // The box is 1 high, so its feet are at 0.98 - 0.5 = 0.48, while the ground's top
                // is at 0.5. This overlap of 0.02 brings the first collision at once.
                Rigidbody2D& rider = body2d(w, "katumies2", {0, 0.98f, 0}, {0.5f, 1.0f});
                Rigidbody2D& lamp = body2d(w, "lamp", {1, 3.5f, 0}, {0.2f, 0.2f});
                // The joints sit on the bike and point at the passenger, so they have to be found
                // through the bike and told apart by their connected body. The lamp's hinge is
                // there to show that a joint to another body survives.
                bike.object().addComponent<SpringJoint2D>().connectedBody = rider;
                bike.object().addComponent<HingeJoint2D>().connectedBody = rider;
                bike.object().addComponent<HingeJoint2D>().connectedBody = lamp;
                passenger = &rider.object().addComponent<kyytilainen>();
                ground = &w.create(groundName);
                ground->transform().setPosition({0, 0, 0});
                ground->addComponent<BoxCollider2D>().size = Vec2(50, 1);
            },
            Vec3(0), false);
    }
    // Counts the bike's joints whose connected body has the given name. A joint with no connected
    // body left counts as none.
    int jointsTo(const char* name) {
        int n = 0;
        for (const auto& c : world.require("mopo").components())
            if (auto* j = dynamic_cast<Joint2D*>(c.get()); j && !j->object().doomed())
                if (Rigidbody2D* other = j->connectedBody.peek(); other && other->object().name() == name)
                    ++n;
        return n;
    }
};

} // namespace

TEST(Kyytilainen, ItsFirstCollisionTakesThePassengerOffTheBike) {
    PillionScene s("Bottom");
    ASSERT_EQ(s.jointsTo("katumies2"), 2);
    // Stops at the first collision, or after 120 frames so that a missed contact fails the
    // assertion below.
    for (int i = 0; i < 120 && s.passenger->kerran == 0; ++i)
        s.frame();
    ASSERT_EQ(s.passenger->kerran, 1) << "the passenger touched the ground";
    // One more frame lets removals requested during the collision take effect before the joints
    // are counted.
    s.frame();
    EXPECT_EQ(s.board->records, 1);
    EXPECT_EQ(s.jointsTo("katumies2"), 0);
    EXPECT_EQ(s.jointsTo("lamp"), 1) << "only the passenger's links go";
    auto& own = s.passenger->object().requireComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(own.gravityScale, 3.0f);
    EXPECT_FLOAT_EQ(own.mass, 3.0f);
    // No joint links the rear wheel to the passenger, yet its mass changes too.
    EXPECT_FLOAT_EQ(s.rear->mass, 3.0f);
    EXPECT_EQ(s.passenger->transform().parent(), &s.ground->transform());
}

TEST(Kyytilainen, WithoutBottomItLiesUnderBottom2AndIsGoneOnThe101stStep) {
    PillionScene s("Bottom2");
    // Capturing starts before the collision, so an error about the absent "Bottom" would be seen.
    LogCapture log;
    for (int i = 0; i < 120 && s.passenger->kerran == 0; ++i)
        s.frame();
    ASSERT_EQ(s.passenger->kerran, 1);
    EXPECT_EQ(s.passenger->transform().parent(), &s.ground->transform());
    EXPECT_TRUE(log.errors().empty());
    // Count whole fixed steps from here: a second touch changes nothing.
    float at = s.passenger->mytime;
    Object& rider = s.passenger->object();
    // `mytime` counts fixed steps, so this loop ends with the passenger at step 100, its last one
    // alive.
    while (s.passenger->mytime < 100.0f)
        s.frame();
    EXPECT_EQ(s.board->records, 1) << "later collisions do nothing";
    EXPECT_GT(s.passenger->mytime, at);
    EXPECT_FALSE(rider.doomed()) << "100 steps: still there";
    // The plain reference must not be used once the object is destroyed; the handle can still be
    // asked whether it is alive.
    Handle<Object> gone(rider);
    while (gone.alive())
        s.frame();
    EXPECT_EQ(s.world.find("katumies2"), nullptr);
}
