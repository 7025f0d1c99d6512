// A whole league day through the kickstand binary: the scripted player opens the league window,
// joins Noob, the table fills, the race day rides its three heats, and the garage replays the
// results; the league keys are read from --dump before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "tests/app/process.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// One heat from the click of the start button at `at` on the first-run scooter: brake on, gas
/// revved before the green light, brake off just after it, and the gas held to the finish.
std::string heat(float at) {
    std::ostringstream s;
    s << at << " click nextroundbutton\n"
      << at + 2.0f << " keydown Left\n"
      << at + 8.5f << " keydown Right\n"
      << at + 10.05f << " keyup Left\n"
      << at + 40.0f << " keyup Right\n";
    return s.str();
}

struct Played {
    Json save;
    Json objects;
    int saved(const std::string& key) const {
        return save.contains(key) ? save[key]["value"].get<int>() : -1;
    }
    std::vector<const Json*> childrenOf(const std::string& parent) const {
        std::vector<const Json*> out;
        for (const Json& o : objects)
            if (o["parent"] == parent)
                out.push_back(&o);
        return out;
    }
    std::string text(const std::string& name) const {
        for (const Json& o : objects)
            if (o["name"] == name)
                for (const Json& c : o["components"])
                    if (c["class"] == "Text")
                        return c["fields"]["text"];
        return "<none>";
    }
};

Played play(const fs::path& dir, const std::string& script, float seconds) {
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    test::Finished f =
        test::runKickstand({"--headless", "--fast", "--seed", "1", "--dump", "--seconds",
                            std::to_string(seconds), "--data-dir", (dir / "data").string(), "--set",
                            "int:newplayergarages=1", "--script", (dir / "script.txt").string()},
                           dir);
    EXPECT_EQ(f.code, 0) << f.err;
    Played r;
    auto start = f.out.find("{\n");
    if (start == std::string::npos) {
        ADD_FAILURE() << "no dump in the output";
        return r;
    }
    Json doc = Json::parse(f.out.substr(start));
    r.save = doc["save"];
    r.objects = doc["objects"];
    return r;
}

} // namespace

TEST(LeagueDayEndToEnd, JoinFillRideThreeHeatsAndTheGarageReplaysTheNewStandings) {
    fs::path dir = fs::temp_directory_path() / ("ks_league_day_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string join = "0.5 click shopbutton\n1.5 click seriesbutton1\n";

    Played before = play(dir / "before", join, 2.0f);
    EXPECT_EQ(before.saved("day"), 1);
    EXPECT_LE(before.saved("playerisin"), 0) << "stored only when the race day starts";
    EXPECT_EQ(before.saved("enemypoints30"), 0);
    EXPECT_EQ(before.save.contains("enemylist0"), false);
    EXPECT_NE(before.text("namelist1").find("\n"), std::string::npos) << "the player's line in Noob";

    Played after =
        play(dir / "after", join + heat(8) + heat(53) + heat(98) + "145 click backtogarage\n", 150.0f);
    EXPECT_EQ(after.saved("day"), 2);
    EXPECT_EQ(after.saved("run"), 3) << "three heats ridden";
    EXPECT_EQ(after.saved("playedwell"), 0) << "the garage took the replay";
    EXPECT_EQ(after.saved("playerisin"), 0) << "back in the garage";
    std::vector<int> noob;
    for (int k = 0; k < 4; ++k)
        noob.push_back(after.saved("gamers1" + std::to_string(k)));
    EXPECT_EQ(std::count(noob.begin(), noob.end(), 30), 1) << "the ride wrote Noob's finishing order";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(std::count(noob.begin(), noob.end(), after.saved("enemylist" + std::to_string(k))), 1);
    int paidToOthers = 0;
    for (int id = 1; id <= 29; ++id)
        paidToOthers += after.saved("enemypoints" + std::to_string(id));
    EXPECT_GT(paidToOthers, 4960) << "the first table's points plus the race day's";
    // The replay: thirty new rows, the player's place stored, the result pages under way.
    EXPECT_EQ(after.childrenOf("Contentlevels").size(), 30u);
    EXPECT_GE(after.saved("myposition"), 1);
    EXPECT_LE(after.saved("myposition"), 30);
    EXPECT_EQ(after.text("dailystatstext"), "Hard results");
}

} // namespace ks
