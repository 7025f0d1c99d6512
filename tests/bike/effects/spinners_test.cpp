/*
 * Runs small rotating components for a set number of frames and compares the resulting local
 * rotation with one worked out by quaternion multiplication. The table test tells turning per
 * frame from turning per fixed step by running each component at two frame rates. The other two
 * tests cover the component that turns the children of its object instead of the object itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/transform.h"
#include "game/bike/effects/pyorii.h"
#include "game/bike/effects/pyoriirengas.h"
#include "game/bike/effects/pyorittaa.h"
#include "game/bike/effects/testirotatee.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// Degrees between two rotations.
float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can push the dot product
    // just above 1, where acos returns NaN, so it is capped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
}

// A rotation of `degrees` about an own axis, applied to a start pose, after a given run of frames.
TEST(spinners, EachTurnsAtItsRateAboutItsOwnAxis) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        Vec3 axis;
        float frameDelta;
        int frames;
        float degrees;
    };
    // A 0.04 s frame holds two fixed steps, so two such frames turn pyorittaa by 2 x 2 x 50 = 200
    // degrees, while three frames of 0.02 s give 3 x 50 = 150.
    const Case cases[] = {
        // Per frame: 1 degree each frame whatever the frame time.
        {"pyorii 60 fps", [](Object& o) { o.addComponent<pyorii>(); }, kForward, 1.0f / 60.0f, 30, 30.0f},
        {"pyorii 120 fps", [](Object& o) { o.addComponent<pyorii>(); }, kForward, 1.0f / 120.0f, 30, 30.0f},
        // Per fixed step: 50 and 1 degrees each 0.02 s whatever the frame rate.
        {"pyorittaa 50 fps", [](Object& o) { o.addComponent<pyorittaa>(); }, kRight, 0.02f, 3, 150.0f},
        {"pyorittaa 25 fps", [](Object& o) { o.addComponent<pyorittaa>(); }, kRight, 0.04f, 2, 200.0f},
        {"testirotatee 50 fps", [](Object& o) { o.addComponent<testirotatee>(); }, kUp, 0.02f, 40, 40.0f},
        {"testirotatee 25 fps", [](Object& o) { o.addComponent<testirotatee>(); }, kUp, 0.04f, 20, 40.0f},
    };
    // A tilted start pose tells the object's own axes from its parent's. Multiplying the turn on
    // the right, as done for the expected value, applies it about the own axis; from an unrotated
    // start both would look alike.
    const Quat startPose = quatFromEuler(Vec3(20, 30, 40));
    for (const Case& c : cases) {
        World world;
        Object* o = nullptr;
        world.build([&] {
            o = &world.create(c.name);
            o->transform().setLocalRotation(startPose);
            c.add(*o);
        });
        for (int i = 0; i < c.frames; ++i)
            world.frame(c.frameDelta);
        Quat expected = startPose * angleAxis(c.degrees, c.axis);
        EXPECT_LT(angleBetween(o->transform().localRotation(), expected), 0.05f) << c.name;
    }
}

TEST(spinners, WheelSpinnerTurnsItsFirstThreeChildrenOnly) {
    World world;
    Object* hub = nullptr;
    world.build([&] {
        hub = &world.create("pyoriirengas");
        for (int i = 0; i < 4; ++i)
            world.create("rengas", &hub->transform());
        hub->addComponent<pyoriirengas>();
    });
    for (int i = 0; i < 5; ++i)
        world.frame(1.0f / 60.0f);
    // Built up turn by turn because rotations about different axes don't simply add: five turns of
    // (10, 0, 10) are not one of (50, 0, 50).
    Quat fivePerFrame = Quat(1, 0, 0, 0);
    for (int i = 0; i < 5; ++i)
        fivePerFrame = fivePerFrame * quatFromEuler(Vec3(10, 0, 10));
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(angleBetween(hub->transform().child(i).localRotation(), fivePerFrame), 0.05f)
            << "child " << i;
    // The fourth child, like the hub, must keep the identity rotation it was created with.
    EXPECT_LT(angleBetween(hub->transform().child(3).localRotation(), Quat(1, 0, 0, 0)), 1e-3f);
    EXPECT_LT(angleBetween(hub->transform().localRotation(), Quat(1, 0, 0, 0)), 1e-3f) << "the hub stays";
}

TEST(spinners, WheelSpinnerWithFewerChildrenTurnsThoseItHas) {
    LogLines log;
    World world;
    Object* hub = nullptr;
    world.build([&] {
        hub = &world.create("pyoriirengas");
        world.create("rengas", &hub->transform());
        hub->addComponent<pyoriirengas>();
    });
    world.frame(1.0f / 60.0f);
    EXPECT_LT(angleBetween(hub->transform().child(0).localRotation(), quatFromEuler(Vec3(10, 0, 10))), 0.05f);
    // With one child, the second and third are passed over without a logged failure.
    EXPECT_EQ(log.count("failed"), 0);
}

} // namespace
