/*
 * Checks how many fixed steps an effect object lives, and that paused time doesn't shorten its
 * life. The tests hold handles to the objects, step the world up to the last step of life and then
 * one further, so a count that is off by one in either direction fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/bike/effects/explosion.h"
#include "game/bike/effects/poistaja.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The explosion and the remover both end their object, children included, on its 201st fixed step.
TEST(lifetimes, ExplosionAndRemoverGoOnThe201stStep) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
    };
    const Case cases[] = {
        {"explosion", [](Object& o) { o.addComponent<explosion>(); }},
        {"poistaja", [](Object& o) { o.addComponent<poistaja>(); }},
    };
    for (const Case& c : cases) {
        World world;
        Object* effect = nullptr;
        Object* spark = nullptr;
        world.build([&] {
            effect = &world.create(c.name);
            spark = &world.create("spark", &effect->transform());
            c.add(*effect);
        });
        // Handles can be tested after the object is gone, while the raw pointers would dangle by
        // then.
        Handle<Object> h(effect), child(spark);
        steps(world, 200);
        EXPECT_TRUE(h) << c.name << " after 200 steps";
        steps(world, 1);
        EXPECT_FALSE(h) << c.name << " after 201 steps";
        EXPECT_FALSE(child) << c.name;
    }
}

TEST(lifetimes, PauseStopsTheCount) {
    World world;
    explosion* e = nullptr;
    world.build([&] { e = &world.create("explosion").addComponent<explosion>(); });
    Handle<Object> h(e->object());
    steps(world, 150);
    world.setTimeScale(0.0f);
    // Ten seconds pass at time scale 0 and must add nothing: 150 steps before and 50 after still
    // make 200, one short of the end.
    world.advance(10.0f);
    world.setTimeScale(1.0f);
    steps(world, 50);
    EXPECT_TRUE(h);
    steps(world, 1);
    EXPECT_FALSE(h);
}

} // namespace
