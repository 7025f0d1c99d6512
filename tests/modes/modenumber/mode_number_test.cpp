#include <gtest/gtest.h>

#include <climits>

#include "game/modes/modenumber/levelpicker.h"
#include "tests/support/headless_game.h"

using namespace ks;

// Every reader of "maa" in the ride - the mode courses, the clocks, the pickers, the bike - takes any
// int, the sanitizer build watching for overflow.
TEST(ModeNumber, AnyValueStartsARide) {
    for (int maa : {INT_MIN, -1,  0,   1,   2,   3,   7,   9,   99,  100, 101, 249, 250,
                    299,     300, 301, 335, 399, 400, 415, 416, 431, 500, 501, 999, INT_MAX}) {
        test::HeadlessGame g;
        PreferenceStore& p = g.world.prefs();
        p.setInt("maa", maa);
        p.setInt("arvospeed", 120);
        p.setInt("arvoacc", 60);
        g.world.loadSceneNow(kRideScene);
        g.world.advance(3.0f);
        ASSERT_NE(g.world.find("mopo"), nullptr) << maa;
        int drift = g.world.require("driftlevelpicker").requireComponent<selectdriftlevel>().selectedlevel;
        int lava = g.world.require("lavalevelpicker").requireComponent<selectlavalevel>().selectedlevel;
        EXPECT_GE(drift, 1) << maa;
        EXPECT_LE(drift, kLastDriftLevel) << maa;
        EXPECT_GE(lava, 0) << maa;
        EXPECT_LE(lava, kLastLavaLevel) << maa;
    }
}
