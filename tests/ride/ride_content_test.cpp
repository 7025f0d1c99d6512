/*
 * Checks the wiring of the built ride scene: the seated rider, the crash with its delayed menu,
 * and the pause and resume controls. The fixture loads the scene and lets it run for a while; the
 * tests then call the crash directly, click buttons through their onClick calls or press a key,
 * and read the menu's position, the time scale and the bike's enabled state.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "content/menus/ride_menu.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/rider/BikeAnimation.h"
#include "tests/support/headless_game.h"

using namespace ks;

namespace {

// The ride scene as the game builds it, on the headless systems.
struct RealRide : test::HeadlessGame {
    RealRide() {
        world.random().seed(3);
        world.loadSceneNow(content::kRideScene);
        world.advance(1.5f);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
    void click(const char* button) {
        runCalls(world, world.require(button).requireComponent<Button>().onClick);
    }
    Vec3 menu() { return world.require("gamemenu").transform().localPosition(); }
};

TEST(RideContentTest, TheRiderSitsOnTheBikeAndFallsAsTheRagdoll) {
    RealRide ride;
    Object& rider = ride.world.require("Player");
    BikeAnimation* crash = rider.getComponent<BikeAnimation>();
    ASSERT_NE(crash, nullptr);
    EXPECT_NE(rider.transform().parent(), nullptr);
    EXPECT_EQ(ride.menu(), content::kRideMenuHidden);

    // The name "Player" passes to the ragdoll, which has no BikeAnimation, while the old rider
    // lives on as "Player69".
    crash->kaatuunytt();
    EXPECT_EQ(ride.world.require("Player").getComponent<BikeAnimation>(), nullptr);
    EXPECT_EQ(&ride.world.require("Player69"), &rider);
    EXPECT_FALSE(ride.world.require("gamemenu").transform().child(0).object().activeSelf());
    // The menu stays hidden through 200 steps and moves to the origin on the 201st.
    ride.steps(200);
    EXPECT_EQ(ride.menu(), content::kRideMenuHidden);
    ride.steps(1);
    EXPECT_EQ(ride.menu(), Vec3(0));
}

TEST(RideContentTest, PauseButtonAndBackKeyPauseTheRideAndResumeGivesItBack) {
    RealRide ride;
    BikeControl& bike = ride.world.require("mopo").requireComponent<BikeControl>();
    ride.click("pausebutton");
    EXPECT_EQ(ride.world.timeScale(), 0.0f);
    EXPECT_FALSE(bike.enabled());
    EXPECT_EQ(ride.menu(), Vec3(0));
    ride.click("resumebutton");
    EXPECT_EQ(ride.world.timeScale(), 1.0f);
    EXPECT_TRUE(bike.enabled());
    EXPECT_EQ(bike.ready, 1);

    ride.world.system<Input>()->keyDown(Key::Escape);
    // The key press takes effect only when a frame runs, unlike the button clicks above.
    ride.world.frame(1.0f / 60.0f);
    EXPECT_EQ(ride.world.timeScale(), 0.0f);
    EXPECT_FALSE(bike.enabled());
}

} // namespace
