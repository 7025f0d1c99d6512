/*
 * Checks what happens when a bike's tail light touches the ground: a single payment, sound and
 * pop-up, a new parent chosen by track, and removal after a delay. TailScene sets the prefs,
 * builds the objects that the light works with and holds it above the slab. Tests then move the
 * light into a collider and step the world, so that the contact comes from the 2D physics and not
 * from a direct call.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/text.h"
#include "game/bike/effects/taillight.h"
#include "game/bike/sound/sound1.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The ride objects the tail light talks to (the sound board's twin "sound3" with a short tail clip), a
// ground slab tagged "maa" with its top at y = 0, and one light held above it.
struct TailScene {
    explicit TailScene(int track, int coins = 1000, int lights = 4) {
        // Written before the build, so the track and the totals are in place whenever the
        // components first read them.
        world.prefs().setInt("maa", track);
        world.prefs().setInt("coins", coins);
        world.prefs().setInt("taillight", lights);
        world.build([&] {
            Object& twin = world.create("sound3");
            board = &twin.addComponent<AudioSource>();
            // Lasts 0.05 s, so it has ended well before the later check for silence.
            twin.addComponent<sound1>().tail = synth::beep("tail", {.seconds = 0.05f});
            bottom = &world.create("Bottom");
            bottom2 = &world.create("Bottom2");
            coinText = &world.create("coins").addComponent<Text>();
            spawner = &world.create("bikespawn").addComponent<SpawnerStandIn>();
            bike = &world.create("mopo");
            ground(Vec2(0.0f, -0.5f));
            Object& o = world.create("takavalo", &bike->transform());
            o.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
            // Kinematic, so gravity doesn't pull the light down from y = 2 before a test moves it.
            o.addComponent<Rigidbody2D>().setKinematic(true);
            auto& box = o.addComponent<BoxCollider2D>();
            box.size = Vec2(0.2f, 0.1f);
            box.isTrigger = true;
            light = &o.addComponent<taillight>();
        });
        steps(world, 1);
    }
    Object& ground(Vec2 centre, const char* tag = "maa") {
        Object& g = world.create("ground");
        g.setTag(tag);
        g.transform().setPosition(Vec3(centre, 0.0f));
        g.addComponent<BoxCollider2D>().size = Vec2(40.0f, 1.0f);
        return g;
    }
    /// The clips the board sounds now.
    std::vector<std::string> sounding() const {
        std::vector<std::string> names;
        for (const Voice& v : board->voices())
            names.push_back(v.clip->name());
        return names;
    }
    // The light strikes whatever lies at the origin.
    void strike() {
        // The box is 0.1 high and reaches from -0.05 to 0.05 here, overlapping a slab whose top is
        // at 0.
        light->transform().setPosition(Vec3(0.0f, 0.0f, 0.0f));
        steps(world, 1);
    }

    World world;
    // The systems are added by member initialisers: they must follow world, and they run before
    // the constructor body creates the sources and colliders.
    AudioSystem& audio = world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
    Physics2DWorld& physics = world.addSystem(std::make_unique<Physics2DWorld>());
    AudioSource* board = nullptr;
    Object* bottom = nullptr;
    Object* bottom2 = nullptr;
    Text* coinText = nullptr;
    SpawnerStandIn* spawner = nullptr;
    Object* bike = nullptr;
    taillight* light = nullptr;
};

TEST(taillight, GroundHitPaysOnceAndFallsOffUnderTheTracksGround) {
    struct Case {
        int track;
        const char* ground;
    };
    // Tracks 7 to 9 use Bottom2. Tracks 6 and 10 border that range and 999 lies far outside it;
    // these end up under Bottom.
    for (Case c : {Case{6, "Bottom"}, Case{7, "Bottom2"}, Case{8, "Bottom2"}, Case{9, "Bottom2"},
                   Case{10, "Bottom"}, Case{999, "Bottom"}}) {
        TailScene s(c.track, 12345, 4);
        Vec3 before = s.light->transform().position();
        s.light->transform().setPosition(Vec3(before.x, 0.0f, 0.0f));
        steps(s.world, 1);
        EXPECT_EQ(s.light->transform().parent()->object().name(), c.ground) << "track " << c.track;
        // 12345 + 200. The pref, the component's field and the text must agree on the new total.
        EXPECT_EQ(s.world.prefs().getInt("coins"), 12545);
        EXPECT_EQ(s.light->coins, 12545);
        EXPECT_EQ(s.coinText->text, "12545") << "no thousands separator";
        EXPECT_EQ(s.world.prefs().getInt("taillight"), 5);
        EXPECT_EQ(s.light->howmany, 5);
        EXPECT_EQ(s.sounding(), std::vector<std::string>{"tail"});
        EXPECT_EQ(s.spawner->shown, std::vector<int>{200});
        EXPECT_EQ(s.light->laskee, 1);
        // Once broken, the light is a dynamic, solid body, so it can fall and come to rest on the
        // ground.
        EXPECT_FALSE(s.light->object().requireComponent<Rigidbody2D>().isKinematic());
        EXPECT_FALSE(s.light->object().requireComponent<BoxCollider2D>().isTrigger);
    }
}

TEST(taillight, SecondContactPaysNothing) {
    TailScene s(6, 0, 0);
    // Spans y from -0.3 to 0.7, so a light at the origin is inside both slabs.
    s.world.build([&] { s.ground(Vec2(0.0f, 0.2f)); }); // a second slab overlapping the first
    steps(s.world, 1);
    s.strike(); // touches both slabs in one step
    EXPECT_EQ(s.sounding(), std::vector<std::string>{"tail"});
    // Long enough for the clip to end, yet with the four steps below it makes 64, short of the
    // 101st at which the broken light is removed.
    steps(s.world, 60);
    s.light->transform().setPosition(Vec3(5.0f, 3.0f, 0.0f));
    steps(s.world, 2);
    // Lifting the light clear and putting it back makes a fresh contact, which must not pay again.
    s.light->transform().setPosition(Vec3(5.0f, 0.0f, 0.0f));
    steps(s.world, 2);
    EXPECT_EQ(s.world.prefs().getInt("coins"), 200);
    EXPECT_EQ(s.world.prefs().getInt("taillight"), 1);
    EXPECT_TRUE(s.sounding().empty()) << "the later contacts sound nothing";
    EXPECT_EQ(s.spawner->shown.size(), 1u);
}

TEST(taillight, OtherTagsDoNotBreakIt) {
    TailScene s(6);
    // This slab spans y from 9.5 to 10.5, so at y = 10 the light is inside it and well away from
    // the one tagged "maa".
    s.world.build([&] { s.ground(Vec2(0.0f, 10.0f), "este"); });
    steps(s.world, 1);
    s.light->transform().setPosition(Vec3(0.0f, 10.0f, 0.0f));
    steps(s.world, 3);
    EXPECT_EQ(s.light->laskee, 0);
    EXPECT_EQ(s.world.prefs().getInt("coins"), 1000);
    EXPECT_TRUE(s.light->object().requireComponent<BoxCollider2D>().isTrigger);
}

TEST(taillight, BrokenLightGoesOnThe101stStepAndStaysDuringAPause) {
    TailScene s(6);
    s.strike();
    Handle<Object> h(s.light->object());
    s.world.setTimeScale(0.0f);
    s.world.advance(5.0f);
    // Neither the step of the hit nor the pause has been counted, so the full 100 steps still lie
    // ahead.
    EXPECT_EQ(s.light->mytime, 0.0f);
    s.world.setTimeScale(1.0f);
    steps(s.world, 100);
    EXPECT_TRUE(h) << "100 steps after the hit";
    steps(s.world, 1);
    EXPECT_FALSE(h);
}

TEST(taillight, IntactLightNeverExpires) {
    TailScene s(6);
    // Nearly three times the life of a broken light: the count starts with a hit, not with the
    // scene.
    steps(s.world, 300);
    EXPECT_EQ(s.light->mytime, 0.0f);
    EXPECT_FALSE(s.light->object().doomed());
}

} // namespace
