// The one-shot group spawners and the parked car of three looks.
#include <gtest/gtest.h>

#include <set>

#include "game/world/traffic/randomautot.h"
#include "game/world/traffic/sikalaan.h"
#include "game/world/traffic/tunneliin.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Builds the template's content. Its name differs from both expected names, so "cars" or "pigs"
// must come from the spawner.
Object& group(World& w) {
    Object& g = w.create("group");
    w.create("member", &g.transform());
    return g;
}

} // namespace

TEST(GroupSpawners, ReleaseTheirGroupOnceAtTheirPlaceUnderTheirName) {
    struct Case {
        const char* place;
        const char* name;
        bool cars;
    };
    for (Case k : {Case{"carplace", "cars", true}, Case{"pigplace", "pigs", false}}) {
        // Both spawners are driven through their common base, so the same checks serve both; only
        // the field that holds the template name differs.
        GroupSpawner* spawner = nullptr;
        WorldFixture s([&](World& w) {
            w.registerTemplate("thegroup", group);
            // The place is a separate named object. The spawner is not put there, so a group
            // released at the spawner's own position would fail the check below.
            w.create(k.place).transform().setPosition({300, 1, 5});
            Object& o = w.create("spawner");
            if (k.cars) {
                auto& t = o.addComponent<tunneliin>();
                t.autot = "thegroup";
                spawner = &t;
            } else {
                auto& t = o.addComponent<sikalaan>();
                t.pigsss = "thegroup";
                spawner = &t;
            }
        });
        s.frame();
        // Start-up alone releases nothing; the group waits for a hit.
        EXPECT_EQ(s.world.find(k.name), nullptr);
        spawner->hitnow();
        // The second hit comes in the same frame, so the spawner must already have noted the
        // first.
        spawner->hitnow();
        s.frame();
        int made = 0;
        for (Object* o : s.world.objects())
            made += o->name() == k.name;
        EXPECT_EQ(made, 1) << k.name << ": a second hit does nothing";
        EXPECT_EQ(spawner->hitted, 1);
        EXPECT_EQ(s.world.require(k.name).transform().position(), Vec3(300, 1, 5));
    }
}

TEST(Randomautot, ShowsExactlyOneOfItsThreeLooks) {
    randomautot* r = nullptr;
    WorldFixture s([&](World& w) {
        Object& o = w.create("parked");
        // The looks start hidden, so the one on show was chosen by the component.
        for (int i = 0; i < 3; ++i)
            w.create("look", &o.transform()).setActive(false);
        r = &o.addComponent<randomautot>();
    });
    s.frame();
    auto shown = [&] {
        int on = 0;
        for (int i = 0; i < 3; ++i)
            on += r->transform().child(i).object().activeSelf();
        return on;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(r->transform().child(r->random).object().activeSelf());
    std::set<int> drawn;
    // If the looks are equally likely, 30 draws miss one of them about once in 64,000 runs: 3
    // times (2/3) to the power 30.
    for (int i = 0; i < 30; ++i) {
        r->checknow();
        EXPECT_EQ(shown(), 1);
        drawn.insert(r->random);
    }
    // Comparing the whole set also rules out an index beyond the three looks.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}
