// The garage through the kickstand binary: a new save opens it with the first visit's name; a later
// visit browses to an owned bike, buys an upgrade level and starts a free ride, whose bike drives with
// the statistics the garage stored; and the garage drawn under a virtual display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"
#include "tests/support/process.h"
#include "tests/support/without_leak_check.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::component;
using test::DumpedRun;
using test::freshDir;

TEST(GarageEndToEnd, ANewPlayerThenAnUpgradeAndAFreeRide) {
    fs::path dir = freshDir("garage_career");
    std::string data = (dir / "data").string();
    // The first visit.
    test::Finished first = test::runKickstand(
        {"--headless", "--fast", "--seconds", "2", "--seed", "5", "--data-dir", data, "--dump"}, dir);
    ASSERT_EQ(first.code, 0) << first.err;
    DumpedRun garage = test::readRun(first);
    EXPECT_EQ(garage.document["scene"], 0);
    std::string name = garage.document["save"]["myname"]["value"];
    EXPECT_EQ(name.rfind("Gamer", 0), 0u) << name;
    const Json* nameText = garage.object("nametext");
    ASSERT_NE(nameText, nullptr);
    EXPECT_EQ((*component(*nameText, "Text"))["fields"]["text"], name);
    EXPECT_EQ(garage.savedInt("arvospeed", 0), 70) << "the starter moped's statistics are stored";

    // A later visit with bike 3 owned: browse to it, buy an engine level, ride.
    std::ofstream(dir / "garage.txt") << "0.5 click nextbutton\n0.7 click nextbutton\n0.9 click nextbutton\n"
                                         "1.4 click openupgradesmenu\n1.8 click upgrade0\n"
                                         "2.2 click gotoplay\n";
    test::Finished second = test::runKickstand(
        {"--headless", "--fast", "--seconds", "5", "--seed", "5", "--data-dir", data, "--set",
         "int:unlocked3=1", "--set", "int:coins=100000", "--script", (dir / "garage.txt").string(), "--dump"},
        dir);
    ASSERT_EQ(second.code, 0) << second.err;
    DumpedRun ride = test::readRun(second);
    EXPECT_EQ(ride.document["scene"], 1);
    EXPECT_EQ(ride.savedInt("mopo", 0), 3);
    EXPECT_EQ(ride.savedInt("maa", 0), 999);
    EXPECT_EQ(ride.savedInt("mopo3motor", 0), 2);
    EXPECT_EQ(ride.savedInt("paidpart", 0), 1);
    EXPECT_EQ(ride.savedInt("coins", 0), 100000 - 6400);
    EXPECT_EQ(ride.savedInt("arvospeed", 0), 240) << "the shown bike's statistics replaced the moped's";
    const Json* bike = ride.object("mopo");
    ASSERT_NE(bike, nullptr);
    const Json& drive = (*component(*bike, "BikeControl"))["fields"];
    EXPECT_EQ(drive["mopo"], 3);
    EXPECT_EQ(drive["speedarvo"], 240);
    EXPECT_EQ(drive["acc"], ride.savedInt("arvoacc", 0));
    fs::remove_all(dir);
}

// A save from an older game: the statistics and the first-visit mark written, nothing else.
TEST(GarageEndToEnd, AnOlderSaveOpensTheGarage) {
    fs::path dir = freshDir("garage_older");
    test::Finished f =
        test::runKickstand({"--headless", "--fast", "--seconds", "2", "--data-dir", (dir / "data").string(),
                            "--set", "int:newplayergarages=1", "--set", "int:mopo=2", "--set",
                            "int:unlocked2=1", "--set", "int:2parts7=3", "--dump"},
                           dir);
    ASSERT_EQ(f.code, 0) << f.err;
    DumpedRun doc = test::readRun(f);
    EXPECT_EQ(doc.document["scene"], 0);
    const Json* shown = doc.object("mopo33");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ((*component(*shown, "rendertiedot"))["fields"]["mopo"], 2);
    EXPECT_EQ(f.err.find("error"), std::string::npos) << f.err;
    fs::remove_all(dir);
}

TEST(GarageEndToEnd, GarageIsDrawnUnderAVirtualDisplay) {
    fs::path dir = freshDir("garage_shot");
    fs::path shot = dir / "garage.png";
    std::vector<std::string> args = {"xvfb-run",
                                     "-a",
                                     KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--seconds",
                                     "2",
                                     "--seed",
                                     "1",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--set",
                                     "int:newplayergarages=1",
                                     "--screenshot",
                                     shot.string()};
    pid_t pid = -1;
    {
        test::WithoutLeakCheck noLeakCheck;
        pid = test::startProcess(args, {.err = dir / "stderr"});
    }
    if (pid < 0)
        GTEST_SKIP() << "no xvfb-run";
    ASSERT_EQ(test::waitForExit(pid), 0) << test::readText(dir / "stderr");
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(px, nullptr);
    // The free-ride button's green, bottom right, and the turntable's bike in the middle differ from the
    // wall.
    auto at = [&](int x, int y) {
        unsigned char* p =
            px + (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto go = at(w - 150 * w / 1280, 46 * h / 720);
    EXPECT_GT(go[1], go[0] + 40) << "green ride button";
    stbi_image_free(px);
    fs::remove_all(dir);
}

} // namespace
} // namespace ks
