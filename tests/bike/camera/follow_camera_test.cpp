/*
 * Checks a camera that trails the bike at a fixed offset, quits on the back key and erases the
 * saved game after a confirmation. The scene holds the bike, the confirmation panel and a few
 * saved values; the tests send messages or call methods, then read the camera's position, the
 * panel's position and the preferences. The bike is found by a look-up about a second after the
 * start, so following can be tested only after that.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/bike/camera/kameraseuraa.h"

using namespace ks;

namespace {

// The follow camera with the bike it follows, the eraser's confirmation panel and a saved game.
struct FollowScene {
    // The panel starts at its hidden position, so where it stands tells whether the question is
    // being shown. The saved coins show whether an erase went through.
    FollowScene() {
        input = &world.addSystem(std::make_unique<Input>());
        world.prefs().setInt("coins", 500);
        world.prefs().setString("myname", "Rider");
        world.build([&] {
            bike = &world.create("mopo");
            bike->transform().setPosition({10.0f, 1.0f, 0.0f});
            panel = &world.create("removeallmenu");
            panel->transform().setLocalPosition(kameraseuraa::kHiddenPanel);
            follow = &world.create("Camera").addComponent<kameraseuraa>();
        });
    }
    void frame() { world.frame(1.0f / 60.0f); }
    Vec3 cameraAt() const { return follow->transform().position(); }

    World world;
    Input* input = nullptr;
    Object* bike = nullptr;
    Object* panel = nullptr;
    kameraseuraa* follow = nullptr;
};

// The offset is (1, 2, -6): a bike at (25, 3, 1) puts the camera at (26, 5, -5). Before the
// look-up the camera stays at the origin, although the bike is already at x 10.
TEST(FollowCamera, KeepsItsOffsetToTheBikeOnceTheLookUpHasRun) {
    FollowScene s;
    s.world.advance(0.9f);
    EXPECT_EQ(s.cameraAt(), (Vec3{0, 0, 0}));
    s.world.advance(0.2f);
    ASSERT_EQ(s.follow->ready, 1);
    s.bike->transform().setPosition({25.0f, 3.0f, 1.0f});
    s.frame();
    EXPECT_EQ(s.cameraAt(), (Vec3{26.0f, 5.0f, -5.0f}));

    // The bike goes only at the end of the first frame; the second is the one that runs without
    // it.
    s.world.destroy(*s.bike);
    s.frame();
    s.frame();
    EXPECT_EQ(s.cameraAt(), (Vec3{26.0f, 5.0f, -5.0f})) << "a lost bike leaves the camera in place";
}

TEST(FollowCamera, BackKeyQuits) {
    FollowScene s;
    s.frame();
    EXPECT_FALSE(s.world.quitRequested());
    s.input->keyDown(Key::Escape);
    s.frame();
    EXPECT_TRUE(s.world.quitRequested());
}

// Asking arms the erase and shows the panel; cancelling or erasing disarms it and hides the panel
// again. The first message returns true because a handler took it, not because anything was
// erased.
TEST(FollowCamera, ErasesTheSavedGameOnlyBehindItsConfirmation) {
    FollowScene s;
    ASSERT_TRUE(s.follow->object().sendMessage("removeall"));
    EXPECT_EQ(s.world.prefs().getInt("coins"), 500) << "not asked first";

    s.follow->object().sendMessage("askremoveall");
    EXPECT_EQ(s.panel->transform().localPosition(), (Vec3{0, 0, 0}));
    s.follow->object().sendMessage("cancelremoveall");
    EXPECT_EQ(s.panel->transform().localPosition(), kameraseuraa::kHiddenPanel);
    s.follow->removeall();
    EXPECT_EQ(s.world.prefs().getInt("coins"), 500) << "cancelled";

    s.follow->askremoveall();
    s.follow->removeall();
    EXPECT_TRUE(s.world.prefs().entries().empty());
    EXPECT_EQ(s.panel->transform().localPosition(), kameraseuraa::kHiddenPanel);

    s.world.prefs().setInt("coins", 7);
    s.follow->removeall();
    EXPECT_EQ(s.world.prefs().getInt("coins"), 7) << "each erase needs its own confirmation";
}

// The frame lets the destruction take effect before the question is asked. With no panel to show,
// asking must not arm the erase.
TEST(FollowCamera, WithoutAConfirmationPanelNothingIsErased) {
    FollowScene s;
    s.world.destroy(*s.panel);
    s.frame();
    s.follow->askremoveall();
    s.follow->removeall();
    EXPECT_EQ(s.world.prefs().getInt("coins"), 500);
}

} // namespace
