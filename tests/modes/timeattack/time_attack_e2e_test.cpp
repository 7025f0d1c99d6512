// Time attack through the kickstand binary: two scripted laps leave the record and its ghost in the
// save, and the next run's ghost rides the recorded path.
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

DumpedRun ride(const fs::path& dir, const std::string& script, float seconds,
               std::vector<std::string> watches) {
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args = {"--headless", "--fast",
                                     "--scene",    "ride",
                                     "--seed",     "1",
                                     "--seconds",  std::to_string(seconds),
                                     "--data-dir", (dir / "data").string(),
                                     "--script",   (dir / "script.txt").string()};
    for (const char* set : {"int:maa=1", "int:arvospeed=120", "int:arvoacc=60", "int:arvowheelie=50",
                            "int:arvogrip=50", "int:arvodura=100"}) {
        args.push_back("--set");
        args.push_back(set);
    }
    for (const std::string& w : watches) {
        args.push_back("--watch");
        args.push_back(w);
    }
    return test::readRun(test::runKickstand(args, dir));
}

} // namespace

TEST(TimeAttackEndToEnd, AFasterSecondLapKeepsItsRecordAndGhostForTheNextRide) {
    fs::path dir = test::freshDir("timeattack");
    // Lap 1 brakes for a while; the restart puts the bike back before the start gate; lap 2 is
    // full gas.
    DumpedRun laps = ride(dir,
                          "2.0 press Gas\n7.0 release Gas\n7.0 press Brake\n9.0 release Brake\n10.0 press "
                          "Gas\n32.0 release Gas\n33.0 click restartbutton\n"
                          "35.0 press Gas\n",
                          56.0f, {"mapwood.timeattack.record"});
    ASSERT_EQ(laps.code, 0) << laps.err;
    std::vector<float> records;
    for (const Json& s : laps.steps) {
        float r = s["mapwood.timeattack.record"].get<float>();
        if (records.empty() || r != records.back())
            records.push_back(r);
    }
    ASSERT_EQ(records.size(), 3u) << "the scene's value, then one record per lap";
    EXPECT_EQ(records[0], 666.0f);
    EXPECT_LT(records[2], records[1] - 1.0f) << "the second lap is the faster";

    // The next ride: the bike stands, the ghost rides the record lap from its first sample on.
    DumpedRun next = ride(dir, "", 8.0f, {"ghost.Transform.position", "mapwood.timeattack.record"});
    ASSERT_EQ(next.code, 0) << next.err;
    EXPECT_EQ(next.steps.back()["mapwood.timeattack.record"].get<float>(), std::round(records[2]))
        << "the record starts from the saved best";
    std::vector<float> xs;
    for (const Json& s : next.steps)
        xs.push_back(s["ghost.Transform.position"][0].get<float>());
    ASSERT_GT(xs.size(), 300u);
    EXPECT_FLOAT_EQ(xs[10], 11340.8f) << "the scene's ghost waits for the bike to be found";
    float atTwo = xs[100], atFive = xs[250], atEight = xs.back();
    EXPECT_GT(atTwo, 0.0f);
    EXPECT_LT(atTwo, 80.0f);
    EXPECT_GT(atFive, atTwo + 40.0f) << "it moves along the lap";
    EXPECT_GT(atEight, atFive + 40.0f);
    for (const Json& s : next.steps) {
        Json p = s["ghost.Transform.position"];
        if (p[0].get<float>() < 1000.0f) {
            EXPECT_LT(std::abs(p[2].get<float>()), 0.5f) << "on the road's line";
            EXPECT_LT(p[1].get<float>(), 8.0f);
        }
    }
    fs::remove_all(dir);
}

} // namespace ks
