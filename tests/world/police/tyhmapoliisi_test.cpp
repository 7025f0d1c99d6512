/*
 * Puts a police object and a helmet into a small world, lets simulated time pass, then reads the
 * facing, the body's velocity and the rider's fall count. The component acts only after about a
 * second, so the tests run past that point, and one also stops short of it to prove the wait.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/world/police/tyhmapoliisi.h"
#include "tests/support/log_capture.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// The simple police floating at the origin facing +z, and the rider's "helmet" at `helmetAt`.
struct FootPolice : WorldFixture {
    tyhmapoliisi* cop = nullptr;
    Object* helmet = nullptr;
    // A kinematic body takes no push from forces, so the distance to the helmet keeps the value a
    // boundary test chose.
    explicit FootPolice(Vec3 helmetAt, bool kinematic = false) {
        load([this, helmetAt, kinematic](World& w) {
            helmet = &w.create("helmet");
            helmet->transform().setPosition(helmetAt);
            Object& o = w.create("footpolice");
            o.addComponent<BoxCollider>().size = Vec3(0.5f, 1.8f, 0.4f);
            auto& body = o.addComponent<Rigidbody>();
            body.mass = 80.0f;
            body.useGravity = false;
            body.isKinematic = kinematic;
            cop = &o.addComponent<tyhmapoliisi>();
        });
    }
    Rigidbody& body() { return cop->object().requireComponent<Rigidbody>(); }
};

} // namespace

TEST(Tyhmapoliisi, WithinReachItTurnsToTheRiderAndRunsAtIt) {
    struct Case {
        float x;
        bool pursues;
    };
    for (Case k : {Case{50.0f, true}, Case{99.0f, true}, Case{100.0f, false}, Case{140.0f, false}}) {
        FootPolice s({k.x, 5.0f, 0.0f});
        s.run(1.5f);
        EXPECT_EQ(s.cop->ready, 1);
        Vec3 facing = s.cop->transform().forward();
        EXPECT_EQ(facing.x > 0.5f, k.pursues) << k.x;
        // The helmet hangs 5 higher, so at x = 50 a look straight at it would give y near 0.1, far
        // outside this tolerance.
        EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "the aim point is at its own height";
        EXPECT_EQ(s.body().velocity().x > 1.0f, k.pursues) << k.x;
    }
}

TEST(Tyhmapoliisi, TheRiderFallsUnder3) {
    for (float d : {3.0f, 2.9f}) {
        FootPolice s({d, 0.0f, 0.0f}, true);
        s.run(1.2f);
        EXPECT_EQ(s.rider->falls > 0, d < 3.0f) << d;
    }
}

TEST(Tyhmapoliisi, InactiveForItsFirstSecondAndIdleWithoutAHelmet) {
    FootPolice s({2.0f, 0.0f, 0.0f}, true);
    s.run(0.9f);
    EXPECT_EQ(s.rider->falls, 0);
    // The helmet goes at 0.9 s, before the component wakes, so waking without one must cause
    // neither a fall nor an error.
    s.world.destroy(*s.helmet);
    LogCapture log;
    s.run(1.0f);
    EXPECT_EQ(s.rider->falls, 0);
    EXPECT_TRUE(log.errors().empty());
}
