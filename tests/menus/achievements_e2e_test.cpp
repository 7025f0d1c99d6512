// Achievements through the kickstand binary: a player with a long wheelie record opens the records,
// collects the met achievement with its button and finds the reward saved; a later visit pays nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

TEST(AchievementsEndToEnd, APlayerCollectsAMetAchievementOnce) {
    auto dir = test::freshDir("achievements");
    std::string data = (dir / "data").string();
    std::ofstream(dir / "collect.txt") << "0.5 click statstab\n0.8 click mystatsbutton\n"
                                          "1.2 click achicollect2\n1.4 click achicollect3\n";
    std::vector<std::string> args = {
        "--headless", "--fast",     "--seconds", "2",        "--seed",
        "4",          "--data-dir", data,        "--script", (dir / "collect.txt").string(),
        "--dump"};
    std::vector<std::string> first = args;
    for (const char* set : {"float:myrecord=5200", "int:coins=1234", "int:varit=1", "int:newplayergarages=1"})
        first.insert(first.end(), {"--set", set});
    test::DumpedRun run = test::readRun(test::runKickstand(first, dir));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.savedInt("coins", 0), 51234);
    EXPECT_EQ(run.savedInt("achidone2", 0), 1);
    EXPECT_EQ(run.savedInt("achidone3", 0), 0) << "5200 m does not meet the 10000 m goal";
    EXPECT_EQ(run.text("coins"), "51 234");
    EXPECT_EQ(run.text("achiprogress2"), "");
    EXPECT_EQ(run.text("achiprogress3"), "5200/10000");
    EXPECT_EQ(run.field("achievement2", "achi", "coins"), 51234);

    // The next visit: the same presses find the reward collected.
    test::DumpedRun again = test::readRun(test::runKickstand(args, dir));
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.savedInt("coins", 0), 51234);
    EXPECT_EQ(again.text("achiprogress2"), "");
    EXPECT_EQ(again.text("achiprogress1"), "1000/1000");
}

} // namespace
} // namespace ks
