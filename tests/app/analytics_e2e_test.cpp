// End to end: a scripted player presses the controls that report analytics events, and the events are in
// the data folder's analytics.jsonl with the values the save held when each was pressed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "process.h"
#include "tests/support/temp_dir.h"

namespace ks::app {
namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> events(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Json> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(Json::parse(line));
    return out;
}

// "name{data}" for each event, in the order sent.
std::vector<std::string> summary(const std::vector<Json>& sent) {
    std::vector<std::string> out;
    for (const Json& e : sent)
        out.push_back(e["event"].get<std::string>() + e["data"].dump());
    return out;
}

struct AnalyticsRun : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path data = dir / "data";
    test::Finished run(const std::string& scene, const std::string& script,
                       std::vector<std::string> more = {}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {
            "--headless", "--fast", "--seconds",  "4",           "--seed",   "3",
            "--scene",    scene,    "--data-dir", data.string(), "--script", (dir / "script.txt").string()};
        args.insert(args.end(), more.begin(), more.end());
        return test::runKickstand(args, dir.path());
    }
};

TEST_F(AnalyticsRun, TheGaragesControlsReportTheirEvents) {
    auto f = run("garage",
                 "0.5 click openpartsmenu\n"
                 "0.8 click savepartsbutton\n"
                 "1.2 click openpaintmenu\n"
                 "1.5 click savepaintbutton\n"
                 "1.8 click rewardpopup\n"
                 "2.2 click graphicsbutton\n"
                 "2.3 click rankingsbutton\n"
                 "2.4 click savenameboardbutton\n"
                 "2.6 click gotoplay\n",
                 {"--set", "int:coins=12500", "--set", "int:mopo=3", "--set", "int:unlocked3=1", "--set",
                  "int:newplayergarages=1", "--set", "int:varit=1", "--set", "int:howmanyday=4"});
    ASSERT_EQ(f.code, 0) << f.err;
    auto sent = summary(events(data / "analytics.jsonl"));
    std::vector<std::string> expected = {
        R"(avaapartsmenun{"avaapartsmenun":""})", R"(ostaapartsin{"ostaapartsin":""})",
        R"(avaapaintmenun{"avaapaintmenun":""})", R"(ostaapaintin{"ostaapaintin":""})",
        R"(avaatriplan{"avaatriplan":""})",       R"(shadows{"shadows":""})",
        R"(rankinglistaan{"rankinglistaan":""})", R"(rankinglistaan2{"rankinglistaan2":""})",
        R"(bikesiin{"coinssei":12500,"bike":3})", R"(playday{"dayis":4})",
    };
    EXPECT_EQ(sent, expected) << f.err;
}

TEST_F(AnalyticsRun, TheRidesControlsReportTheirEvents) {
    // A damaged file from an earlier run is kept aside, not appended to.
    std::filesystem::create_directories(data);
    std::ofstream(data / "analytics.jsonl") << "{broken\n";
    auto f = run("ride",
                 "1.0 click pausebutton\n"
                 "1.3 click restartbutton\n"
                 "2.0 click trackbutton0\n",
                 {"--set", "int:coins=400"});
    ASSERT_EQ(f.code, 0) << f.err;
    // A second run on the same folder appends: the double-coins offer of the pause menu.
    auto again = run("ride", "1.0 click pausebutton\n"
                             "1.2 click doublecoinsbutton\n");
    ASSERT_EQ(again.code, 0) << again.err;
    // And a third: expert mode's switch in the pause menu.
    auto expert = run("ride", "1.0 click pausebutton\n"
                              "1.3 click Toggle\n");
    ASSERT_EQ(expert.code, 0) << expert.err;
    auto sent = summary(events(data / "analytics.jsonl"));
    std::vector<std::string> expected = {R"(restart{"restart":""})", R"(tracks{"track":0})",
                                         R"(doublecoins{"coins":400})", R"(experttiin{"experttiin":""})"};
    EXPECT_EQ(sent, expected) << f.err << again.err << expert.err;
    EXPECT_NE(f.err.find("is damaged; it was kept as"), std::string::npos) << f.err;
}

} // namespace
} // namespace ks::app
