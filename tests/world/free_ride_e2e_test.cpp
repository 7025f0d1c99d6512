// Free ride through the kickstand binary: a scripted rider with the gas held, read back from --watch
// lines and the --dump document.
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
DumpedRun freeRide(const std::string& name, float seconds, int speed) {
    fs::path dir = test::freshDir("world_" + name);
    std::ofstream(dir / "gas.txt") << "0.5 keydown Right\n";
    test::Kickstand k({"--headless", "--fast",
                       "--scene",    "ride",
                       "--seed",     "3",
                       "--seconds",  std::to_string(seconds),
                       "--set",      "int:playerisin=0",
                       "--set",      "int:maa=999",
                       "--set",      "int:arvospeed=" + std::to_string(speed),
                       "--set",      "int:arvoacc=60",
                       "--script",   (dir / "gas.txt").string(),
                       "--data-dir", (dir / "data").string(),
                       "--watch",    "mopo.BikeControl.speed",
                       "--watch",    "policecar.policecar.isgoing",
                       "--watch",    "Player.BikeAnimation.kaatui",
                       "--dump"},
                      dir);
    DumpedRun r = test::readRun(k.wait());
    EXPECT_EQ(r.code, 0) << r.err;
    fs::remove_all(dir);
    return r;
}

TEST(FreeRideE2E, AFastRiderRidesTheEndlessRoadPastTrafficUntilThePoliceCatchIt) {
    DumpedRun r = freeRide("fast", 60.0f, 100);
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
    float farthest = -1e9f;
    for (const Json* s : r.named("roadsegment"))
        farthest = std::max(farthest, (*s)["position"][0].get<float>());
    EXPECT_GT(farthest, 899.0f + 2 * 109.0f - 1.0f) << "at least two segment moves";
    EXPECT_EQ(r.named("endlesscar").size(), 1u) << "a segment move put the road's car on the road";
    Json bike = *r.named("mopo").at(0);
    EXPECT_GT(bike["position"][0].get<float>(), 700.0f);
}

TEST(FreeRideE2E, ASlowRiderPassesThePoliceUnchased) {
    // A slow bike: under 70 km/h past the police's home at x 873.
    DumpedRun r = freeRide("slow", 100.0f, 60);
    float top = 0.0f;
    for (const Json& w : r.steps) {
        EXPECT_EQ(w["policecar.policecar.isgoing"], 0);
        top = std::max(top, w["mopo.BikeControl.speed"].get<float>());
    }
    EXPECT_LT(top, 70.0f);
    EXPECT_GT(top, 30.0f);
    Json bike = *r.named("mopo").at(0);
    EXPECT_GT(bike["position"][0].get<float>(), 1000.0f) << "it rode past the police";
    EXPECT_EQ(r.steps.back()["Player.BikeAnimation.kaatui"], 0) << "still riding";
}

} // namespace
} // namespace ks
