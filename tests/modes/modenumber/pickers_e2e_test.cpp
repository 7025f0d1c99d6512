// The ride menu's pickers through the kickstand binary: paused, the player buys a track or picks a
// level, and the next ride is the one chosen.
#include <gtest/gtest.h>

#include "tests/modes/ride_run.h"

namespace ks {

namespace {

/// The gears the bike was in, in order, one entry per change.
std::vector<int> gearsRidden(const test::DumpedRun& r) {
    std::vector<int> gears;
    for (const auto& step : r.steps) {
        int g = step["mopo.BikeControl.currentGear"].get<int>();
        if (gears.empty() || gears.back() != g)
            gears.push_back(g);
    }
    return gears;
}

const std::string kGearWatch = "mopo.BikeControl.currentGear";

} // namespace

TEST(ExpertModeEndToEnd, TheMenuToggleStoresTheSwitchAndOpensTheGarage) {
    for (int was : {0, 1}) {
        test::DumpedRun r = test::rideRun("experttoggle", "2.0 click pausebutton\n2.5 click Toggle\n", 4.0f,
                                          {"int:mopo=5", "int:expertmode=" + std::to_string(was)});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.saved("expertmode"), 1 - was);
        EXPECT_TRUE(r.has("renderplace")) << "the garage loads";
    }
}

TEST(ExpertModeEndToEnd, ItsGearButtonsShiftAndTheManualShiftUpWorksWithoutThem) {
    // Manual gears, let go of the gas after a start: shift twice up and once down.
    const std::string shifts =
        "0.5 press Gas\n2.0 release Gas\n2.5 click gearup\n3.2 click gearup\n4.0 click geardown\n";
    test::DumpedRun expert = test::rideRun(
        "expertgears", shifts, 4.5f, {"int:mopo=5", "int:ismanual=1", "int:expertmode=1"}, {kGearWatch});
    ASSERT_EQ(expert.code, 0) << expert.err;
    EXPECT_EQ(gearsRidden(expert), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(expert.field("Toggle", "Toggle", "isOn"), true);

    // Expert mode off, or a bike without the button: the gear buttons are gone, "plusgear" and its key
    // still shift.
    const std::string plus = "0.5 press Gas\n2.0 release Gas\n2.5 click plusgear\n3.2 key E\n";
    for (const std::vector<std::string>& sets :
         {std::vector<std::string>{"int:mopo=5", "int:ismanual=1"},
          std::vector<std::string>{"int:mopo=0", "int:ismanual=1", "int:expertmode=1"}}) {
        test::DumpedRun r = test::rideRun("plaingears", plus, 4.0f, sets, {kGearWatch});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_FALSE(r.has("gearbutton")) << sets[0];
        EXPECT_FALSE(r.has("gearup")) << sets[0];
        EXPECT_EQ(gearsRidden(r), (std::vector<int>{1, 2, 3})) << sets[0];
    }
}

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
