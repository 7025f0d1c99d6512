/*
 * Drives the garage's graphics button and checks both halves of a switch. A press writes the key
 * "shadow2" and the button's text at once, while the shadows of the lights and the reflection
 * object follow after a short delay, so the tests run 0.25 s before looking at them.
 */
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "game/garage/graphics/garageshadow.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

struct Graphics : GarageScene {
    using GarageScene::GarageScene;
    garageshadow& setting() { return world.require("graphicsbutton").requireComponent<garageshadow>(); }
    Light& light(const char* name) { return world.require(name).requireComponent<Light>(); }
    // The reflections are switched through the first child; the parent's own state is not looked
    // at.
    bool reflections() { return world.require("reflectparent").transform().child(0).object().activeSelf(); }
};

} // namespace

TEST(GarageshadowTest, AFirstStartComesUpHigh) {
    Graphics g;
    // A fresh save has no level, so the 1 was written while the scene started, before any time
    // passed.
    EXPECT_EQ(g.key("shadow2"), 1);
    g.run(0.25f);
    EXPECT_EQ(g.text("graphicstext"), "Graphics: High");
    EXPECT_EQ(g.light("Directional Light").shadows, ShadowType::Soft);
    EXPECT_TRUE(g.reflections());
}

TEST(GarageshadowTest, SwitchingToLowAndBack) {
    Graphics g;
    // Lets the first apply finish, so the Soft seen right after the press is a settled state.
    g.run(0.25f);
    g.click("graphicsbutton");
    EXPECT_EQ(g.text("graphicstext"), "Graphics: Low") << "the text changes at once";
    EXPECT_EQ(g.key("shadow2"), 0);
    EXPECT_EQ(g.light("Directional Light").shadows, ShadowType::Soft) << "the lights follow after the delay";
    g.run(0.25f);
    EXPECT_EQ(g.light("Directional Light").shadows, ShadowType::None);
    EXPECT_EQ(g.light("Directional Light2").shadows, ShadowType::None);
    EXPECT_FALSE(g.reflections());
    g.click("graphicsbutton");
    g.run(0.25f);
    EXPECT_EQ(g.light("Directional Light2").shadows, ShadowType::Soft);
}

TEST(GarageshadowTest, APressBeforeTheFirstApplySelectsHigh) {
    Graphics g([](PreferenceStore& p) { p.setInt("shadow2", 0); });
    g.click("graphicsbutton");
    EXPECT_EQ(g.key("shadow2"), 1);
    g.run(0.25f);
    EXPECT_EQ(g.text("graphicstext"), "Graphics: High");
}
