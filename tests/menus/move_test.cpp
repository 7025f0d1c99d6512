/*
 * Checks how the hint panel's dismissal is kept in the preference "showed". The helper adds and
 * starts a new panel in the world it is given, so a second call on one world stands for a later
 * start on the same save.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/menus/move.h"
#include "tests/support/fixed_steps.h"

using namespace ks;
using namespace ks::test;

namespace {

// The hint panel on a canvas, started on the saved game the test gives it.
Object& startHint(World& world) {
    Object* panel = nullptr;
    world.build([&] {
        Object& canvas = world.create("Canvas");
        canvas.transform().setPosition(Vec3(640, 360, 0));
        panel = &world.create("hintpanel", &canvas.transform());
        panel->transform().setLocalPosition(Vec3(-300, 100, 0));
        panel->addComponent<move>();
    });
    steps(world, 1);
    return *panel;
}

TEST(move, ADismissedHintStaysOffScreenAtEveryLaterStart) {
    World world;
    Object& first = startHint(world);
    // The canvas at (640, 360) plus the local offset (-300, 100) gives (340, 460), so the start
    // left the panel where the scene put it.
    EXPECT_EQ(first.transform().position(), Vec3(340, 460, 0));
    first.requireComponent<move>().clickme();
    EXPECT_EQ(first.transform().position(), move::kAway);
    EXPECT_EQ(first.requireComponent<move>().showed, 1);
    EXPECT_EQ(world.prefs().getInt("showed"), 1);
    for (int start = 0; start < 2; ++start) {
        Object& later = startHint(world);
        EXPECT_EQ(later.transform().position(), move::kAway);
        EXPECT_EQ(later.requireComponent<move>().showed, 1);
    }
}

TEST(move, OnlyAOneInTheSaveHidesTheHint) {
    // The 2 and -1 prove a comparison with exactly 1, not with any nonzero or positive number.
    for (int stored : {0, 2, -1}) {
        World world;
        world.prefs().setInt("showed", stored);
        Object& hint = startHint(world);
        EXPECT_EQ(hint.transform().localPosition(), Vec3(-300, 100, 0)) << stored;
    }
}

} // namespace
