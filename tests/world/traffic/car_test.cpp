/*
 * Checks a car that slides at constant speed beside the course, jumps ahead when the bike has left
 * it behind, and reports once per pass that it is near. It stands still until it has looked up the
 * bike at 1 s, so the tests run 1.1 s before they move the bike. They then read the car's position
 * and step one frame to see a single decision.
 */
#include <gtest/gtest.h>

#include "game/world/traffic/car.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// A sliding car at (100, 0.5, 5) facing along the course (its right axis is world +x).
struct SliderScene : WorldFixture {
    car* c = nullptr;
    explicit SliderScene(Vec3 bikeAt = Vec3(0)) {
        load(
            [this](World& w) {
                Object& o = w.create("car");
                o.transform().setPosition({100.0f, 0.5f, 5.0f});
                c = &o.addComponent<car>();
            },
            bikeAt);
    }
    Vec3 at() const { return c->transform().position(); }
};

} // namespace

TEST(Car, StandsUntilItKnowsTheBikeThenSlidesAlongItsRightAxisAt25PerSecond) {
    SliderScene s;
    s.run(0.9f);
    EXPECT_FLOAT_EQ(s.at().x, 100.0f) << "no bike known before 1 s";
    s.run(0.2f);
    ASSERT_EQ(s.c->ready, 1);
    float x = s.at().x;
    s.run(2.0f);
    // Two seconds at 25 give 50; the tolerance is a little more than one frame's slide of 0.42.
    EXPECT_NEAR(s.at().x - x, 50.0f, 0.5f);
    EXPECT_FLOAT_EQ(s.at().y, 0.5f);
    EXPECT_FLOAT_EQ(s.at().z, 5.0f);
}

TEST(Car, JumpsAheadOnlyWhenTheBikeIsMoreThan20Past) {
    struct Case {
        float past;
        bool jumps;
    };
    for (Case k : {Case{19.0f, false}, Case{20.0f, false}, Case{20.5f, true}, Case{300.0f, true}}) {
        SliderScene s;
        s.run(1.1f);
        // Read before the frame, because the bike's lead is measured from here.
        float carX = s.at().x;
        s.moveBike({carX + k.past, 0.0f, 0.0f});
        s.frame();
        float step = car::kSpeed / 60.0f;
        if (k.jumps)
            EXPECT_NEAR(s.at().x, carX + k.past + car::kAhead + step, 0.01f) << k.past;
        else
            EXPECT_NEAR(s.at().x, carX + step, 0.01f) << k.past;
        EXPECT_FLOAT_EQ(s.at().y, 0.5f);
        EXPECT_FLOAT_EQ(s.at().z, 5.0f);
    }
}

TEST(Car, SaysItIsNearOncePerPassAndAgainAfterItJumped) {
    // The bike is 3 to the side, so the distance stays within 5 until the car is 4 further along,
    // about ten frames.
    SliderScene s({100.0f, 0.5f, 2.0f});
    s.run(1.1f);
    // The car slides past the bike's side: within 5 for several frames, one message.
    s.run(0.5f);
    EXPECT_EQ(s.near->nears, 1);
    EXPECT_EQ(s.c->sent, 1);
    s.moveBike({s.at().x + 25.0f, 0.5f, 2.0f}); // passed: the car jumps 350 ahead
    s.frame();
    // The jump clears `sent`, which is what allows a message on the next pass.
    EXPECT_EQ(s.c->sent, 0);
    s.moveBike({s.at().x + 1.0f, 0.5f, 2.0f});
    s.frame();
    EXPECT_EQ(s.near->nears, 2) << "a new pass, a new message";
}

TEST(Car, WithoutTheBikeItStandsAndNothingFails) {
    SliderScene s;
    s.run(1.1f);
    s.world.destroy(*s.bike);
    // The car may not slide on without a bike; the position is taken after this second and must
    // hold for another.
    s.run(1.0f);
    float x = s.at().x;
    s.run(1.0f);
    EXPECT_FLOAT_EQ(s.at().x, x) << "the bike is looked up once";
}
