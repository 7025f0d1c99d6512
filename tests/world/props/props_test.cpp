// The small props of the ride world: the scenery variants, the town, the wind turbine and its lamps,
// the pinned object and the time-scale reset.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation.h"
#include "engine/anim/clip_builder.h"
#include "game/world/props/KnockOverSpot.h"
#include "game/world/props/animhiastaja.h"
#include "game/world/props/randomjutut.h"
#include "game/world/props/stopall.h"
#include "game/world/props/townmaster.h"
#include "game/world/props/turbinevarikko.h"
#include "game/world/props/tyontopiste.h"
#include "tests/support/log_capture.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Counts direct children by their own active flag, whatever the state of the holder; each true
// adds 1.
int shown(const Transform& holder) {
    int on = 0;
    for (int i = 0; i < holder.childCount(); ++i)
        on += holder.child(i).object().activeSelf();
    return on;
}

} // namespace

TEST(Randomjutut, ShowsExactlyOneOfSixVariantsAndDrawsAgainOnRequest) {
    randomjutut* r = nullptr;
    WorldFixture s([&](World& w) {
        Object& o = w.create("scenery");
        // All variants start hidden, so one that shows was switched on by the component.
        for (int i = 0; i < 6; ++i)
            w.create("variant", &o.transform()).setActive(false);
        r = &o.addComponent<randomjutut>();
    });
    s.frame();
    EXPECT_EQ(shown(r->transform()), 1);
    // `random` is the child index of the variant on show, which lets the test tie the number to
    // the object.
    EXPECT_TRUE(r->transform().child(r->random).object().activeSelf());
    std::set<int> drawn;
    // If the six are equally likely, 60 draws miss one of them about once in 9,400 runs: 6 times
    // (5/6) to the power 60.
    for (int i = 0; i < 60; ++i) {
        r->checknow();
        EXPECT_EQ(shown(r->transform()), 1);
        drawn.insert(r->random);
    }
    EXPECT_EQ(drawn.size(), 6u);
}

TEST(Randomjutut, TooFewVariantsWarnAndChangeNothing) {
    randomjutut* r = nullptr;
    WorldFixture s([&](World& w) {
        Object& o = w.create("scenery");
        w.create("variant", &o.transform()).setActive(false);
        r = &o.addComponent<randomjutut>();
    });
    LogCapture log;
    s.frame();
    // The start has already tried to draw once, so this is the second attempt, yet the log must
    // hold a single warning for both.
    r->checknow();
    EXPECT_EQ(shown(r->transform()), 0);
    EXPECT_EQ(log.count("variant children"), 1);
    EXPECT_TRUE(log.errors().empty());
}

TEST(Townmaster, TheTownShowsForTrackNumbersUpTo0) {
    struct Case {
        int maa;
        bool town;
    };
    // The values 0 and 1 sit on either side of the border; -1 and 999 show that it is a threshold
    // and not a match on one number.
    for (Case k : {Case{0, true}, Case{-1, true}, Case{1, false}, Case{999, false}}) {
        Object* town = nullptr;
        WorldFixture s([&](World& w) {
            // The preference is stored before the component exists, so it is in place whenever
            // start-up reads it.
            w.prefs().setInt("maa", k.maa);
            Object& o = w.create("townmaster");
            town = &w.create("town", &o.transform());
            town->setActive(false);
            o.addComponent<townmaster>();
        });
        s.frame();
        EXPECT_EQ(town->activeSelf(), k.town) << k.maa;
    }
}

TEST(Animhiastaja, TheTurbineTurnsAtAFifthOfItsClipsSpeed) {
    Animation* anim = nullptr;
    WorldFixture s([&](World& w) {
        Object& o = w.create("rotor");
        anim = &o.addComponent<Animation>();
        // The clip lasts 1 s, so at normal speed it would have played through once by the end of
        // the run.
        anim->addClip(ClipBuilder("Anim_WindTurbine_Play")
                          .euler("", 0.0f, Vec3(0))
                          .euler("", 1.0f, Vec3(0, 0, 90))
                          .wrap(WrapMode::Loop)
                          .build());
        o.addComponent<animhiastaja>();
    });
    s.run(1.0f);
    EXPECT_FLOAT_EQ(anim->state("Anim_WindTurbine_Play")->speed, 0.2f);
    // One second at speed 0.2 brings the clip to 0.2 s, well before it loops, so the time can be
    // compared directly.
    EXPECT_NEAR(anim->state("Anim_WindTurbine_Play")->time, 0.2f, 0.02f);
}

TEST(Turbinevarikko, ShowsItsTwoObjectsWhenAsked) {
    turbinevarikko* t = nullptr;
    WorldFixture s([&](World& w) {
        Object& o = w.create("lamps");
        // Two lamps are expected to light; the third is there to show that the rest stay dark.
        for (int i = 0; i < 3; ++i)
            w.create("lamp", &o.transform()).setActive(false);
        t = &o.addComponent<turbinevarikko>();
    });
    s.frame();
    // Start-up alone must light nothing: the lamps wait for the call.
    EXPECT_EQ(shown(t->transform()), 0);
    t->activatee();
    EXPECT_TRUE(t->transform().child(0).object().activeSelf());
    EXPECT_TRUE(t->transform().child(1).object().activeSelf());
    EXPECT_FALSE(t->transform().child(2).object().activeSelf());
}

TEST(Tyontopiste, HoldsItsObjectAtOnePointUpright) {
    Object* pinned = nullptr;
    WorldFixture s([&](World& w) {
        pinned = &w.create("pushpoint");
        pinned->addComponent<tyontopiste>();
    });
    // The object is displaced after loading, so the next frame has to pull it back.
    pinned->transform().setPosition({40, -3, 7});
    pinned->transform().setEulerAngles({30, 50, 20});
    s.frame();
    EXPECT_EQ(pinned->transform().position(), Vec3(0, 1, 0));
    Vec3 e = pinned->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    // Angles wrap at 360, so the smaller of the two distances to 0 is taken: 359.5 counts as 0.5.
    // A rotation's y component lies between -1 and 1, and read as degrees it leaves a heading of
    // less than one degree, although the object was turned to 50.
    EXPECT_LT(std::min(e.y, 360.0f - e.y), 1.0f)
        << "its heading comes from the rotation's y: within a degree";
}

TEST(Stopall, TheSceneStartsAtTimeScale1) {
    WorldFixture s([](World& w) {
        // The scene starts slowed down, so a scale of 1 afterwards can come only from a reset.
        w.setTimeScale(0.25f);
        w.create("stopall").addComponent<stopall>();
    });
    s.frame();
    EXPECT_FLOAT_EQ(s.world.timeScale(), 1.0f);
}

TEST(KnockOverSpot, ItsRagdollTakesItsPlaceOnceWithItsCry) {
    struct Case {
        const char* cry;
        int records;
    };
    for (Case k : {Case{"soitaennatys", 1}, Case{"", 0}}) {
        KnockOverSpot* spot = nullptr;
        WorldFixture s([&](World& w) {
            // The template is registered under the name that the spot's `ragdoll` field holds; the
            // name is the only link between them.
            w.registerTemplate("ragdoll", [](World& tw) -> Object& { return tw.create("ragdoll"); });
            Object& o = w.create("walker");
            o.transform().setPosition({40, 0.9f, 0});
            o.transform().setEulerAngles({0, 90, 0});
            spot = &o.addComponent<KnockOverSpot>();
            spot->ragdoll = "ragdoll";
            spot->cry = k.cry;
        });
        spot->knockover();
        // The second call comes before a frame has passed, so the spot itself must remember that
        // it was already knocked over.
        spot->knockover();
        s.frame();
        EXPECT_EQ(s.world.find("walker"), nullptr);
        int made = 0;
        // Counting by name over the whole world catches a second ragdoll, which a lookup of one
        // object would hide.
        for (Object* o : s.world.objects())
            made += o->name() == "ragdoll";
        EXPECT_EQ(made, 1) << "knocked over once";
        Transform& r = s.world.require("ragdoll").transform();
        EXPECT_EQ(r.position(), Vec3(40, 0.9f, 0));
        // The heading passes through a rotation and back to angles, so it is compared with a
        // tolerance, unlike the position.
        EXPECT_NEAR(r.eulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(s.board->records, k.records);
    }
}
