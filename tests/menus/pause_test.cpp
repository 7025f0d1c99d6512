/*
 * Checks pausing and resuming a ride, and the ride menu's buttons that change scene. A pause stops
 * the time scale, brings the menu in, switches off the bike and its model, makes the body
 * kinematic and mutes the sounds; state() reads all this back in one go, and the resume tests
 * expect it undone. The menu tests register small scenes of their own, so that a load can be
 * recognised by the object it creates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/menus/gamemenu.h"
#include "game/menus/showoptions2.h"
#include "tests/support/ride_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// What a pause leaves, read back from the scene.
struct Paused {
    float timeScale;
    Vec3 menu;
    bool bikeOn;
    bool kinematic;
    bool modelOn;
    float board;
    float whistle;
    int turboReady;
    int ready;
};

Paused state(RideScene& ride) {
    // The values fill Paused by position, so their order must follow its fields; two swapped
    // floats or ints would compile unnoticed.
    return {ride.world.timeScale(),
            ride.menuPosition(),
            ride.bike->enabled(),
            ride.body->isKinematic,
            ride.world.require("mopo").transform().child(0).object().activeSelf(),
            ride.board->volume(),
            ride.whistle->volume(),
            ride.turbo_->ready,
            ride.bike->ready};
}

void expectPaused(RideScene& ride) {
    Paused p = state(ride);
    EXPECT_EQ(p.timeScale, 0.0f);
    // The origin is where the menu shows; when hidden it stands at kMenuHidden.
    EXPECT_EQ(p.menu, Vec3(0));
    EXPECT_FALSE(p.bikeOn);
    EXPECT_TRUE(p.kinematic);
    EXPECT_FALSE(p.modelOn);
    EXPECT_EQ(p.board, 0.0f);
    EXPECT_EQ(p.whistle, 0.0f);
    EXPECT_EQ(p.turboReady, 0);
    EXPECT_EQ(p.ready, 0);
    // These two are checked outside Paused because a resume does not undo them: they still read 1
    // and 0 right after it.
    EXPECT_EQ(ride.bike->olipaussil, 1);
    EXPECT_EQ(ride.bike->accelFwd, 0.0f);
}

TEST(PauseTest, PauseButtonAndBackKeyFreezeTheRideAlike) {
    struct Case {
        const char* how;
        std::function<void(RideScene&)> pause;
    };
    const Case cases[] = {
        {"pause button", [](RideScene& r) { r.click("pausebutton"); }},
        {"back key", [](RideScene& r) { r.pressEscape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new ride for each way of pausing, so the second case cannot pass on what the first one
        // left.
        RideScene ride;
        ride.settle();
        ride.bike->Wheelie = 23.5f;
        ride.bike->accelFwd = 1.0f;
        c.pause(ride);
        expectPaused(ride);
        // The pause copies the wheelie angle into wheelieoli, from which the resume takes it back.
        EXPECT_EQ(ride.bike->wheelieoli, 23.5f);
        // Frozen: frames go on, fixed steps and scaled timers do not.
        float clock = ride.world.time();
        for (int i = 0; i < 30; ++i)
            ride.frame();
        EXPECT_EQ(ride.world.time(), clock);
    }
}

TEST(PauseTest, APauseWithoutABikeLeavesTheRideAsItWas) {
    RideScene ride;
    ride.settle();
    // Renaming makes a lookup by name fail while the object itself lives on, so the fixture's
    // pointers stay usable.
    ride.bike->object().setName("gone");
    ride.click("pausebutton");
    EXPECT_EQ(ride.world.timeScale(), 1.0f);
    EXPECT_EQ(ride.menuPosition(), kMenuHidden) << "no menu over a ride that runs on";
}

TEST(PauseTest, ResumeButtonGivesTheRideBackWithItsWheelie) {
    RideScene ride;
    ride.frame();
    ride.bike->Wheelie = 31.0f;
    ride.click("pausebutton");
    // Whatever the wheelie reads meanwhile, the ride goes on from the kept angle.
    ride.bike->Wheelie = 0.0f;
    // Calls the component on the menu's first child directly, leaving the button's binding to the
    // next test.
    ride.menu().transform().child(0).object().requireComponent<showoptions2>().hideoptions();

    Paused p = state(ride);
    EXPECT_EQ(p.timeScale, 1.0f);
    EXPECT_EQ(p.menu, kMenuHidden);
    EXPECT_TRUE(p.bikeOn);
    EXPECT_FALSE(p.kinematic);
    EXPECT_TRUE(p.modelOn);
    EXPECT_EQ(p.board, 1.0f);
    // The whistle comes back at 0.2, not at the full volume the board gets.
    EXPECT_FLOAT_EQ(p.whistle, 0.2f);
    EXPECT_EQ(p.turboReady, 1);
    EXPECT_EQ(p.ready, 1);
    EXPECT_EQ(ride.bike->Wheelie, 31.0f);
    // The bike's own grace count clears these later.
    EXPECT_EQ(ride.bike->olipaussil, 1);
    EXPECT_EQ(ride.bike->accelFwd, 0.0f);
}

TEST(PauseTest, ResumeButtonWorksThroughItsBinding) {
    RideScene ride;
    ride.frame();
    ride.click("pausebutton");
    ride.click("resumebutton");
    EXPECT_EQ(ride.world.timeScale(), 1.0f);
    EXPECT_TRUE(ride.bike->enabled());
    EXPECT_EQ(ride.menuPosition(), kMenuHidden);
}

TEST(PauseTest, WithoutTurboThePauseStillFreezesAndMutes) {
    // state() reads through ride.turbo_, so this ride without a turbo is checked value by value.
    RideScene ride({.turbo = false});
    ride.frame();
    ride.click("pausebutton");
    EXPECT_EQ(ride.world.timeScale(), 0.0f);
    EXPECT_FALSE(ride.bike->enabled());
    EXPECT_TRUE(ride.body->isKinematic);
    EXPECT_EQ(ride.board->volume(), 0.0f);
    ride.click("resumebutton");
    EXPECT_EQ(ride.world.timeScale(), 1.0f);
    EXPECT_EQ(ride.board->volume(), 1.0f);
}

TEST(PauseTest, MenuSwitchNumbersWithoutACaseDoNothing) {
    RideScene ride;
    ride.frame();
    showoptions2& button = ride.world.require("pausebutton").requireComponent<showoptions2>();
    // 9 and 13 start rides from the garage's open action; its close action has no such cases.
    for (int number : {7, 14, 0, -1}) {
        // shownumber picks the case that both actions run, so one button can stand in for every
        // number tried here.
        button.shownumber = number;
        button.showopti();
        button.hideoptions();
    }
    // Only the close action is called for these two, since opening them would start a ride.
    for (int number : {9, 13}) {
        button.shownumber = number;
        button.hideoptions();
    }
    EXPECT_EQ(ride.world.timeScale(), 1.0f);
    EXPECT_EQ(ride.menuPosition(), kMenuHidden);
    EXPECT_FALSE(ride.body->isKinematic);
    EXPECT_EQ(ride.board->volume(), 1.0f);
}

// The ride menu's scene changes, with the two scenes registered as stand-ins.
struct MenuScene : RideScene {
    MenuScene() {
        // Each scene creates one object of its own name, and finding that object proves the scene
        // was loaded.
        world.registerScene(0, "garage", [](World& w) { w.create("garage"); });
        world.registerScene(1, "ride", [](World& w) { w.create("ride"); });
        frame();
    }
    gamemenu& panel() { return menu().requireComponent<gamemenu>(); }
};

TEST(GameMenuTest, GarageButtonClearsTheLeagueMarkAndLoadsTheGarageUnpaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "riding");
        MenuScene ride;
        ride.world.prefs().setInt("playerisin", 3);
        if (paused)
            ride.click("pausebutton");
        ride.click("backtogarage");
        EXPECT_EQ(ride.world.prefs().getInt("playerisin"), 0);
        // Read before the next frame: the button itself restores the time scale, and the load
        // follows in the frame after.
        EXPECT_EQ(ride.world.timeScale(), 1.0f);
        ride.frame();
        EXPECT_EQ(ride.world.sceneIndex(), 0);
        EXPECT_NE(ride.world.find("garage"), nullptr);
    }
}

TEST(GameMenuTest, SchemeButtonsFlipTheirKeysAndRestartTheRide) {
    struct Case {
        const char* button;
        int field;
        int key;
        int fieldAfter;
    };
    // The key gets the opposite of the field: 0 stores 1 and 1 stores 0. The field itself is not
    // flipped: buttons keeps its value, while gears ends at 0 in both cases.
    const Case cases[] = {
        {"controlsbutton", 0, 1, 0},
        {"controlsbutton", 1, 0, 1},
        {"gearsbutton", 0, 1, 0},
        {"gearsbutton", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " with field " << c.field);
        MenuScene ride;
        gamemenu& panel = ride.panel();
        int& field = std::string(c.button) == "controlsbutton" ? panel.buttons : panel.gears;
        field = c.field;
        ride.click(c.button);
        EXPECT_EQ(ride.world.prefs().getInt(std::string(c.button) == "controlsbutton" ? "buttons" : "gears"),
                  c.key);
        // The panel belongs to the scene being replaced, so the field is read before the frame
        // that loads the new one.
        EXPECT_EQ(field, c.fieldAfter);
        ride.frame();
        EXPECT_NE(ride.world.find("ride"), nullptr);
    }
}

} // namespace
