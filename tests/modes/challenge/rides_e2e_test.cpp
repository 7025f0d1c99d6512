// The clocked rides through the kickstand binary, each started by its mode number alone.
#include <gtest/gtest.h>

#include "tests/modes/ride_run.h"

namespace ks {
namespace {

using Ride = test::DumpedRun;
using Json = Ride::Json;

/// A ride of mode `maa` with the gas held from 2 s on.
Ride ride(const std::string& name, int maa, float seconds, std::vector<std::string> watches = {}) {
    // The number reaches the program only through the saved key maa. The speed, acceleration and
    // 1000 coins are fixed in the save too, so that results such as a final 1200 coins can be
    // compared exactly.
    return test::rideRun(
        name, "2.0 press Gas\n", seconds,
        {"int:maa=" + std::to_string(maa), "int:arvospeed=120", "int:arvoacc=60", "int:coins=1000"}, watches);
}

} // namespace

TEST(ClockedRidesEndToEnd, TheWheelieChallengePaysForAReachedPoint) {
    Ride r = ride("wheelie", 2, 16.0f, {"wheeliechallenge.wheeliechallenge.isgoal"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.save["coins"]["value"], 1200) << "the starting point pays nothing, the first point 200";
    EXPECT_EQ(r.save["challengerecord"]["value"], 2);
    int first = -1;
    // Keeps the first step at which isgoal reads 1. The index stays -1 if that never happens, so
    // the check for more than 0 rejects both a point never reached and one counted from the first
    // step.
    for (size_t i = 0; i < r.steps.size(); ++i)
        if (first < 0 && r.steps[i]["wheeliechallenge.wheeliechallenge.isgoal"] == 1)
            first = static_cast<int>(i);
    EXPECT_GT(first, 0) << "the starting point is reached after riding to it";
    EXPECT_EQ(r.text("coins"), "1200");
    // A match searched for at position 0 only is a prefix test; the seconds that follow are left
    // open because they depend on the ride.
    EXPECT_EQ(r.text("timeattacktext").rfind("Time left: ", 0), 0u) << r.text("timeattacktext");
}

TEST(ClockedRidesEndToEnd, TheTimedChallengeEndsTheRideAtItsTime) {
    struct Case {
        int maa;
        int seconds;
    };
    for (Case c : {Case{3, 20}, Case{431, 14}}) {
        // Six seconds beyond the time limit leave room for the fall and for the end menu that
        // follows it.
        Ride r = ride("timed" + std::to_string(c.maa), c.maa, static_cast<float>(c.seconds) + 6.0f,
                      {"timechallenge.timechallengetimer.timer", "gamemenu.Transform.position"});
        ASSERT_EQ(r.code, 0) << r.err;
        float fellAt = -1.0f, menuAt = -1.0f;
        for (const Json& s : r.steps) {
            if (fellAt < 0 && s["timechallenge.timechallengetimer.timer"] == 0)
                fellAt = s["time"].get<float>();
            // The menu counts as shown once its x drops below 9000. Both times start at -1, so a
            // menu that never arrives fails the later comparison with the fall.
            if (menuAt < 0 && s["gamemenu.Transform.position"][0].get<float>() < 9000.0f)
                menuAt = s["time"].get<float>();
        }
        EXPECT_NEAR(fellAt, static_cast<float>(c.seconds), 0.1f) << c.maa;
        EXPECT_GT(menuAt, fellAt) << "the fall brings up the end menu";
        EXPECT_TRUE(r.has("Player69")) << "the rider fell: the ragdoll has his name";
        EXPECT_EQ(r.text("timeattacktext"), "0 S.");
    }
}

TEST(ClockedRidesEndToEnd, LevelsAndTheDailyEventStartFromTheirModeNumbers) {
    Ride lava = ride("lava", 140, 1.0f);
    ASSERT_EQ(lava.code, 0) << lava.err;
    EXPECT_TRUE(lava.has("lavalevel"));
    Ride easyLava = ride("easylava", 101, 1.0f);
    // Modes 140 and 101 both build lava, so the object counts can be compared without fixing
    // either number.
    EXPECT_GT(lava.count("lava"), easyLava.count("lava")) << "a higher level holds more lava";
    Ride drift = ride("drift", 320, 1.0f);
    ASSERT_EQ(drift.code, 0) << drift.err;
    EXPECT_TRUE(drift.has("driftlevel"));
    EXPECT_FALSE(drift.has("lavalevel"));
    Ride daily = ride("daily", 0, 3.0f);
    ASSERT_EQ(daily.code, 0) << daily.err;
    EXPECT_TRUE(daily.has("dailyevent"));
    // Three seconds of the 30 have passed, and the clock runs from the start of the ride although
    // the gas is pressed only at 2 s.
    EXPECT_EQ(daily.text("timeattacktext"), "27 S. time left");
    // Mode 999 belongs to no course, so none of the course objects may be present.
    Ride free = ride("free", 999, 1.0f);
    for (const char* course :
         {"dailyevent", "lavalevel", "driftlevel", "mapwood", "wheeliechallenge", "timechallenge"})
        EXPECT_FALSE(free.has(course)) << course;
}

} // namespace ks
