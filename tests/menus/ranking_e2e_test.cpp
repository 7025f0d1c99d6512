// The online leaderboards and the cloud copy of the coins through the kickstand binary: two data
// folders (two devices) share one backend file, each uploads its best time and sees both ranked; the
// coins go to the cloud and come back; a damaged backend file is kept aside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks {
namespace {

namespace fs = std::filesystem;
using test::DumpedRun;
using test::freshDir;

/// Points the runs at one backend file through settings.toml, for the test's length.
struct SharedBackend {
    explicit SharedBackend(const fs::path& dir) {
        if (const char* was = std::getenv("XDG_CONFIG_HOME"))
            old = was;
        fs::create_directories(dir / "config" / "kickstand");
        std::ofstream(dir / "config" / "kickstand" / "settings.toml")
            << "[backend]\nfile = '" << (dir / "shared-backend.db").string() << "'\n";
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    ~SharedBackend() {
        if (old)
            setenv("XDG_CONFIG_HOME", old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::optional<std::string> old;
};

/// A returning player's garage run of `seconds` with `script`, on data folder `data`.
DumpedRun play(const fs::path& dir, const std::string& data, const std::string& script,
               std::vector<std::string> sets, const std::string& seconds = "4") {
    fs::path file = dir / (data + ".txt");
    std::ofstream(file) << script;
    std::vector<std::string> args = {
        "--headless", "--fast",     "--seconds",           seconds,    "--seed",
        "3",          "--data-dir", (dir / data).string(), "--script", file.string(),
        "--dump",     "--set",      "int:varit=1",         "--set",    "int:newplayergarages=1"};
    for (const std::string& s : sets) {
        args.push_back("--set");
        args.push_back(s);
    }
    test::Finished f = test::runKickstand(args, dir);
    EXPECT_EQ(f.code, 0) << f.err;
    DumpedRun r = test::readRun(f);
    r.err = f.err + f.out.substr(0, f.out.find("\n{\n"));
    return r;
}

std::vector<std::string> rows(const DumpedRun& r) {
    std::vector<std::string> out;
    for (const auto* row : r.named("rankingrowtext"))
        for (const auto& c : (*row)["components"])
            if (c["class"] == "Text" && !c["fields"]["text"].get<std::string>().empty())
                out.push_back(c["fields"]["text"]);
    return out;
}

TEST(RankingEndToEnd, TwoDevicesRankedOnOneBackendAndTheCoinsSavedAndRestored) {
    fs::path dir = freshDir("ranking");
    SharedBackend shared(dir);
    const std::string board = "0.5 click rankingsbutton\n0.8 click boardbutton1\n";
    play(dir, "bob", board, {"string:myname=Bob", "float:besttime4=9.876"});
    DumpedRun alice = play(dir, "alice", board + "1.8 click rankingbutton\n2.4 click cloudsavebutton\n",
                           {"string:myname=Alice", "float:besttime4=12.345", "int:coins=4321"});
    EXPECT_EQ(rows(alice), (std::vector<std::string>{"1. Bob 9.876 S.", "2. Alice 12.345 S."}));
    EXPECT_TRUE(fs::exists(dir / "shared-backend.db"));
    EXPECT_FALSE(fs::exists(dir / "alice" / "backend.db")) << "the setting moved the backend";
    EXPECT_EQ(alice.text("mydailyscore"), "My time: 12.345 S.");
    EXPECT_NE(alice.err.find("Successfully updated user data"), std::string::npos) << alice.err;

    // Later the balance is spent and a bike bought; the restore brings the cloud's balance back.
    DumpedRun back = play(dir, "alice",
                          "0.5 click rankingsbutton\n0.8 click rankingbutton\n1.4 click cloudrestorebutton\n"
                          "1.6 click cloudrestoreyes\n",
                          {"int:coins=5", "int:unlocked3=1"});
    EXPECT_EQ(back.savedInt("coins", -1), 4321);
    EXPECT_EQ(back.savedInt("unlocked3", -1), 0);
    EXPECT_EQ(back.field("rankingbutton", "LeaderboardManager", "email"), "ggg")
        << "the garage was loaded again";

    // The device identity is the account's secret: on no terminal, and not in anyone's dump.
    std::ifstream idFile(dir / "alice" / "device-id");
    std::string id;
    std::getline(idFile, id);
    ASSERT_EQ(id.size(), 32u);
    for (const DumpedRun* r : {&alice, &back}) {
        EXPECT_EQ(r->err.find(id), std::string::npos);
        EXPECT_EQ(r->document.dump().find(id), std::string::npos);
    }
    fs::remove_all(dir);
}

TEST(RankingEndToEnd, ADamagedBackendFileIsKeptAsideAndTheBoardStillOpens) {
    fs::path dir = freshDir("ranking_damaged");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "backend.db") << "not a database, only words";
    DumpedRun r = play(dir, "data", "0.5 click rankingsbutton\n0.8 click boardbutton1\n",
                       {"string:myname=Alice", "float:besttime4=12.345"});
    EXPECT_EQ(rows(r), std::vector<std::string>{"1. Alice 12.345 S."});
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir / "data"))
        aside += e.path().filename().string().rfind("backend.db.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_NE(r.err.find("was kept as"), std::string::npos) << r.err;
    fs::remove_all(dir);
}

} // namespace
} // namespace ks
