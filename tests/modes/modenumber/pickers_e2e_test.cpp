// The ride menu's pickers through the kickstand binary: paused, the player buys a track or picks a
// level, and the next ride is the one chosen.
#include <gtest/gtest.h>

#include "tests/modes/ride_run.h"

namespace ks {

TEST(PickersEndToEnd, ATrackIsBoughtWithEnoughCoinsAndRiddenNext) {
    const std::string buy = "3.0 click pausebutton\n3.5 click trackbutton1\n";
    test::DumpedRun poor = test::rideRun("poor", buy, 5.0f, {"int:maa=999", "int:coins=9999"});
    ASSERT_EQ(poor.code, 0) << poor.err;
    EXPECT_EQ(poor.saved("coins"), 9999);
    EXPECT_EQ(poor.saved("maa"), 999);
    EXPECT_TRUE(poor.has("mopo")) << "still riding";

    test::DumpedRun rich = test::rideRun("rich", buy, 5.0f, {"int:maa=999", "int:coins=12500"});
    ASSERT_EQ(rich.code, 0) << rich.err;
    EXPECT_EQ(rich.saved("coins"), 2500);
    EXPECT_EQ(rich.saved("maa"), 1);
    EXPECT_EQ(rich.saved("unlockedmaa1"), 1);
    EXPECT_TRUE(rich.has("renderplace")) << "the purchase opens the garage";

    test::DumpedRun next =
        test::rideRun("next", "3.0 click pausebutton\n", 4.0f, {"int:maa=1", "int:unlockedmaa1=1"});
    EXPECT_TRUE(next.has("mapwood")) << "track 1 is the time-attack track";
}

TEST(PickersEndToEnd, APickedLevelIsWrittenAndTheRideEnds) {
    test::DumpedRun r = test::rideRun("lava", "3.0 click pausebutton\n3.5 click lavalevelpickerstart\n", 5.0f,
                                      {"int:maa=999"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.saved("maa"), 101);
    EXPECT_EQ(r.saved("maxlavalevel"), 1);
    EXPECT_TRUE(r.has("renderplace")) << "with the rider on the bike the garage loads";
    test::DumpedRun lava = test::rideRun("lavaride", "", 1.0f, {"int:maa=101"});
    EXPECT_TRUE(lava.has("lavalevel"));
    EXPECT_EQ(lava.text("tracklavaleveltext"), "Level 1 /149");
}
} // namespace ks
