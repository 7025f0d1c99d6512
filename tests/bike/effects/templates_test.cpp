/*
 * These tests make real objects from the effect templates and look at what comes out. Each test
 * builds its own World and registers the templates first, since a name can only be instantiated
 * once it is known there. Most then read components, children or fields straight after
 * instantiation; the first one also runs fixed steps, to see how long a pop-up lives. Failure
 * messages carry the template name, because one loop covers many templates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/bike/effects/effects.h"
#include "content/content.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/bike/effects/FPSDisplay.h"
#include "game/bike/effects/Skidmarks.h"
#include "game/bike/effects/explosion.h"
#include "game/bike/effects/flarekoodi.h"
#include "game/bike/effects/poistaja.h"
#include "game/bike/effects/pyorii.h"
#include "game/bike/effects/pyoriirengas.h"
#include "game/bike/effects/pyorittaa.h"
#include "game/bike/effects/taillight.h"
#include "game/bike/effects/testirotatee.h"
#include "game/menus/coinprefab.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Each pop-up shown as its callers show it: made under "Canvas" keeping its local values, its text set
// on its text child; it then lives the plain 51 steps.
TEST(templates, PopupsCarryTheirLifeAndTextWhereCallersLookForIt) {
    struct Case {
        const char* name;
        // Index of the child that holds the Text: the first child for the two coinprefab
        // templates, the second for cointext and paintwarning. Callers reach the text by this
        // index, so reordering a template's children breaks them.
        int textChild;
    };
    for (Case c :
         {Case{"coinprefab", 0}, Case{"coinprefab2", 0}, Case{"cointext", 1}, Case{"paintwarning", 1}}) {
        World world;
        content::registerEffects(world);
        Object& canvas = world.create("Canvas");
        canvas.transform().setPosition(Vec3(400, 300, 0));
        Object& popup = world.instantiate(c.name, canvas.transform());
        popup.transform().setLocalPosition(Vec3(0, -160, 0));
        auto& life = popup.requireComponent<coinprefab>();
        EXPECT_EQ(life.mytime, 0.0f) << c.name;
        EXPECT_EQ(life.maxtime, 50.0f) << c.name;
        EXPECT_EQ(life.move, 0) << c.name;
        // An ASSERT, because the next line indexes this child and could not go on without it.
        ASSERT_GT(popup.transform().childCount(), c.textChild) << c.name;
        popup.transform().child(c.textChild).object().requireComponent<Text>().text = "+200";
        // The pop-up destroys itself during the steps below, which would leave the reference
        // dangling. The handle can still be asked afterwards and turns false once the object is
        // gone.
        Handle<Object> h(popup);
        // With mytime starting at 0 and maxtime at 50, the object is still there after 50 steps
        // and goes on the next one.
        steps(world, 50);
        EXPECT_TRUE(h) << c.name;
        steps(world, 1);
        EXPECT_FALSE(h) << c.name;
    }
}

TEST(templates, WelcomePopupBringsItsOwnMessage) {
    World world;
    content::registerEffects(world);
    Object& popup = world.instantiate("coinprefab2");
    // Only a non-empty text is required, so the wording can change freely.
    EXPECT_FALSE(popup.transform().child(0).object().requireComponent<Text>().text.empty());
}

TEST(templates, EffectsCarryTheirComponents) {
    struct Case {
        const char* name;
        // A check of its own for each template, since some need more than the presence of one
        // component.
        std::function<bool(Object&)> carries;
    };
    const Case cases[] = {
        {"explosion", [](Object& o) { return o.getComponent<explosion>() != nullptr; }},
        {"dustpuff", [](Object& o) { return o.getComponent<poistaja>() != nullptr; }},
        {"flare",
         [](Object& o) {
             // The renderer must exist but start switched off, so a new flare is not drawn yet.
             // The && keeps the renderer from being asked for when flarekoodi is missing.
             return o.getComponent<flarekoodi>() && !o.requireComponent<MeshRenderer>().enabled();
         }},
        {"pyorii", [](Object& o) { return o.getComponent<pyorii>() != nullptr; }},
        {"pyorittaa", [](Object& o) { return o.getComponent<pyorittaa>() != nullptr; }},
        {"testirotatee", [](Object& o) { return o.getComponent<testirotatee>() != nullptr; }},
        {"pyoriirengas",
         [](Object& o) { return o.getComponent<pyoriirengas>() && o.transform().childCount() == 3; }},
        {"fpsdisplay", [](Object& o) { return o.getComponent<FPSDisplay>() != nullptr; }},
        {"Skidmarks",
         [](Object& o) {
             // The renderer needs its material from the template; a component check alone would
             // not notice an empty one.
             return o.getComponent<Skidmarks>() && o.requireComponent<MeshRenderer>().material() != nullptr;
         }},
    };
    World world;
    content::registerEffects(world);
    for (const Case& c : cases) {
        Object& o = world.instantiate(c.name);
        // The instance bears the exact template name, with nothing added, so a search by that name
        // finds it.
        EXPECT_EQ(o.name(), c.name);
        EXPECT_TRUE(c.carries(o)) << c.name;
    }
}

TEST(templates, TheGameRegistersThem) {
    World world;
    // Goes through the full registration instead of registerEffects, so it fails if the effects
    // are left out of the game's own set.
    content::registerAll(world);
    for (const char* name :
         {"coinprefab", "coinprefab2", "cointext", "paintwarning", "explosion", "dustpuff", "taillight",
          "flare", "pyorii", "pyoriirengas", "pyorittaa", "testirotatee", "fpsdisplay", "Skidmarks"})
        EXPECT_TRUE(world.hasTemplate(name)) << name;
}

// Intact, the tail light is a kinematic trigger the ground can meet.
TEST(templates, TailLightStartsAsAKinematicTrigger) {
    World world;
    content::registerEffects(world);
    Object& light = world.instantiate("taillight");
    EXPECT_TRUE(light.requireComponent<Rigidbody2D>().isKinematic());
    auto& box = light.requireComponent<BoxCollider2D>();
    EXPECT_TRUE(box.isTrigger);
    // A box without width or height would have no area for the ground to touch. The exact size is
    // left open.
    EXPECT_GT(box.size.x, 0.0f);
    EXPECT_GT(box.size.y, 0.0f);
    EXPECT_EQ(light.requireComponent<taillight>().laskee, 0);
}

} // namespace
