// Free ride through the kickstand binary: three minutes of a scripted rider with the gas held, read
// back from --watch lines and the --dump document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::DumpedRun;

/// `seconds` of free ride on a bike of top-speed statistic `speed`, the gas held from 0.5 s.
DumpedRun freeRide(const std::string& name, int seconds, int speed) {
    fs::path dir = test::freshDir("world_" + name);
    std::ofstream(dir / "gas.txt") << "0.5 keydown Right\n";
    test::Kickstand k({"--headless", "--fast", "--scene", "ride", "--seed", "3", "--seconds",
                       std::to_string(seconds), "--set", "int:playerisin=0", "--set", "int:maa=999", "--set",
                       "int:arvospeed=" + std::to_string(speed), "--set", "int:arvoacc=60", "--script",
                       (dir / "gas.txt").string(), "--data-dir", (dir / "data").string(), "--watch",
                       "mopo.BikeControl.speed", "--watch", "mopo.Transform.position", "--watch",
                       "policecar.policecar.isgoing", "--watch", "Player.BikeAnimation.kaatui",
                       // The oncoming truck in the traffic lane, put back ahead each time it is passed.
                       "--watch", "truck.car.distancetomopo", "--dump"},
                      dir);
    DumpedRun r = test::readRun(k.wait());
    EXPECT_EQ(r.code, 0) << r.err;
    fs::remove_all(dir);
    return r;
}

/// The road's segments start behind the spawn and reach this far before any of them moves.
constexpr float kRoadEndAtStart = -300.0f + 11 * 109.0f;

/// The farthest start of a road segment at the end of the run.
float farthestSegment(const DumpedRun& r) {
    float farthest = -1e9f;
    for (const Json* s : r.named("roadsegment"))
        farthest = std::max(farthest, (*s)["position"][0].get<float>());
    return farthest;
}

TEST(FreeRideE2E, AFastRiderRidesTheEndlessRoadPastTrafficUntilThePoliceCatchIt) {
    DumpedRun r = freeRide("fast", 60, 100);
    ASSERT_FALSE(r.steps.empty());
    // The chase begins, then the rider falls: the crash entry ran.
    size_t chased = r.steps.size(), fell = r.steps.size();
    for (size_t i = 0; i < r.steps.size(); ++i) {
        if (chased == r.steps.size() && r.steps[i]["policecar.policecar.isgoing"] == 1)
            chased = i;
        // After the fall "Player" is the loose ragdoll, which has no crash entry.
        if (fell == r.steps.size() && chased < i && r.steps[i]["Player.BikeAnimation.kaatui"] != 0)
            fell = i;
    }
    ASSERT_LT(chased, r.steps.size()) << "never chased";
    EXPECT_GT(r.steps[chased]["mopo.BikeControl.speed"].get<float>(), 70.0f);
    ASSERT_LT(fell, r.steps.size()) << "never caught";
    EXPECT_GT(fell, chased);
    // Before it fell, two segments went ahead of the bike: the road reaches past where it began.
    EXPECT_GT(farthestSegment(r), kRoadEndAtStart + 2 * 109.0f - 1.0f) << "at least two segment moves";
    EXPECT_EQ(r.named("endlesscar").size(), 1u) << "a segment move put the road's car on the road";
    Json bike = *r.named("mopo").at(0);
    EXPECT_GT(bike["position"][0].get<float>(), 700.0f);
}

TEST(FreeRideE2E, ASlowRiderRidesTheEndlessRoadForThreeMinutesPastTrafficUnchased) {
    // A slow bike: under 70 km/h past the police's home at x 873, and on and on.
    DumpedRun r = freeRide("slow", 180, 60);
    ASSERT_FALSE(r.steps.empty());
    float top = 0.0f;
    float lastX = -1e9f;
    int passes = 0;
    bool near = false;
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const Json& w = r.steps[i];
        EXPECT_EQ(w["policecar.policecar.isgoing"], 0) << "step " << i;
        const Json& at = w["mopo.Transform.position"];
        // Its speed on the road past the police (the landing off the course's ramp beyond counts the fall).
        if (at[0].get<float>() < 1200.0f)
            top = std::max(top, w["mopo.BikeControl.speed"].get<float>());
        // The ground stays under it: the bike never sinks below its resting height on the road, and
        // rises no higher than the course's ramp throws it.
        ASSERT_GT(at[1].get<float>(), 0.6f) << "step " << i << " at x " << at[0];
        ASSERT_LT(at[1].get<float>(), 5.0f) << "step " << i << " at x " << at[0];
        // Every second of it, the bike is farther along than the second before.
        if (i % 50 == 49) {
            if (w["time"].get<float>() > 3.0f) {
                EXPECT_GT(at[0].get<float>(), lastX + 5.0f) << "step " << i;
            }
            lastX = at[0].get<float>();
        }
        bool close = w["truck.car.distancetomopo"].get<float>() < 8.0f;
        passes += close && !near;
        near = close;
    }
    EXPECT_LT(top, 70.0f);
    EXPECT_GT(top, 30.0f);
    EXPECT_GE(passes, 3) << "the oncoming truck is met again and again";
    EXPECT_GT(lastX, 2000.0f) << "far past the police and beyond the course";
    EXPECT_GT(farthestSegment(r), lastX) << "the road still reaches ahead of the bike";
    EXPECT_GT(farthestSegment(r), kRoadEndAtStart + 10 * 109.0f) << "many segment moves";
    EXPECT_EQ(r.steps.back()["Player.BikeAnimation.kaatui"], 0) << "still riding";
}

TEST(FreeRideE2E, AWheelieSteepEnoughLaysThePassengerOnTheRoadAndTwoSecondsLaterItIsGone) {
    fs::path dir = test::freshDir("world_pillion");
    std::ofstream(dir / "lean.txt") << "0.5 keydown Right\n0.9 keydown Up\n";
    test::Kickstand k({"--headless", "--fast",
                       "--scene",    "ride",
                       "--seed",     "3",
                       "--seconds",  "6",
                       "--set",      "int:playerisin=0",
                       "--set",      "int:maa=999",
                       "--set",      "int:arvospeed=200",
                       "--set",      "int:arvoacc=60",
                       "--set",      "int:arvowheelie=20",
                       "--set",      "int:arvogrip=70",
                       "--script",   (dir / "lean.txt").string(),
                       "--data-dir", (dir / "data").string(),
                       "--watch",    "katumies2.kyytilainen.kerran",
                       "--watch",    "mopo.BikeControl.Wheelie",
                       "--watch",    "Player.BikeAnimation.kaatui"},
                      dir);
    DumpedRun r = test::readRun(k.wait());
    fs::remove_all(dir);
    ASSERT_EQ(r.code, 0) << r.err;
    auto seated = [](const Json& w) {
        const Json& v = w["katumies2.kyytilainen.kerran"];
        return v.is_null() ? -1 : v.get<int>();
    };
    size_t loose = r.steps.size(), gone = r.steps.size();
    for (size_t i = 0; i < r.steps.size(); ++i) {
        if (loose == r.steps.size() && seated(r.steps[i]) == 1)
            loose = i;
        if (gone == r.steps.size() && seated(r.steps[i]) == -1)
            gone = i;
    }
    ASSERT_LT(loose, r.steps.size()) << "the passenger never came off";
    EXPECT_GT(loose, 50u) << "it rode the first second on the seat";
    EXPECT_GT(r.steps[loose]["mopo.BikeControl.Wheelie"].get<float>(), 45.0f)
        << "a steep wheelie brought it down";
    ASSERT_LT(gone, r.steps.size()) << "the passenger never went";
    EXPECT_GT(gone, loose);
    EXPECT_NEAR(static_cast<float>(gone - loose), 101.0f, 2.0f) << "gone on the 101st step after";
    EXPECT_EQ(r.steps.back()["Player.BikeAnimation.kaatui"], 0) << "the rider rides on";
}

} // namespace
} // namespace ks
