/*
 * Checks that a started count runs for 201 fixed steps and then switches two effect objects off.
 * ShowerScene builds both effects switched off, with the timer on the parent of one of them;
 * start() switches them on and begins the count. The tests then step the world and read the
 * effects and the timer's own fields.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/menus/cointimer.h"
#include "tests/support/fixed_steps.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The garage's two shower effects, off, and the timer on "coinefektiparent".
struct ShowerScene {
    // Without a camera cameraEffect stays null, and start() and on() pass over it. The step at the
    // end is spent before any count begins, so it is not one of the 201.
    explicit ShowerScene(bool withCamera = true) {
        world.build([&] {
            if (withCamera) {
                Object& camera = world.create("iapcamera2");
                cameraEffect = &world.create("coins", &camera.transform());
                cameraEffect->setActive(false);
            }
            Object& parent = world.create("coinefektiparent");
            parentEffect = &world.create("coins", &parent.transform());
            parentEffect->setActive(false);
            timer = &parent.addComponent<cointimer>();
        });
        steps(world, 1);
    }
    // What a caller does to start the shower.
    void start() {
        if (cameraEffect)
            cameraEffect->setActive(true);
        parentEffect->setActive(true);
        timer->startt();
    }
    // True only while every effect present is on. False may mean that just one went off, so tests
    // that need both off ask each.
    bool on() const { return parentEffect->activeSelf() && (!cameraEffect || cameraEffect->activeSelf()); }

    World world;
    Object* cameraEffect = nullptr;
    Object* parentEffect = nullptr;
    cointimer* timer = nullptr;
};

TEST(cointimer, ShowerStaysOnFor201StepsAfterTheStart) {
    ShowerScene s;
    s.start();
    // Step 200 is the last with the effects on; the next one ends the count and sets it back to 0.
    steps(s.world, 200);
    EXPECT_TRUE(s.on());
    EXPECT_EQ(s.timer->playing, 1);
    steps(s.world, 1);
    EXPECT_FALSE(s.cameraEffect->activeSelf());
    EXPECT_FALSE(s.parentEffect->activeSelf());
    EXPECT_EQ(s.timer->playing, 0);
    EXPECT_EQ(s.timer->timer, 0.0f);
}

TEST(cointimer, RestartWhilePlayingEnds201StepsAfterTheSecondStart) {
    ShowerScene s;
    s.start();
    steps(s.world, 150);
    s.start();
    // By now 350 steps have passed since the first start, so the shower can only be on because the
    // second start began the count again.
    steps(s.world, 200);
    EXPECT_TRUE(s.on());
    steps(s.world, 1);
    EXPECT_FALSE(s.on());
}

TEST(cointimer, StarttAloneOnlyCountsButTheEndStillSwitchesBothOff) {
    ShowerScene s;
    s.cameraEffect->setActive(true);
    s.timer->startt();
    steps(s.world, 201);
    EXPECT_FALSE(s.cameraEffect->activeSelf());
    EXPECT_FALSE(s.parentEffect->activeSelf());
}

TEST(cointimer, IdleTimerDoesNothing) {
    ShowerScene s;
    s.parentEffect->setActive(true);
    // 300 steps are well past the 201 of a running count, so a timer that counted without startt()
    // would have switched the effect off.
    steps(s.world, 300);
    EXPECT_TRUE(s.parentEffect->activeSelf());
    EXPECT_EQ(s.timer->timer, 0.0f);
}

TEST(cointimer, MissingCameraEffectStillEndsTheCountAndItsOwnEffect) {
    // The capture is made before the scene, so it also hears what is logged while the scene is
    // built.
    LogCapture log;
    ShowerScene s(false);
    s.start();
    steps(s.world, 201);
    EXPECT_EQ(s.timer->playing, 0);
    EXPECT_FALSE(s.parentEffect->activeSelf());
    EXPECT_EQ(log.count("iapcamera2"), 1);
    steps(s.world, 300);
    EXPECT_EQ(log.count("iapcamera2"), 1) << "reported once, not every step";
}

} // namespace
