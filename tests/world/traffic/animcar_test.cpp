/*
 * Drives a car by an animation clip and checks when it runs or freezes according to its distance
 * from the bike. The bike is looked up after 0.7 s and the first distance check comes at 2 s, so
 * the tests place the bike before that check and read `isgoing` just after it. A frozen car has
 * its animator disabled, while its wheels go on turning.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "game/world/traffic/animcar.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// A car driven by a 10 s clip along x from (0, 0, 20) to (100, 0, 20), its five children a body and
/// four wheels.
struct AnimScene : WorldFixture {
    animcar* c = nullptr;
    explicit AnimScene(float startAt = 0.0f) {
        load([this, startAt](World& w) {
            Object& o = w.create("animcar");
            // The order matters: child 0 is the body and 1 to 4 are the wheels.
            for (const char* part : {"body", "wheel", "wheel", "wheel", "wheel"})
                w.create(part, &o.transform());
            // The clip covers 100 units in 10 s, so x grows by 10 a second.
            auto clip =
                ClipBuilder("drive").position("", 0.0f, {0, 0, 20}).position("", 10.0f, {100, 0, 20}).build();
            o.addComponent<Animator>().addState("drive", clip);
            c = &o.addComponent<animcar>();
            c->animationstartposition = startAt;
        });
    }
    Animator& animator() { return *c->object().getComponent<Animator>(); }
    float x() { return c->transform().position().x; }
};

} // namespace

TEST(Animcar, StartsItsClipAtTheScenesFraction) {
    AnimScene s(0.5f);
    s.frame();
    // Fraction 0.5 is 5 s into the clip, x = 50; the tolerance of 1 allows a tenth of a second of
    // driving.
    EXPECT_NEAR(s.x(), 50.0f, 1.0f);
}

TEST(Animcar, RunsWithin150OfTheBikeAndFreezesAtOrBeyondIt) {
    struct Case {
        float away;
        int going;
    };
    for (Case k : {Case{20.0f, 1}, Case{149.0f, 1}, Case{150.0f, 0}, Case{400.0f, 0}}) {
        AnimScene s;
        s.run(1.0f); // the bike is known after 0.7 s
        // Measured from where the car stands at the first check, 2 s after start.
        float carX = s.x() + 10.0f;
        // The bike is set off sideways only, so the distance is `away`. An error of 1 in the
        // predicted x hardly matters: at 149 it gives 149.003.
        s.moveBike({carX, 0.0f, 20.0f + k.away});
        s.run(1.05f);
        EXPECT_EQ(s.c->isgoing, k.going) << k.away;
        EXPECT_EQ(s.animator().enabled(), k.going == 1) << k.away;
    }
}

TEST(Animcar, FrozenItStandsWhileItsWheelsTurn) {
    AnimScene s;
    s.moveBike({0, 0, 500});
    s.run(2.05f);
    ASSERT_EQ(s.c->isgoing, 0);
    float x = s.x();
    Quat wheel = s.c->transform().child(4).localRotation();
    s.run(1.0f);
    EXPECT_FLOAT_EQ(s.x(), x);
    EXPECT_NE(s.c->transform().child(4).localRotation(), wheel);
}

TEST(Animcar, ALostBikeIsFoundAgainAndTheLastDistanceCounts) {
    AnimScene s;
    s.run(2.05f);
    ASSERT_EQ(s.c->isgoing, 1);
    float last = s.c->distancee;
    s.world.destroy(*s.bike);
    s.run(3.0f);
    // With no bike to measure, the old distance stays and keeps the car running.
    EXPECT_FLOAT_EQ(s.c->distancee, last);
    EXPECT_EQ(s.c->isgoing, 1);
    s.makeBike({0, 0, 900});
    s.run(3.0f);
    EXPECT_EQ(s.c->isgoing, 0) << "the new bike, far away, freezes it";
}

TEST(Animcar, TheSecondLookUpPausesTheChecksFor1_7s) {
    AnimScene s;
    s.run(2.05f);
    s.c->findparts2();
    EXPECT_EQ(s.c->ready2, 0);
    EXPECT_EQ(s.c->isgoing, 0);
    // 1.6 s is just short of the pause and the next 0.2 s passes it.
    s.run(1.6f);
    EXPECT_EQ(s.c->ready2, 0);
    s.run(0.2f);
    EXPECT_EQ(s.c->ready2, 1);
}
