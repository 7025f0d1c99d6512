/*
 * Checks how the saved graphics level reaches the ride scene: the sky lights under the main
 * camera, the shadows and the reflections. The first test goes through the button and waits out
 * the delay of about a second. The second calls showSkyLight directly to reach each side of the
 * weather boundary.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/ranges.h"
#include "game/garage/graphics/shadowsettings.h"
#include "tests/support/headless_game.h"

using namespace ks;

namespace {

// The ride scene with the garage's statistics written and the graphics level `level` saved.
struct RideGraphics : test::HeadlessGame {
    // The keys must be written before the load, since the scene's starts run in the load and the
    // zero-time frame after it.
    explicit RideGraphics(int level) {
        world.prefs().setInt("arvospeed", 100);
        world.prefs().setInt("arvoacc", 60);
        world.prefs().setInt("shadow2", level);
        world.random().seed(4);
        world.loadSceneNow(kRideScene);
        world.frame(0.0f);
    }
    std::string text() { return world.require("graphicstext").requireComponent<Text>().text; }
    bool skyLight(int child) {
        return world.require("Main Camera").transform().child(child).object().activeSelf();
    }
    int weather() {
        // Read by field name, so the test needs no gamelogic header; std::get throws if the field
        // does not hold an int.
        return std::get<int>(*world.require("gamelogic").componentNamed("gamelogic")->getField("weatheris"));
    }
    void press() { runCalls(world, world.require("graphicsbutton").requireComponent<Button>().onClick); }
};

} // namespace

TEST(ShadowsettingsTest, HighShowsTheLightOfTheSkyAfterASecond) {
    RideGraphics r(1);
    r.world.advance(1.1f);
    EXPECT_EQ(r.text(), "Graphics:\nHigh");
    // The weather comes from the scene, so the expectation is worked out from it: up to 10 lights
    // child 0, above 10 lights child 1, never both.
    EXPECT_EQ(r.skyLight(0), r.weather() <= 10);
    EXPECT_EQ(r.skyLight(1), r.weather() > 10);
    EXPECT_TRUE(r.world.require("reflectparent").transform().child(0).object().activeSelf());
    r.press();
    EXPECT_EQ(r.text(), "Graphics:\nLow");
    r.world.advance(1.1f);
    EXPECT_FALSE(r.skyLight(0));
    EXPECT_FALSE(r.skyLight(1));
    EXPECT_EQ(r.world.require("Directional Light").requireComponent<Light>().shadows, ShadowType::None);
    EXPECT_FALSE(r.world.require("reflectparent").transform().child(0).object().activeSelf());
}

TEST(ShadowsettingsTest, SkyLightsFollowTheSkyKind) {
    struct Case {
        int weather;
        bool high;
        bool first;
        bool second;
    };
    // 10 and 11 stand on the two sides of the boundary; with high off, both lights stay dark on
    // either side, as 3 and 14 show.
    const Case cases[] = {{10, true, true, false},
                          {11, true, false, true},
                          {3, false, false, false},
                          {14, false, false, false}};
    for (const Case& c : cases) {
        RideGraphics r(1);
        // No time is advanced between this call and the checks, so the result is that of the call.
        // Passing high as false must win over the saved level 1.
        showSkyLight(r.world, c.weather, c.high);
        EXPECT_EQ(r.skyLight(0), c.first) << c.weather;
        EXPECT_EQ(r.skyLight(1), c.second) << c.weather;
    }
}
